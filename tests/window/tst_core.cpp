/*
 * Qt Test checks for the typing game's main window (pelmora) and its start window (openingWindow):
 * how they are built and shown, which widgets they hold and in what stacking order, their start
 * values, and how the windows' buttons and closes hand control between them and end the program.
 * Most tests construct a fresh pelmora, either all at once or with StartWindowFirst, where the
 * event loop finishes the form in steps. Data-driven slots pair a _data table with QFETCH, one row
 * per case. init and cleanup delete the default-settings file around each test, so a test sees
 * that file only if it writes it first through writeSettings. The file's first line is what
 * openingWindow shows as the default keyboard.
 */
#include "aboutwindow.h"
#include "bytesread.h"
#include "forms/ui_aboutwindow.h"
#include "forms/ui_instructions.h"
#include "forms/ui_makekeyboard.h"
#include "forms/ui_openingwindow.h"
#include "forms/ui_pelmora.h"
#include "forms/ui_selfexplore.h"
#include "instructions.h"
#include "makekeyboard.h"
#include "openingwindow.h"
#include "pelmora.h"
#include "programloop.h"
#include "quitrule.h"
#include "selfexplore.h"
#include "windowfixture.h"

#include <QCloseEvent>
#include <QFile>
#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {

// Relative to the working directory; openingWindow reads it when constructed, and init and cleanup
// delete it so no test inherits another's file.
const QString settingsFile = QStringLiteral("default settings.txt");

// "r1_2", "r2_2", ... for first..last with the given prefix and suffix.
QStringList names(const QString &prefix, int first, int last, const QString &suffix = QString())
{
    QStringList list;
    // Inclusive at both ends, so names("r", 1, 3, "bg") gives r1bg, r2bg, r3bg; when first is
    // greater than last the list is empty.
    for (int n = first; n <= last; ++n)
        list << prefix + QString::number(n) + suffix;
    return list;
}

// Maps each label to its object name, writing "<null>" for a null pointer so a missing widget
// shows in the QCOMPARE diff instead of being dereferenced.
QStringList objectNames(const QList<QLabel *> &labels)
{
    QStringList list;
    for (QLabel *label : labels)
        list << (label ? label->objectName() : QStringLiteral("<null>"));
    return list;
}

// The default-settings file as the keyboard editor writes it: UTF-16 little
// endian with a byte order mark, lines ending CR LF.
void writeSettings(const QString &text, bool byteOrderMark = true)
{
    // The two bytes FF FE come before the encoded text; with byteOrderMark false only the UTF-16
    // text is written, which the "without byte order mark" row relies on.
    writeBytes(settingsFile, (byteOrderMark ? QByteArray("\xff\xfe", 2) : QByteArray()) + utf16le(text));
}

} // namespace

// Qt Test runs the private slots in declaration order and calls init before and cleanup after each
// test function and each data row.
class TestCore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Construction: what a new main window holds and shows before any click.
    void startsWithOnlyTheStartWindow();
    void startWindowFirstThenTheMainWindowInSteps();
    void buttonPressedBeforeTheMainWindowIsBuiltStillActs_data();
    void buttonPressedBeforeTheMainWindowIsBuiltStillActs();
    void secondaryWindows_data();
    void secondaryWindows();
    void widgetLists_data();
    void widgetLists();
    void keyCharsFollowTheAlphabetBar();
    void keyLayersStackInOrder();
    void centralStackingAfterConstruction();
    void hoverTargetsAreWatched();
    void startValues_data();
    void startValues();
    void numbersAndFlagsAtStart();
    void constructorLeavesWidgetsReady();

    // Showing and closing: the buttons that move between the start window, the secondary windows
    // and the game.
    void startShowsTheMainWindowCentred();
    void startWindowClosesAfterTheMainWindowShows();
    void closeWindowButtons_data();
    void closeWindowButtons();
    void helpShowsTheStartWindow();
    void onlyThePlayersEndsEndTheProgram_data();
    void onlyThePlayersEndsEndTheProgram();

    // The default-settings file as the start window reads it.
    void defaultLayoutLine_data();
    void defaultLayoutLine();
    void oversizedSettingsFileIsNotFound();
    void layoutNameIsPlainText();

private:
    // widgetLists' and startValues' rows only read a new window: one serves
    // the rows of each.
    RowWindow<pelmora> rows;
};

void TestCore::init()
{
    // The result is ignored: removing a file that does not exist just returns false.
    QFile::remove(settingsFile);
    rows.init();
}

void TestCore::cleanup()
{
    QFile::remove(settingsFile);
    rows.cleanup();
}

void TestCore::startsWithOnlyTheStartWindow()
{
    // Default construction builds the whole form at once and shows only the start window; the main
    // window waits for Start.
    pelmora w;
    QVERIFY(w.isHidden());
    QVERIFY(w.openingWin && w.instructionsWin && w.selfExploreWin && w.aboutWin
            && w.keyboardEditor);
    QVERIFY(w.openingWin->isVisible());
    QVERIFY(w.instructionsWin->isHidden());
    QVERIFY(w.selfExploreWin->isHidden());
    QVERIFY(w.aboutWin->isHidden());
    QVERIFY(w.keyboardEditor->isHidden());

    // Size, minimum and maximum are all 1211 by 695, so the main window cannot be resized.
    QCOMPARE(w.size(), QSize(1211, 695));
    QCOMPARE(w.minimumSize(), QSize(1211, 695));
    QCOMPARE(w.maximumSize(), QSize(1211, 695));

    // All five are children of the main window and go with it.
    for (QWidget *child :
         {static_cast<QWidget *>(w.openingWin), static_cast<QWidget *>(w.instructionsWin),
          static_cast<QWidget *>(w.selfExploreWin), static_cast<QWidget *>(w.aboutWin),
          static_cast<QWidget *>(w.keyboardEditor)}) {
        // Parented to the main window, so they are destroyed with it, yet each is still its own
        // top-level window.
        QCOMPARE(child->parent(), static_cast<QObject *>(&w));
        QVERIFY(child->isWindow());
    }
}

