#ifndef MAKEKEYBOARD_H
#define MAKEKEYBOARD_H

#include <QMainWindow>
#include <functional>

class FileDialogs;
class Ui_makeKeyboard;

// The keyboard selector and custom layout editor. Its form of some 1,300
// widgets is built the first time the window is shown (or ensureBuilt() is
// called); until then the window already has its name, title, fixed size and
// place, the layouts are known through the layout catalogue, and the editor
// keeps its selection (current page, checked state radio) itself. The
// accessors below answer the same whether the form is built or not.
class makeKeyboard : public QMainWindow
{
    Q_OBJECT

public:
    explicit makeKeyboard(QWidget *parent = nullptr);
    ~makeKeyboard() override;

    // Builds the form if it has not been built yet, puts the selection on
    // it, makes the editor's own connections and then emits formBuilt().
    void ensureBuilt();
    bool isBuilt() const { return built; }

    void setVisible(bool visible) override;

    // The file dialogs the save and open slots ask through.
    void setDialogs(std::function<FileDialogs &()> dialogs) { fileDialogs = std::move(dialogs); }

    // --- The selection and the Custom page ---
    // The current page 0..20.
    int currentPage() const;
    // Makes a page current. A change runs the page-change reactions (the
    // page's state radio, the default box unchecked), as the tab widget does.
    void setCurrentPage(int page);
    // The page whose state radio is checked.
    int checkedRadio() const;
    void checkRadio(int page);
    // The text of key 1..54 on a built-in page, as its preview label shows it.
    QString previewText(int page, int key) const;
    // Custom cell 1..47 and the name field, whole characters only (a U+0000
    // or half a surrogate pair counts as nothing).
    QString cellText(int key) const;
    QString customName() const;

    // The editor's text of its name field before anything changes it.
    static QString initialCustomName();

    // The order the Custom page's cells are filled in, by key number: row by
    // row as the keys stand, left to right. The name field follows cell 47.
    static const int cellChain[47];

    // The form; its widgets exist only once the form is built.
    Ui_makeKeyboard *ui = nullptr;

signals:
    // The "Close Window" button was clicked.
    void closeRequested();
    void valueChanged(int);
    // The form was built and the editor's own connections are made: others
    // may now connect to its widgets, their slots running after the editor's.
    void formBuilt();

public slots:
    // Checks the state radio of the current page; on the Custom page also
    // puts the focus into the first cell.
    void setRadio();

private slots:
    void clearKeyboard();
    void clearDefaultKeyboard();
    // Writes "./default settings.txt": the current page's line-1 name and the
    // custom layout's name.
    void setDefaultKeyboard();
    void saveCustom();
    void openCustom();
    // A language button: makes page current and unchecks the default box.
    void chooseLayout(int page);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // The Custom page's focus advance.
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void centerWindow();
    void connectForm();
    // The note beside Save and Open: why the last open or save failed; gone
    // after one that worked.

    bool built = false;
    // The selection while the form is not built.
    int unbuiltPage = 5;
    int unbuiltRadio = 2;
    std::function<FileDialogs &()> fileDialogs;
};

#endif
