#ifndef MAKEKEYBOARD_H
#define MAKEKEYBOARD_H

#include <QMainWindow>

class Ui_makeKeyboard;

// The keyboard selector and custom layout editor. Its form of some 1,300
// widgets is built the first time the window is shown (or ensureBuilt() is
// called); until then the window already has its name, title, fixed size and
// place, and the layouts are known through the layout catalogue.
class makeKeyboard : public QMainWindow
{
    Q_OBJECT

public:
    explicit makeKeyboard(QWidget *parent = nullptr);
    ~makeKeyboard() override;

    // Builds the form if it has not been built yet.
    void ensureBuilt();
    bool isBuilt() const { return built; }

    void setVisible(bool visible) override;

    // The form; its widgets exist only once the form is built.
    Ui_makeKeyboard *ui = nullptr;

signals:
    // The "Close Window" button was clicked.
    void closeRequested();

private:
    void centerWindow();

    bool built = false;
};

#endif