namespace {

// Object names of the named widgets below w (Qt adds unnamed helpers of its
// own as widgets are shown), sorted: the start window is created first when it
// is shown first.
QStringList widgetTree(const QWidget &w)
{
    QStringList names;
    for (const QWidget *child : w.findChildren<QWidget *>()) {
        // Widgets without an object name are skipped, since they differ with what has been shown
        // so far.
        if (!child->objectName().isEmpty())
            names << child->objectName();
    }
    names.sort();
    return names;
}

} // namespace

// The program's way: the start window is on screen before the main window's
// form exists, and the event loop then builds the same window a step at a time.
void TestCore::startWindowFirstThenTheMainWindowInSteps()
{
    // Only the start window is made here; a null centralWidget shows the main window's form has
    // not been set up yet.
    pelmora w(nullptr, pelmora::StartUp::StartWindowFirst);
    QVERIFY(w.openingWin && w.openingWin->isVisible());
    QVERIFY(!w.isBuilt());
    QVERIFY(!w.ui->centralWidget);
    QVERIFY(w.isHidden());

    // Counted in turns of the event loop, not in time: a part per turn, six
    // parts, so the start window answers between them.
    int turns = 0;
    // The cap of 100 turns makes a build that never finishes fail instead of hanging the test.
    while (!w.isBuilt() && turns < 100) {
        QCoreApplication::processEvents();
        ++turns;
    }
    QVERIFY2(w.isBuilt(), "not built after 100 turns of the event loop");
    // At least six turns: a build done in a single turn would fail this, even though it would pass
    // every other check.
    QVERIFY(turns >= 6);
    QVERIFY(w.openingWin->isVisible());
    QVERIFY(w.isHidden());
    // Built the default way as the reference: names, size and key characters must match whichever
    // way the window was built.
    pelmora atOnce;
    QCOMPARE(widgetTree(w), widgetTree(atOnce));
    QCOMPARE(w.size(), QSize(1211, 695));
    QCOMPARE(w.keyChars, atOnce.keyChars);
}

// A click on the start window before the main window is whole builds the rest
// at once and then acts: no click is lost.
void TestCore::buttonPressedBeforeTheMainWindowIsBuiltStillActs_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opens");
    // Each row gives the clicked button's object name and the object name of the window it should
    // show; "pelmora" stands for the main window itself.
    QTest::newRow("Start") << "startLearnRussianTyping" << "pelmora";
    QTest::newRow("Instructions") << "openInstructions" << "instructions";
    QTest::newRow("Self-exploration") << "owInstructionsForSE" << "selfExplore";
    QTest::newRow("About") << "owAboutButton" << "aboutWindow";
    QTest::newRow("Keyboard editor") << "openMakeKeyboard" << "makeKeyboard";
}

void TestCore::buttonPressedBeforeTheMainWindowIsBuiltStillActs()
{
    QFETCH(QString, button);
    QFETCH(QString, opens);
    pelmora w(nullptr, pelmora::StartUp::StartWindowFirst);
    QVERIFY(!w.isBuilt());
    auto *b = w.openingWin->findChild<QPushButton *>(button);
    QVERIFY(b);
    // No event loop turn runs between the click and the next check, so the click itself must
    // finish building the window.
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(w.isBuilt());
    // The main window is not its own child, so it is picked out by name; the others are its direct
    // children.
    QWidget *opened = opens == QLatin1String("pelmora")
                          ? static_cast<QWidget *>(&w)
                          : w.findChild<QWidget *>(opens, Qt::FindDirectChildrenOnly);
    QVERIFY(opened);
    QVERIFY(opened->isVisible());
}

void TestCore::secondaryWindows_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("titleBarOnly");

    // Only the start window has titleBarOnly false: it keeps the platform's usual frame and
    // buttons.
    QTest::newRow("start") << "openingWindow"
                           << "Vandrix-Vazuzu: Ru Zozidaz" << QSize(700, 562) << false;
    QTest::newRow("instructions") << "instructions"
                                  << "Instructions" << QSize(948, 687) << true;
    QTest::newRow("self-explore") << "selfExplore"
                                  << "Vandrix-Vazuzu: Ruduzor - Self-Explore" << QSize(702, 457)
                                  << true;
    QTest::newRow("editor") << "makeKeyboard"
                            << "Select Keyboard" << QSize(1211, 695) << true;
    QTest::newRow("about") << "aboutWindow"
                           << "Vandrix-Vazuzu Ruduzor - About" << QSize(543, 313) << true;
}

