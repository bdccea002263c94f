// The about and self-exploration windows, and what the three information
// windows share: hidden and centred at construction, fixed size, contents
// built on first show, close only hides, mouse presses left to Qt.
#include "aboutwindow.h"
#include "forms/ui_aboutwindow.h"
#include "forms/ui_instructions.h"
#include "forms/ui_selfexplore.h"
#include "forms/ui_openingwindow.h"
#include "instructions.h"
#include "openingwindow.h"
#include "pelmora.h"
#include "selfexplore.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>
#include <memory>

namespace {

// Builds the parentless window class that a row names; any other name gives an aboutWindow. The
// unique_ptr deletes it at the end of each test.
std::unique_ptr<QMainWindow> makeWindow(const QString &cls)
{
    if (cls == QLatin1String("instructions"))
        return std::make_unique<instructions>(nullptr);
    if (cls == QLatin1String("selfExplore"))
        return std::make_unique<selfExplore>(nullptr);
    return std::make_unique<aboutWindow>(nullptr);
}

// The exact style sheet expected on the self-explore text edit, newlines included.
const QString frameless =
    QStringLiteral("border-color: transparent;\nborder-style: solid;\nborder-width:1px;");

} // namespace

// Stands in for the desktop's browser: records the addresses it is asked to
// open.
class LinkRecorder : public QObject
{
    Q_OBJECT
public:
    // The addresses handed to open, in call order.
    QList<QUrl> opened;
public slots:
    // Must stay a slot, because setUrlHandler is given it by the name "open".
    void open(const QUrl &url) { opened << url; }
};

class tst_infowindows : public QObject
{
    Q_OBJECT

private slots:
    void windows_data();
    void windows();
    void closeOnlyHidesAndKeepsThePlace_data();
    void closeOnlyHidesAndKeepsThePlace();
    void setupUiNamesOnlyUnnamedWindows();
    void builtOnlyWhenOpened();

    void aboutForm();
    void aboutTexts();
    void aboutLinkOpensInTheBrowser();

    void selfExploreForm();
    void selfExploreDocument();
    void selfExploreShowsNoScrollBar();
};

void tst_infowindows::windows_data()
{
    // cls is both the class name and the expected object name, size is the fixed size, and closer
    // is the object name of the close button.
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("closer");
    QTest::newRow("instructions") << "instructions" << QSize(948, 687) << "Instructions"
                                  << "mgExitButton";
    QTest::newRow("selfExplore") << "selfExplore" << QSize(702, 457)
                                 << "Vandrix-Vazuzu: Ruduzor - Self-Explore"
                                 << "seExitbutton";
    QTest::newRow("aboutWindow") << "aboutWindow" << QSize(543, 313)
                                 << "Vandrix-Vazuzu Ruduzor - About"
                                 << "awExitButton";
}

void tst_infowindows::windows()
{
    QFETCH(QString, cls);
    QFETCH(QSize, size);
    QFETCH(QString, title);
    QFETCH(QString, closer);
    auto w = makeWindow(cls);
    // The window is hidden at construction.
    QVERIFY(w->isHidden());
    QCOMPARE(w->metaObject()->className(), qPrintable(cls));
    // The same method count as QMainWindow: the class adds no signals, slots or invokable methods
    // of its own.
    QCOMPARE(w->metaObject()->methodCount(), QMainWindow::staticMetaObject.methodCount());
    QCOMPARE(w->objectName(), cls);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->size(), size);
    // Minimum, maximum and size are all equal, so the window cannot be resized.
    QCOMPARE(w->minimumSize(), size);
    QCOMPARE(w->maximumSize(), size);
    // The frame, not only the client area, is centred on the primary screen's available area.
    QCOMPARE(w->frameGeometry().center(),
             QGuiApplication::primaryScreen()->availableGeometry().center());

    // The close button exists from the start, so it can be wired; the rest
    // comes with the first show.
    auto *button = w->findChild<QPushButton *>(closer);
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Close Window"));
    // Counted before the first show, so the increase below shows that showing builds the rest of
    // the contents.
    const int before = w->findChildren<QWidget *>().size();
    w->show();
    QVERIFY(w->findChildren<QWidget *>().size() > before);
    QCOMPARE(w->size(), size);
    // The same button object survives the show; it is not rebuilt.
    QCOMPARE(w->findChild<QPushButton *>(closer), button);
}

void tst_infowindows::closeOnlyHidesAndKeepsThePlace_data()
{
    // Reuses the window rows; this test fetches only cls and closer.
    windows_data();
}

