#ifndef UI_INSTRUCTIONS_H
#define UI_INSTRUCTIONS_H

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QWidget>

// The instructions window's form: a close button under a tab widget of five
// pages, the first a clickable map of the main window, the others four help
// documents.
//
// The form comes in two halves. The frame (the window's name, size, central
// widget, close button and title) is cheap and is built with the window, so
// the main window can wire the close button at once. The pages are heavy (the
// map picture, 45 styled labels, four long rich-text documents) and are built
// when the window is first shown. setupUi builds both at once.
class Ui_instructions
{
public:
    QWidget *centralwidget = nullptr;
    QPushButton *mgExitButton = nullptr;
    QTabWidget *tabWidget = nullptr;

    // The Map page and its 45 labels, in creation order.
    QWidget *tab_5 = nullptr;
    QLabel *mgDisplay = nullptr;
    QLabel *labelCorrect45 = nullptr;
    QLabel *labelGames = nullptr;
    QLabel *labelDifficulitySoft = nullptr;
    QLabel *advancedKeyboardOptions = nullptr;
    QLabel *labelLettersDisplayed = nullptr;
    QLabel *labelAnimation = nullptr;
    QLabel *labelStop = nullptr;
    QLabel *labelStart = nullptr;
    QLabel *labelGoldenHighlight = nullptr;
    QLabel *labelMatchThis = nullptr;
    QLabel *labelCheb = nullptr;
    QLabel *labelArrowInsRight = nullptr;
    QLabel *labelArrowInsLeft = nullptr;
    QLabel *labelQuit = nullptr;
    QLabel *labelHelp = nullptr;
    QLabel *labelCurrentGame = nullptr;
    QLabel *labelIncorrect45 = nullptr;
    QLabel *labelDifficulityStrict = nullptr;
    QLabel *labelYourEntry = nullptr;
    QLabel *labelChebMessages = nullptr;
    QLabel *map = nullptr;
    QLabel *label = nullptr;
    QLabel *labelTimeyTim = nullptr;
    QLabel *labelHinHin = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *labelGames_2 = nullptr;
    QLabel *labelGames_3 = nullptr;
    QLabel *keyShape = nullptr;
    QLabel *labelGames_4 = nullptr;
    QLabel *everything = nullptr;
    QLabel *numberLine = nullptr;
    QLabel *various = nullptr;
    QLabel *consonants = nullptr;
    QLabel *reverse = nullptr;
    QLabel *random = nullptr;
    QLabel *forward = nullptr;
    QLabel *catManDo = nullptr;
    QLabel *keyboard = nullptr;
    QLabel *consonants_2 = nullptr;
    QLabel *various_2 = nullptr;
    QLabel *numberLine_2 = nullptr;
    QLabel *hideNonVitals = nullptr;
    QLabel *labelHinHin_2 = nullptr;
    QLabel *labelLettersDisplayed_2 = nullptr;

    // The four help pages.
    QWidget *tab = nullptr;
    QTextEdit *textEdit_2 = nullptr;
    QWidget *tab_2 = nullptr;
    QTextEdit *textEdit = nullptr;
    QWidget *tab_4 = nullptr;
    QTextBrowser *textBrowser_4 = nullptr;
    QWidget *tab_6 = nullptr;
    QTextEdit *textEdit_5 = nullptr;

    void setupUi(QMainWindow *instructions);
    void retranslateUi(QMainWindow *instructions);

    // The two halves of setupUi.
    void setupFrame(QMainWindow *instructions);
    void setupContents(QMainWindow *instructions);
    bool hasContents() const { return tabWidget != nullptr; }

    // The labels of the Map page, bottom to top once the window has
    // restacked them: the picture lowest, the buttons over their step boxes,
    // the Alphabet Bar rows over their neighbours.
    void restackMap();

private:
    void buildMapPage();
    void retranslateFrame(QMainWindow *instructions);
    void retranslateContents();
};

namespace Ui {
class instructions : public Ui_instructions
{
};
} // namespace Ui

#endif