void TestCore::secondaryWindows()
{
    QFETCH(QString, objectName);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(bool, titleBarOnly);

    pelmora w;
    auto *window = w.findChild<QMainWindow *>(objectName, Qt::FindDirectChildrenOnly);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), title);
    // Equal size, minimum and maximum fix each window's size.
    QCOMPARE(window->size(), size);
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
    // Each window places itself in the middle of the screen's free area; the
    // start window, already shown, may have gained a frame since.
    const QPoint offCentre = window->frameGeometry().center()
                             - QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));

    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::Window);
    if (titleBarOnly) {
        // No close button: only the window's own "Close Window" leaves it.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
    } else {
        QVERIFY(!(flags & Qt::CustomizeWindowHint));
    }
}

void TestCore::widgetLists_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("expected");

    // The same seven special keys in two orders: keyLowerLabels ends with them in specialByKey
    // order, keyBackgrounds and keyImages in specialByList order.
    const QStringList specialByKey = {"BackSpace", "Tab",        "CapsLock", "Enter",
                                      "ShiftLeft", "ShiftRight", "Spacebar"};
    const QStringList specialByList = {"CapsLock",  "Spacebar",  "Enter", "ShiftRight",
                                       "ShiftLeft", "BackSpace", "Tab"};
    // Puts the prefix before each key, e.g. "bg" and "Tab" give "bgTab".
    auto prefixed = [](const QString &prefix, const QStringList &keys) {
        QStringList list;
        for (const QString &key : keys)
            list << prefix + key;
        return list;
    };

    // Lower cells are r1–r26, r53–r65 and r79–r86, that is 26 + 13 + 8 = 47, one per ordinary key;
    // the upper cells take the other 47 of the 94.
    QTest::newRow("alphabetLowerCells")
        << "alphabetLowerCells" << names("r", 1, 26) + names("r", 53, 65) + names("r", 79, 86);
    QTest::newRow("alphabetUpperCells")
        << "alphabetUpperCells" << names("r", 27, 52) + names("r", 66, 78) + names("r", 87, 94);
    QTest::newRow("alphabetCells") << "alphabetCells" << names("r", 1, 94);
    QTest::newRow("alphabetCellBgs") << "alphabetCellBgs" << names("r", 1, 94, "bg");
    // 47 ordinary legends plus the 7 special keys make 54 lower labels; upper labels have no
    // special keys, so there are only 47.
    QTest::newRow("keyLowerLabels")
        << "keyLowerLabels"
        << names("r", 1, 26, "_2") + names("r", 53, 65, "_2") + names("r", 79, 86, "_2")
               + prefixed("label", specialByKey);
    QTest::newRow("keyUpperLabels")
        << "keyUpperLabels"
        << names("r", 27, 52, "_2") + names("r", 66, 78, "_2") + names("r", 87, 94, "_2");
    // Shields cover only the 47 ordinary keys, while backgrounds, images, pulse, none and u labels
    // have 54 entries each.
    QTest::newRow("keyShields") << "keyShields" << names("shield", 1, 47);
    QTest::newRow("keyBackgrounds")
        << "keyBackgrounds" << names("bg", 1, 47) + prefixed("bg", specialByList);
    QTest::newRow("keyImages") << "keyImages"
                               << names("img", 1, 47) + prefixed("img", specialByList);
    QTest::newRow("keyPulseLabels") << "keyPulseLabels" << names("pulsate", 1, 54);
    QTest::newRow("keyNoneLabels") << "keyNoneLabels" << names("displayNone", 1, 54);
    QTest::newRow("keyPelmoraLabels") << "keyPelmoraLabels" << names("u", 1, 54);
    QTest::newRow("lineBarsVertical") << "lineBarsVertical" << names("v", 1, 29);
    QTest::newRow("lineBarsHorizontal")
        << "lineBarsHorizontal"
        << QStringList{"h1", "h2", "h3", "h4", "h1_2", "h2_2", "h3_2", "h4_2"};
}

void TestCore::widgetLists()
{
    QFETCH(QString, list);
    QFETCH(QStringList, expected);

    pelmora &w = rows.window();
    // Pointers to the window's own lists, so each row reads the list as the constructor left it,
    // keyed by the row's name.
    const QHash<QString, const QList<QLabel *> *> lists = {
        {"alphabetLowerCells", &w.alphabetLowerCells},
        {"alphabetUpperCells", &w.alphabetUpperCells},
        {"alphabetCells", &w.alphabetCells},
        {"alphabetCellBgs", &w.alphabetCellBgs},
        {"keyLowerLabels", &w.keyLowerLabels},
        {"keyUpperLabels", &w.keyUpperLabels},
        {"keyShields", &w.keyShields},
        {"keyBackgrounds", &w.keyBackgrounds},
        {"keyImages", &w.keyImages},
        {"keyPulseLabels", &w.keyPulseLabels},
        {"keyNoneLabels", &w.keyNoneLabels},
        {"keyPelmoraLabels", &w.keyPelmoraLabels},
        {"lineBarsVertical", &w.lineBarsVertical},
        {"lineBarsHorizontal", &w.lineBarsHorizontal}};
    // Checked first because value() on a missing name would return a null pointer that the next
    // line dereferences.
    QVERIFY(lists.contains(list));
    QCOMPARE(objectNames(*lists.value(list)), expected);
}