void tst_infowindows::closeOnlyHidesAndKeepsThePlace()
{
    QFETCH(QString, cls);
    QFETCH(QString, closer);
    auto w = makeWindow(cls);
    w->show();
    // QPointer becomes null if the button is deleted, so the check after close shows that close
    // did not destroy the contents.
    QPointer<QPushButton> button = w->findChild<QPushButton *>(closer);
    const int children = w->findChildren<QWidget *>().size();
    w->move(23, 41);
    // close reports success, but the window is only hidden.
    QVERIFY(w->close());
    QVERIFY(w->isHidden());
    QVERIFY(button);
    w->show();
    QCOMPARE(w->pos(), QPoint(23, 41));
    // A second show builds nothing more: the widget count is the same as after the first show.
    QCOMPARE(w->findChildren<QWidget *>().size(), children);
}

void tst_infowindows::setupUiNamesOnlyUnnamedWindows()
{
    QMainWindow named;
    named.setObjectName(QStringLiteral("kept"));
    Ui_aboutWindow about;
    // setupUi on a window that already has a name keeps that name, and still builds the form, as
    // label_6 shows.
    about.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("kept"));
    QVERIFY(about.label_6);

    QMainWindow namedToo;
    namedToo.setObjectName(QStringLiteral("kept"));
    Ui_selfExplore self;
    self.setupUi(&namedToo);
    QCOMPARE(namedToo.objectName(), QStringLiteral("kept"));
    QVERIFY(self.textEdit);

    QMainWindow unnamed;
    Ui_selfExplore other;
    // Only an unnamed window takes the form's name.
    other.setupUi(&unnamed);
    QCOMPARE(unnamed.objectName(), QStringLiteral("selfExplore"));
}

// The main window's start-up builds only the frames; a window's contents come
// when its start-window button opens it, and closing from "Start" builds none.
void tst_infowindows::builtOnlyWhenOpened()
{
    pelmora w;
    // After the main window's construction none of the three windows has contents.
    QVERIFY(!w.instructionsWin->ui->hasContents());
    QVERIFY(!w.selfExploreWin->ui->hasContents());
    QVERIFY(!w.aboutWin->ui->hasContents());

    // The opening window's About button shows the about window and builds only its contents.
    w.openingWin->ui->owAboutButton->click();
    QVERIFY(w.aboutWin->isVisible());
    QVERIFY(w.aboutWin->ui->hasContents());
    QVERIFY(!w.instructionsWin->ui->hasContents());

    // The start button hides the about window and builds neither of the other two.
    w.openingWin->ui->startLearnRussianTyping->click();
    QVERIFY(w.aboutWin->isHidden());
    QVERIFY(!w.instructionsWin->ui->hasContents());
    QVERIFY(!w.selfExploreWin->ui->hasContents());

    // The wiring made at construction reaches the buttons of the frames.
    w.showOW();
    // The self-explore button opens its window, and that window's exit button hides it and shows
    // the opening window again.
    w.openingWin->ui->owInstructionsForSE->click();
    QVERIFY(w.selfExploreWin->isVisible());
    w.selfExploreWin->ui->seExitbutton->click();
    QVERIFY(w.selfExploreWin->isHidden());
    QVERIFY(w.openingWin->isVisible());
}

void tst_infowindows::aboutForm()
{
    aboutWindow w(nullptr);
    w.show();
    const Ui_aboutWindow *ui = w.ui;
    struct Row
    {
        QWidget *widget;
        const char *name;
        QRect rect;
        QString style;
    };
    // Each label's name, parent, geometry and exact style sheet.
    const Row rows[] = {
        {ui->label_4, "label_4", QRect(158, 214, 145, 21), "font: 11pt \"MS Shell Dlg 2\";"},
        {ui->awExitButton, "awExitButton", QRect(210, 256, 120, 31),
         "font:10pt \"MS Shell Dlg 2\";"},
        {ui->label_5, "label_5", QRect(8, 114, 493, 101),
         "font: 11pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 0);"},
        {ui->label_6, "label_6", QRect(8, -12, 535, 151),
         "font: 11pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 0);"},
        {ui->label_3, "label_3", QRect(6, 214, 153, 21),
         "color: rgb(0, 0, 0);\nfont: 11pt \"MS Shell Dlg 2\";"},
    };
    for (const Row &r : rows) {
        QCOMPARE(r.widget->objectName(), QLatin1String(r.name));
        QCOMPARE(r.widget->parentWidget(), ui->centralwidget);
        QCOMPARE(r.widget->geometry(), r.rect);
        QCOMPARE(r.widget->styleSheet(), r.style);
    }
    // label_4 and label_3 open links themselves; label_5 and label_6 do not.
    QVERIFY(ui->label_4->openExternalLinks());
    QVERIFY(ui->label_3->openExternalLinks());
    QVERIFY(!ui->label_5->openExternalLinks());
    QVERIFY(!ui->label_6->openExternalLinks());

    // Where labels meet, the later one lies on top.
    QCOMPARE(ui->centralwidget->childAt(100, 120), ui->label_6);
    // x 158 is the last column of label_3 (6 + 153 - 1) and the first of label_4, so label_3 is
    // found there and label_4 at 159.
    QCOMPARE(ui->centralwidget->childAt(158, 220), ui->label_3);
    QCOMPARE(ui->centralwidget->childAt(159, 220), ui->label_4);
}

