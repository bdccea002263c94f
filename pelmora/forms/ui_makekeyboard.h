#ifndef UI_MAKEKEYBOARD_H
#define UI_MAKEKEYBOARD_H

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>

// The keyboard editor's form: 21 pages of preview keyboards in a tab widget
// whose tab bar lies out of sight, the language buttons that pick a page, the
// Custom page's cells, the default-keyboard box and a hidden frame of radios
// that records the selected layout. Families are indexed by page (0..20, the
// layout catalogue's order) or by key number (slot 0 unused).
class Ui_makeKeyboard
{
public:
    static constexpr int PageCount = 21;
    static constexpr int CustomPage = 4;
    static constexpr int KeyCount = 54;
    static constexpr int CellCount = 48;

    QWidget *centralwidget = nullptr;
    QPushButton *closeMakeKeyboard = nullptr;
    QTabWidget *tabWidget = nullptr;

    // The pages and what every page has: 54 preview labels by key number (on
    // the Custom page uK, elsewhere uK_<suffix>) and a load button.
    QWidget *page[PageCount] = {};
    QLabel *preview[PageCount][KeyCount + 1] = {};
    QPushButton *load[PageCount] = {};

    // The white backdrop of the Devanagari page.
    QLabel *label_19 = nullptr;

    // The Custom page: one-character cells lineEdit_1..lineEdit_48 (cell K
    // lies on key K; 48 lies under the keyboard), the name field, buttons,
    // pictures and the instruction labels.
    QLineEdit *cell[CellCount + 1] = {};
    QLineEdit *nameOfLanguage = nullptr;
    QPushButton *clearKeyboard = nullptr;
    QPushButton *saveCustomKeyboard = nullptr;
    QPushButton *openCustomKeyboard = nullptr;
    QLabel *saveFolder = nullptr;
    QLabel *openFolder = nullptr;
    QLabel *label = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *label_7 = nullptr;
    QLabel *label_10 = nullptr;
    QLabel *label_11 = nullptr;
    QLabel *label_12 = nullptr;
    QLabel *label_13 = nullptr;
    QLabel *label_15 = nullptr;
    QLabel *label_16 = nullptr;
    QLabel *label_17 = nullptr;

    // The language buttons, the default-keyboard box and the two titles.
    QPushButton *select[PageCount] = {};
    QCheckBox *defaultKeyboard = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_9 = nullptr;

    // The radio frame below the window: one radio per page, and one that
    // belongs to no page.
    QFrame *frame = nullptr;
    QRadioButton *radio[PageCount] = {};
    QRadioButton *radioSwedish = nullptr;

    // The white background labels of the central widget.
    QLabel *label_14 = nullptr;
    QLabel *label_18 = nullptr;

    // Beside the Custom page's Save and Open buttons, above every page: the
    // note of a failed open or save (hidden until one fails).
    QLabel *fileNote = nullptr;

    // Builds the whole form on the window: setupWindow, then setupForm.
    void setupUi(QMainWindow *makeKeyboard);
    // Gives every widget its text; setupForm calls it once.
    void retranslateUi(QMainWindow *makeKeyboard);

    // The window's own settings (name, size, style sheet, main-window options)
    // and its title: what the window needs before its widgets exist.
    static void setupWindow(QMainWindow *makeKeyboard);
    static void retranslateWindow(QMainWindow *makeKeyboard);
    // Every widget, the stacking, the tab chain, the texts and the first page.
    void setupForm(QMainWindow *makeKeyboard);

private:
    // The fonts every preview label gets a copy of: the family alone for the
    // character keys, italic 14 pt for the special keys' captions.
    QFont characterFont;
    QFont specialFont;

    QWidget *newPage();
    void setupBuiltInPage(int index);
    void setupCustomPage();
    void setupSelectors();
    void setupRadioFrame();
    QLabel *previewLabel(int index, int key);
    QWidget *createCustomChild(const QString &name);
    void retranslateCustomPage();
};

namespace Ui {
class makeKeyboard : public Ui_makeKeyboard
{
};
} // namespace Ui

#endif