void TestCore::keyCharsFollowTheAlphabetBar()
{
    pelmora w;
    QStringList expected;
    // 26 lower-case + 26 upper-case + 42 digits and symbols = 94; the escaped backslash and quote
    // count as one character each.
    const QString characters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                              "`1234567890-=~!@#$%^&*()_+[]\\;',./{}|:\"<>?");
    for (QChar c : characters)
        expected << QString(c);
    // Checks the test's own string before it is compared with the window.
    QCOMPARE(expected.size(), 94);
    QCOMPARE(w.keyChars, expected);

    // The movies of the characters are the window's own pulse movies, in order.
    QCOMPARE(w.characterMovies.size(), 94);
    for (int i = 0; i < 94; ++i)
        QCOMPARE(w.characterMovies.at(i), &w.pulseMovies[i]);

    // The mascot's three frames are compiled in; the mascot starts on the first.
    QCOMPARE(w.chebFrames.size(), 3);
    for (const QPixmap &frame : qAsConst(w.chebFrames))
        QVERIFY(!frame.isNull());
    // Equal cache keys mean piclabel1 holds the same pixmap data as the first frame, not just a
    // similar image.
    QCOMPARE(w.ui->piclabel1->pixmap(Qt::ReturnByValue).cacheKey(), w.chebFrames.at(0).cacheKey());
}

void TestCore::keyLayersStackInOrder()
{
    pelmora w;
    // Bottom to top on every key: background, picture, pulse label, legend,
    // shield; the shield gets the hover, the pulse plays above the picture.
    for (int k = 0; k < 47; ++k) {
        // Key numbers in failure messages count from 1, like the widget names.
        const QString key = QString::number(k + 1);
        // A smaller stackIndex is lower in the stack. Only the first 47 keys are checked, since
        // shields and upper labels stop at 47; entries 47–53 of the 54-entry lists are the special
        // keys.
        QVERIFY2(stackIndex(w.keyBackgrounds.at(k)) < stackIndex(w.keyImages.at(k)),
                 qPrintable(key));
        QVERIFY2(stackIndex(w.keyImages.at(k)) < stackIndex(w.keyPulseLabels.at(k)),
                 qPrintable(key));
        QVERIFY2(stackIndex(w.keyPulseLabels.at(k)) < stackIndex(w.keyLowerLabels.at(k)),
                 qPrintable(key));
        QVERIFY2(stackIndex(w.keyLowerLabels.at(k)) < stackIndex(w.keyShields.at(k)),
                 qPrintable(key));
        QVERIFY2(stackIndex(w.keyUpperLabels.at(k)) < stackIndex(w.keyShields.at(k)),
                 qPrintable(key));
    }
    // Each cell background lies below its cell; the wallpaper below everything.
    for (int n = 0; n < 94; ++n)
        QVERIFY(stackIndex(w.alphabetCellBgs.at(n)) < stackIndex(w.alphabetCells.at(n)));
    // Index 0 is the bottom of the central widget's stack.
    QCOMPARE(stackIndex(w.ui->wallpaper), 0);
}

// The central widget's children from the bottom up, as the constructor's
// lowering and raising leave them: each lowered widget goes to the bottom at the
// moment of its call, each raised one to the top.
void TestCore::centralStackingAfterConstruction()
{
    pelmora w;
    QStringList stack;
    // A parent's children list follows the stacking order, bottom first, as raise and lower
    // reorder it; non-widget children are skipped.
    for (QObject *child : w.centralWidget()->children())
        if (child->isWidgetType())
            stack << child->objectName();

    // Lowering v1 and then v2 leaves v2 under v1, so widgets lowered in ascending order read in
    // descending order from the bottom; the wallpaper, lowered last, ends lowest.
    QStringList bottom = {"wallpaper"};
    for (int n = 29; n >= 1; --n)
        bottom << QStringLiteral("v%1").arg(n);
    bottom << "h4_2" << "h3_2" << "h2_2" << "h1_2" << "h4" << "h3" << "h2" << "h1";
    bottom << "demo4" << "demo3" << "demo2" << "demo1";
    for (int i = 53; i >= 0; --i)
        bottom << w.keyBackgrounds.at(i)->objectName();
    for (int i = 53; i >= 0; --i)
        bottom << w.keyImages.at(i)->objectName();
    bottom << "piclabel1" << "circleTwo" << "circleThree" << "circleOne" << "circleFour";
    bottom << "labelScoreboard" << "labelOptions";
    for (int n = 94; n >= 1; --n)
        bottom << QStringLiteral("r%1bg").arg(n);
    // Only the bottom run is compared: the widgets between it and the top run may be in any order.
    QCOMPARE(stack.mid(0, bottom.size()), bottom);

    // Raised in this order, each one going to the top, so shieldStart, raised last, ends
    // uppermost.
    QStringList top = names("shield", 1, 47);
    top << "buttonInstructionsRight" << "buttonInstructionsLeft" << "display3"
        << "letterOfAlphabet2" << "shieldConsonants" << "shieldVarious" << "shieldNumberLine"
        << "shieldStart";
    QCOMPARE(stack.mid(stack.size() - top.size()), top);
}

// Records which widgets the main window watches for hover.
class HoverWindow : public pelmora
{
public:
    // A set, so an object entered more than once is counted once.
    QSet<QObject *> entered;
    // Runs only for objects that have the window installed as their event filter, so entered
    // records exactly the watched widgets; passing the event on keeps the window's own hover
    // handling.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Enter)
            entered.insert(watched);
        return pelmora::eventFilter(watched, event);
    }
};