void tst_infowindows::aboutTexts()
{
    aboutWindow w(nullptr);
    w.show();
    const Ui_aboutWindow *ui = w.ui;
    QCOMPARE(ui->label_3->text(), QStringLiteral("Contact information at "));
    QCOMPARE(ui->label_5->text(), QStringLiteral("Designed by the Pelmora team\nTyping and "
                                                 "language software\nPelmora project"));
    // label_5 is plain text with newlines; the other two are rich text.
    QVERIFY(!Qt::mightBeRichText(ui->label_5->text()));
    QVERIFY(Qt::mightBeRichText(ui->label_6->text()));
    QVERIFY(Qt::mightBeRichText(ui->label_4->text()));

    QTextDocument mission;
    mission.setHtml(ui->label_6->text());
    // The HTML parses into five blocks; the second ends with the line separator that QTextDocument
    // makes for a line break.
    QCOMPARE(mission.blockCount(), 5);
    const QStringList lines = {
        "Vandrix-Vazuzu: Ru Zozidaz an educational software program in a series of ",
        QStringLiteral("programs teaching the keyboard in different languages.   ")
            + QChar(QChar::LineSeparator),
        "Mission Statement",
        QString::fromUtf8("\u201cYou spent a long time learning how to read, write, and speak "
                          "another language, "),
        QString::fromUtf8("now learn how to type it.\u201d "),
    };
    int i = 0;
    for (QTextBlock b = mission.begin(); b.isValid(); b = b.next(), ++i) {
        QCOMPARE(b.text(), lines.at(i));
        // Every block has no top or bottom margin and starts at 11 pt.
        QCOMPARE(b.blockFormat().topMargin(), 0.0);
        QCOMPARE(b.blockFormat().bottomMargin(), 0.0);
        QCOMPARE(b.charFormat().fontPointSize(), 11.0);
    }

    QTextDocument link;
    link.setHtml(ui->label_4->text());
    QCOMPARE(link.toPlainText(), QStringLiteral("Pelmora web site"));
    // The format of the first fragment of the first block, which holds the link.
    const QTextCharFormat f = link.begin().begin().fragment().charFormat();
    QVERIFY(f.isAnchor());
    QCOMPARE(f.anchorHref(), QStringLiteral("https://example.org/"));
    QVERIFY(f.fontUnderline());
    QCOMPARE(f.foreground().color(), QColor(0, 0, 255));
}

// A click on the link hands its address to the desktop's browser.
void tst_infowindows::aboutLinkOpensInTheBrowser()
{
    LinkRecorder browser;
    // Routes https addresses to the recorder's slot, so the click opens no real browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");

    aboutWindow w(nullptr);
    w.show();
    // Waits until the window is exposed, so the mouse events reach the label.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QLabel *link = w.ui->label_4;
    // The link's text starts at the label's left edge, vertically centred.
    const QPoint onText(10, link->height() / 2);
    QTest::mouseMove(link, onText);
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, onText);
    // Removed before the comparison, so a failed comparison cannot leave the handler pointing at
    // the recorder after it is destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // Exactly one address, opened once.
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/"))});
}