void TestCore::hoverTargetsAreWatched()
{
    HoverWindow w;
    // 94 cells + 47 shields + 30 named widgets + labelTab1–labelTab10 = 181 watched widgets, the
    // count checked at the end.
    const QStringList watched =
        names("r", 1, 94) + names("shield", 1, 47)
        + QStringList{"rcNone",         "rcRussian",       "rcEnglish",
                      "rcBoth",         "labelCapsLock",   "labelSpacebar",
                      "labelEnter",     "labelBackSpace",  "labelTab",
                      "labelShiftLeft", "labelShiftRight", "spinBox1",
                      "spinBox2",       "spinBox3",        "spinBox4",
                      "spinBox5",       "spinBox27",       "playBark",
                      "playBubble",     "playChime1",      "playExplosion",
                      "playMeow",       "playPhoton",      "playPhoton2",
                      "playQuack",      "playTypewriter",  "playUploadedAudio",
                      "playWhistle",    "playMinigun",     "playUploadedAudioPulse"}
        + names("labelTab", 1, 10);
    const QStringList notWatched = {"start", "stop", "spinBox8", "r1_2", "u1", "bg1", "img1"};

    for (const QString &name : watched + notWatched) {
        const QList<QWidget *> found = w.findChildren<QWidget *>(name);
        // Exactly one match, so a name that is missing or used twice fails instead of testing the
        // wrong widget.
        QVERIFY2(found.size() == 1, qPrintable(name));
        QEvent enter(QEvent::Enter);
        // sendEvent delivers at once, through any event filters, so entered is up to date on the
        // next line.
        QCoreApplication::sendEvent(found.first(), &enter);
        QVERIFY2(w.entered.contains(found.first()) == watched.contains(name), qPrintable(name));
    }
    QCOMPARE(w.entered.size(), 181);
}

void TestCore::startValues_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("expected");

    // arg fills both %1 markers, so arg("gold") gives "... stop: 0 gold, stop: .5  gold);",
    // keeping the double blank.
    const QString gradient =
        "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 %1, "
        "stop: .5  %1);";
    QTest::newRow("keyBackgroundCss") << "keyBackgroundCss" << gradient.arg("black");
    QTest::newRow("keypressBackgroundCss") << "keypressBackgroundCss" << gradient.arg("black");
    QTest::newRow("mouseoverBackgroundCss") << "mouseoverBackgroundCss" << gradient.arg("gold");
    QTest::newRow("highlightBackgroundCss") << "highlightBackgroundCss" << gradient.arg("gold");
    QTest::newRow("finishedBackgroundCss")
        << "finishedBackgroundCss" << gradient.arg("rgb(115, 115, 115)");
    QTest::newRow("wallpaperBackgroundCss") << "wallpaperBackgroundCss" << gradient.arg("white");
    QTest::newRow("paintBackgroundCss") << "paintBackgroundCss" << gradient.arg("black");
    QTest::newRow("gamePlayBackgroundCss") << "gamePlayBackgroundCss" << gradient.arg("white");
    QTest::newRow("lineBarHorizontalCss") << "lineBarHorizontalCss" << gradient.arg("blue");
    QTest::newRow("lineBarVerticalCss") << "lineBarVerticalCss" << gradient.arg("blue");
    // The blanks differ from member to member.
    QTest::newRow("upperColorCss") << "upperColorCss"
                                   << "color: white;";
    QTest::newRow("finishedColorCss") << "finishedColorCss"
                                      << " color: white; ";
    QTest::newRow("pelmoraColorCss") << "pelmoraColorCss"
                                     << " color: white; ";
    QTest::newRow("mouseoverUpperColorCss") << "mouseoverUpperColorCss"
                                            << " color: blue; ";
    QTest::newRow("keypressUpperColorCss") << "keypressUpperColorCss"
                                           << "color: blue;";
    QTest::newRow("keyGoldHighColorCss") << "keyGoldHighColorCss"
                                         << "color: blue;";
    QTest::newRow("keypressBorderCss")
        << "keypressBorderCss"
        << "border-style:none; border-width:0px;  border-color: transparent;";
    QTest::newRow("gamePlayBorderCss") << "gamePlayBorderCss"
                                       << "border: 1px solid #6e6e6e;";
    QTest::newRow("wallpaperImageCss") << "wallpaperImageCss"
                                       << "background-image: url(\"\");";
    QTest::newRow("keyShapeCss") << "keyShapeCss"
                                 << "border-radius: 10px;";
    // Paths in the compiled-in resources; both sounds start as the silent file.
    QTest::newRow("keySound") << "keySound"
                              << ":/new/prefix1/silence.wav";
    QTest::newRow("pulseSound") << "pulseSound"
                                << ":/new/prefix1/silence.wav";
    // Made before the highlight fragment became a gradient: plain gold.
    QTest::newRow("goldenHighlight style")
        << "goldenHighlight"
        << "border-radius: 10px;background-color: gold;color: black;";
    QTest::newRow("closeX style") << "closeX"
                                  << "color: rgb(85, 0, 0); font: 25 italic 14pt 'Chaparral Pro "
                                     "Light';background-color: rgb(204, "
                                     "188, 255);";
}

void TestCore::startValues()
{
    QFETCH(QString, member);
    QFETCH(QString, expected);

    pelmora &w = rows.window();
    // The strings are copied from the window into the hash when it is built, and each row then
    // looks up its own member.
    const QHash<QString, QString> values = {
        {"keyBackgroundCss", w.keyGradient.background.css},
        {"keypressBackgroundCss", w.keypressGradient.background.css},
        {"mouseoverBackgroundCss", w.mouseoverGradient.background.css},
        {"highlightBackgroundCss", w.highlightGradient.background.css},
        {"finishedBackgroundCss", w.finishedGradient.background.css},
        {"wallpaperBackgroundCss", w.wallpaperGradient.background.css},
        {"paintBackgroundCss", w.paintGradient.background.css},
        {"gamePlayBackgroundCss", w.gamePlayGradient.background.css},
        {"lineBarHorizontalCss", w.lineBarHorizontal.css},
        {"lineBarVerticalCss", w.lineBarVertical.css},
        {"upperColorCss", w.upperColorCss},
        {"finishedColorCss", w.finishedColorCss},
        {"pelmoraColorCss", w.pelmoraColorCss},
        {"mouseoverUpperColorCss", w.mouseoverUpperColorCss},
        {"keypressUpperColorCss", w.keypressUpperColorCss},
        {"keyGoldHighColorCss", w.keyGoldHighColorCss},
        {"keypressBorderCss", w.keypressGradient.border.css},
        {"gamePlayBorderCss", w.gamePlayGradient.border.css},
        {"wallpaperImageCss", w.wallpaperImageCss},
        {"keyShapeCss", w.keyShapeCss},
        {"keySound", w.keySound},
        {"pulseSound", w.pulseSound},
        {"goldenHighlight", w.ui->goldenHighlight->styleSheet()},
        {"closeX", w.ui->closeX->styleSheet()}};
    // A row naming a member missing from the hash fails here instead of comparing against an empty
    // string.
    QVERIFY(values.contains(member));
    QCOMPARE(values.value(member), expected);
}

void TestCore::numbersAndFlagsAtStart()
{
    pelmora w;
    // 93 is the last index of the 94-character sequence.
    QCOMPARE(w.game.reverseIndex, 93);
    QCOMPARE(w.game.sequenceLength, 94);
    QCOMPARE(w.game.randomGoal, 200);
    QCOMPARE(w.flashDelayMs, 300);
    QVERIFY(w.displayBothOn());
    QVERIFY(!w.displayEnglishOn() && !w.displayDevanagariOn() && !w.displayNoneOn());
    // No timer runs after construction.
    for (int id : {w.clockTimerId, w.chebTimerId, w.fadeTimerId, w.rotateTimerId, w.pulseTimerId})
        QCOMPARE(id, 0);
    for (int i = 0; i < 94; ++i)
        QVERIFY(!w.game.keyDone[i] && !w.game.keyHidden[i]);
    // The Even keys' shadow has offsets but no distance until its slider moves.
    QCOMPARE(w.evenKeyShadow.distance, 0);
    QCOMPARE(w.evenKeyShadow.offset[0], 4);
    QCOMPARE(w.lowerAbcBgShadow.offset[1], 4);
    QCOMPARE(w.lowerAbcBgShadow.distance, 2);
    // Each picture slot from Keys through Mouseover starts with a 54 by 54 fit size.
    for (int slot = PictureFace::Keys; slot <= PictureFace::Mouseover; ++slot)
        QCOMPARE(w.pictures().fitSize(slot), QSize(54, 54));
    // Flags are kept as the strings "1" and "0": the first tab is selected, the tenth is not.
    QCOMPARE(w.tabSelectedFlags[0], QStringLiteral("1"));
    QCOMPARE(w.tabSelectedFlags[9], QStringLiteral("0"));
}

void TestCore::constructorLeavesWidgetsReady()
{
    pelmora w;
    for (QLabel *label : qAsConst(w.keyPulseLabels))
        QVERIFY2(label->isHidden(), qPrintable(label->objectName()));
    for (QLabel *label : qAsConst(w.keyNoneLabels))
        QVERIFY2(label->isHidden(), qPrintable(label->objectName()));
    for (QLabel *bar : w.lineBarsVertical + w.lineBarsHorizontal) {
        QVERIFY2(bar->isHidden(), qPrintable(bar->objectName()));
        // "stop: 0 blue" is the start of the line-bar gradient from the startValues table, filled
        // with blue.
        QVERIFY(bar->styleSheet().contains(QStringLiteral("stop: 0 blue")));
    }
    QVERIFY(w.ui->rbForward_2->isChecked());
    QVERIFY(w.ui->rbAll->isChecked());
    QVERIFY(w.ui->soft->isChecked());
    QVERIFY(!w.ui->goldenHighlight->isEnabled());
    QVERIFY(!w.ui->lineHighlight->isEnabled());
    QVERIFY(w.ui->wordList->isHidden());
    QVERIFY(!w.ui->display[3]->isHidden());
    QCOMPARE(w.ui->typeOfGame->text(), QStringLiteral("a - ?"));
    QVERIFY(!w.ui->fontComboBoxLowercase->isEnabled());
}