void tst_infowindows::selfExploreForm()
{
    selfExplore w(nullptr);
    // The text edit does not exist before the first show.
    QVERIFY(!w.ui->textEdit);
    w.show();
    const Ui_selfExplore *ui = w.ui;
    QCOMPARE(ui->seExitbutton->geometry(), QRect(290, 412, 120, 31));
    QCOMPARE(ui->seExitbutton->styleSheet(), QStringLiteral("font: 10pt \"MS Shell Dlg 2\";"));
    QCOMPARE(ui->textEdit->objectName(), QStringLiteral("textEdit"));
    QCOMPARE(ui->textEdit->parentWidget(), ui->centralwidget);
    QCOMPARE(ui->textEdit->geometry(), QRect(18, 12, 667, 391));
    QCOMPARE(ui->textEdit->styleSheet(), frameless);
    // Both scroll bars are switched off.
    QCOMPARE(ui->textEdit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(ui->textEdit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(ui->textEdit->isReadOnly());
    // The button comes before the text in the focus chain.
    const QList<QObject *> children = ui->centralwidget->children();
    QVERIFY(children.indexOf(ui->seExitbutton) < children.indexOf(ui->textEdit));

    // Typing and pasting change nothing.
    const QString before = ui->textEdit->toHtml();
    QTest::keyClicks(ui->textEdit, QStringLiteral("abc"));
    ui->textEdit->paste();
    QCOMPARE(ui->textEdit->toHtml(), before);
}

void tst_infowindows::selfExploreDocument()
{
    selfExplore w(nullptr);
    w.show();
    QTextDocument *doc = w.ui->textEdit->document();
    // Sixteen blocks, counting the empty paragraphs between the texts.
    QCOMPARE(doc->blockCount(), 16);
    // The family as the document stores it, with its fallback after the comma.
    const QString sans = QStringLiteral("MS Shell Dlg 2,sans-serif");
    const QString nbsp(QChar(0xa0));
    // Per paragraph: its text and the family of each run (empty: the body's).
    const QList<QPair<QString, QStringList>> expected = {
        {QString::fromUtf8("Self-Explore is a learning tool used to find out how things are "
                           "done. This is at a person\u2019s own pace and in their own manner. It "
                           "is usually outside the normal teaching environment. "),
         {sans}},
        {QString(), {}},
        {"Explore the Ruduzor language in your own manner with the on-screen keyboard in the "
         "main tutorial / game area."
             + nbsp + nbsp + nbsp + nbsp,
         {sans}},
        {nbsp + " ", {sans}},
        {"There, the player can self-explore both the Ruduzor Alphabet Bar and the on-screen "
         "keyboard at any time. ",
         {sans, "MS Shell Dlg 2"}},
        {QString(), {}},
        {"If not in game play, every key pressed on the players keyboard will highlight the "
         "on-screen keyboard and the corresponding letter or character on the Ruduzor Alphabet "
         "Bar with the color gold. ",
         {sans, "MS Shell Dlg 2", sans, "MS Shell Dlg 2"}},
        {QString(), {}},
        {"The player can move their mouse over either the Ruduzor Alphabet Bar or the on-screen "
         "keyboard, and the corresponding letters or characters will highlight with the color "
         "blue. ",
         {sans}},
        {QString(), {}},
        {"The Ruduzor alphabet can be highlighted with different colors, as found in the "
         "Advanced Options. ",
         {sans}},
        {QString(), {}},
        {"With repeated usage, the new alphabet will be easier to know. ", {sans, "MS Shell Dlg 2"}},
        {QString(), {}},
        {"Highlight and Lines are only when the game is in play.", {sans}},
        {QString(), {}},
    };
    int i = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next(), ++i) {
        QCOMPARE(b.text(), expected.at(i).first);
        QCOMPARE(b.blockFormat().topMargin(), 0.0);
        QCOMPARE(b.blockFormat().bottomMargin(), 0.0);
        QStringList families;
        // Each fragment is a run of uniform format; its family goes into the list that is compared
        // per paragraph.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            families << f.fontFamily();
            QCOMPARE(f.fontPointSize(), 11.0);
            // No run is bold, italic or a link.
            QVERIFY(f.fontWeight() <= QFont::Normal && !f.fontItalic() && !f.isAnchor());
        }
        QCOMPARE(families, expected.at(i).second);
    }
}

void tst_infowindows::selfExploreShowsNoScrollBar()
{
    selfExplore w(nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTextEdit *text = w.ui->textEdit;
    // Even a document far longer and wider than the view shows no bar.
    text->document()->setPlainText(QString(400, 'x') + QString(200, '\n'));
    // Lets the new text be laid out before the bars are checked.
    QCoreApplication::processEvents();
    QVERIFY(!text->verticalScrollBar()->isVisible());
    QVERIFY(!text->horizontalScrollBar()->isVisible());
}

QTEST_MAIN(tst_infowindows)
#include "tst_infowindows.moc"