void TestCore::startShowsTheMainWindowCentred()
{
    pelmora w;
    auto *ow = w.openingWin->ui;
    // Windows opened from the start window close when the game opens.
    ow->owAboutButton->click();
    ow->openInstructions->click();
    ow->openMakeKeyboard->click();
    ow->owInstructionsForSE->click();
    QVERIFY(w.aboutWin->isVisible() && w.instructionsWin->isVisible());
    QVERIFY(w.keyboardEditor->isVisible() && w.selfExploreWin->isVisible());

    // Moved off-centre first, so the centring checked below must come from Start and not from the
    // window's first placement.
    w.move(0, 0);
    ow->startLearnRussianTyping->click();
    QVERIFY(w.isVisible());
    QVERIFY(w.openingWin->isHidden());
    QVERIFY(w.aboutWin->isHidden());
    QVERIFY(w.instructionsWin->isHidden());
    QVERIFY(w.keyboardEditor->isHidden());
    QVERIFY(w.selfExploreWin->isHidden());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(w.frameGeometry().center(), available.center());

    // A second "Start" puts a moved window back in the centre.
    w.showOW();
    QVERIFY(w.openingWin->isVisible());
    w.move(3, 7);
    ow->startLearnRussianTyping->click();
    QCOMPARE(w.frameGeometry().center(), available.center());
    QVERIFY(w.openingWin->isHidden());
}

// The start window closed while the main window is hidden ends the program:
// it must close only once the main window is visible.
void TestCore::startWindowClosesAfterTheMainWindowShows()
{
    pelmora w;
    // Records whether the main window was visible when the start window's close event arrived;
    // returning false lets the close go on.
    struct CloseWatcher : QObject
    {
        pelmora *main = nullptr;
        int closes = 0;
        bool mainVisibleAtClose = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Close) {
                ++closes;
                mainVisibleAtClose = main->isVisible();
            }
            return false;
        }
    } watcher;
    watcher.main = &w;
    w.openingWin->installEventFilter(&watcher);

    w.openingWin->ui->startLearnRussianTyping->click();
    // Exactly one close: the start window must not be closed twice by one Start.
    QCOMPARE(watcher.closes, 1);
    QVERIFY(watcher.mainVisibleAtClose);
}

void TestCore::closeWindowButtons_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("closer");
    QTest::addColumn<bool>("startComesBack");

    // Only the instructions row leaves the start window hidden after its Close Window; the other
    // three bring it back.
    QTest::newRow("instructions") << "openInstructions"
                                  << "instructions"
                                  << "mgExitButton" << false;
    QTest::newRow("self-explore") << "owInstructionsForSE"
                                  << "selfExplore"
                                  << "seExitbutton" << true;
    QTest::newRow("editor") << "openMakeKeyboard"
                            << "makeKeyboard"
                            << "closeMakeKeyboard" << true;
    QTest::newRow("about") << "owAboutButton"
                           << "aboutWindow"
                           << "awExitButton" << true;
}

void TestCore::closeWindowButtons()
{
    QFETCH(QString, opener);
    QFETCH(QString, window);
    QFETCH(QString, closer);
    QFETCH(bool, startComesBack);

    pelmora w;
    auto *target = w.findChild<QMainWindow *>(window, Qt::FindDirectChildrenOnly);
    QVERIFY(target);
    auto *open = w.openingWin->findChild<QPushButton *>(opener);
    QVERIFY(open);

    open->click();
    QVERIFY(target->isVisible());
    // The editor builds its form when first shown.
    auto *close = target->findChild<QPushButton *>(closer);
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("Close Window"));
    // The game was started meanwhile: the start window is closed.
    w.openingWin->ui->startLearnRussianTyping->click();
    QVERIFY(w.openingWin->isHidden());
    QVERIFY(target->isHidden());

    // Shown again after Start hid it, so the close below runs while the game is already on screen.
    target->show();
    close->click();
    QVERIFY(target->isHidden());
    QCOMPARE(w.openingWin->isVisible(), startComesBack);
    QVERIFY(w.isVisible());
}

void TestCore::helpShowsTheStartWindow()
{
    pelmora w;
    w.openingWin->ui->startLearnRussianTyping->click();
    QVERIFY(w.openingWin->isHidden());
    // Recorded while hidden: Help must show the start window where it was, not re-centre it.
    const QPoint where = w.openingWin->pos();
    w.ui->helpButton->click();
    QVERIFY(w.openingWin->isVisible());
    QCOMPARE(w.openingWin->pos(), where);
    // "Exit" now closes only the start window.
    w.openingWin->ui->owExitPushButton->click();
    QVERIFY(w.openingWin->isHidden());
    QVERIFY(w.isVisible());
}

void TestCore::onlyThePlayersEndsEndTheProgram_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("ends");
    QTest::newRow("the start window's Exit") << QStringList{"Exit"} << true;
    QTest::newRow("the start window closed") << QStringList{"close start"} << true;
    QTest::newRow("Start") << QStringList{"Start"} << false;
    QTest::newRow("Start, the main window's Quit") << QStringList{"Start", "Quit"} << true;
    QTest::newRow("Start, the main window closed") << QStringList{"Start", "close main"} << true;
    // Help brings the start window back over the game.
    QTest::newRow("Start, Help, the start window's Exit")
        << QStringList{"Start", "Help", "Exit"} << false;
    QTest::newRow("Start, Help, the start window closed")
        << QStringList{"Start", "Help", "close start"} << false;
    QTest::newRow("Start, Help, the main window closed")
        << QStringList{"Start", "Help", "close main"} << true;
}

// The program's rule for its end, installed as main installs it, on the
// application's own loop: a close of the main window, or of the start window
// while the main window is hidden, ends the program; Start and a start window
// closed over the game go on.
void TestCore::onlyThePlayersEndsEndTheProgram()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, ends);
    pelmora w;
    installQuitRule(w);
    // The window's own close, as its title bar's close asks for it.
    const auto closeWindow = [](QWidget *window) {
        QCloseEvent close;
        QCoreApplication::sendEvent(window->windowHandle(), &close);
        QVERIFY(window->isHidden());
    };
    // Every step runs inside this call, and the result says whether the program was still running
    // afterwards; the row ends the program exactly when it did not go on.
    const bool wentOn = programGoesOnAfter([&] {
        const Ui_openingWindow *ow = w.openingWin->ui;
        for (const QString &step : steps) {
            if (step == QLatin1String("Exit"))
                ow->owExitPushButton->click();
            else if (step == QLatin1String("Start"))
                ow->startLearnRussianTyping->click();
            else if (step == QLatin1String("Help"))
                w.ui->helpButton->click();
            else if (step == QLatin1String("Quit"))
                w.ui->pbQuit->click();
            else if (step == QLatin1String("close start"))
                closeWindow(w.openingWin);
            else
                closeWindow(&w);
        }
    });
    QCOMPARE(!wentOn, ends);
}

void TestCore::defaultLayoutLine_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("byteOrderMark");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("italic");

    // How the bytes read is tst_settingsfile's table; here the window shows
    // line 1 of a file it found, and "Not Found" in italics otherwise.
    QTest::newRow("no file") << false << QString() << true << "Not Found" << true;
    QTest::newRow("Russian") << true << "Russian\r\nAwesome Mix 1\r\n"
                             << true << "Russian" << false;
    QTest::newRow("without byte order mark") << true << "Greek\r\nMix\r\n"
                                             << false << "Greek" << false;
    // A zero-byte file exists, so the label shows an empty first line in the normal style, not
    // "Not Found".
    QTest::newRow("empty file") << true << QString() << false << QString() << false;
}

void TestCore::defaultLayoutLine()
{
    QFETCH(bool, fileExists);
    QFETCH(QString, content);
    QFETCH(bool, byteOrderMark);
    QFETCH(QString, expected);
    QFETCH(bool, italic);

    if (fileExists)
        writeSettings(content, byteOrderMark);

    openingWindow ow;
    QCOMPARE(ow.ui->currentDefaultKeybaord->text(), expected);
    // The label in front of the name keeps a fixed text whatever the file holds.
    QCOMPARE(ow.ui->currentDefaultKeybaord2->text(), QStringLiteral("Default Keyboard is "));
    const QString style = ow.ui->currentDefaultKeybaord->styleSheet();
    // The italic style marks a missing file; a file that was found gets the form's normal font.
    if (italic)
        QCOMPARE(
            style,
            QStringLiteral(
                "font-style: italic; color: black;font-family:'MS Shell Dlg 2'; font-size: 10pt;"));
    else
        QCOMPARE(style, QStringLiteral("color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";"));
}

void TestCore::oversizedSettingsFileIsNotFound()
{
    // What a first window reads of fonts and styles is read before the count.
    {
        // Built and destroyed before the count starts, so one-time reads do not land in the total.
        const openingWindow first;
    }
    // 2 MiB of one endless first line: refused by its size before a byte of
    // it is read, as if missing. (tests/bench/bench_boundedcost times it.)
    {
        QFile file(settingsFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 64 KiB of 'A' written 32 times makes 2,097,152 bytes without a single line end.
        QByteArray chunk(64 * 1024, 'A');
        for (int i = 0; i < 32; ++i)
            QVERIFY(file.write(chunk) == chunk.size());
    }
    const BytesRead read;
    openingWindow ow;
    const qint64 bytesRead = read.sinceStart();
    QCOMPARE(ow.ui->currentDefaultKeybaord->text(), QStringLiteral("Not Found"));
    QVERIFY(ow.ui->currentDefaultKeybaord->styleSheet().contains(QStringLiteral("italic")));
    // Less than a page of the file: the count's own look, and nothing of it.
    if (read.counted())
        QVERIFY2(bytesRead < 4096, qPrintable(QStringLiteral("%1 bytes read").arg(bytesRead)));

    // Nor is a directory of that name a settings file.
    QVERIFY(QFile::remove(settingsFile));
    // The file is removed first, since mkdir fails while a file of the same name exists.
    QVERIFY(QDir().mkdir(settingsFile));
    openingWindow second;
    QCOMPARE(second.ui->currentDefaultKeybaord->text(), QStringLiteral("Not Found"));
    // Removed here because cleanup's QFile::remove deletes files, not directories.
    QVERIFY(QDir().rmdir(settingsFile));
}

void TestCore::layoutNameIsPlainText()
{
    // Markup as the layout name, followed by CR LF like any other first line.
    writeSettings(QStringLiteral("<b>Mix</b><img src=x>\r\n"));
    openingWindow ow;
    // Plain text format shows the tags as typed; the text keeps the whole line without its CR LF.
    QCOMPARE(ow.ui->currentDefaultKeybaord->textFormat(), Qt::PlainText);
    QCOMPARE(ow.ui->currentDefaultKeybaord->text(), QStringLiteral("<b>Mix</b><img src=x>"));
}

// QTEST_MAIN gives the program its main, which creates the application object and runs TestCore's
// slots; the moc include is needed because Q_OBJECT classes are declared in this file.
QTEST_MAIN(TestCore)
#include "tst_core.moc"
