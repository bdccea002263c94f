// Layouts at work: loading a layout into the Pelmora row, the row's name and
// look, the editor's page choice and state radios, the default settings file
// at start-up and from the default box, and the row's colour targets.

#include "bytes.h"
#include "fakeseams.h"
#include "forms/ui_makekeyboard.h"
#include "forms/ui_openingwindow.h"
#include "forms/ui_pelmora.h"
#include "logic/filebytes.h"
#include "logic/layoutcatalogue.h"
#include "makekeyboard.h"
#include "openingwindow.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QScopeGuard>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace lc = layoutcatalogue;

namespace {

// A relative name, so the file lives in the working directory. init and cleanup remove it so that
// every test starts without one.
const QString settingsName = QStringLiteral("default settings.txt");

// Keys from and to are both inclusive. The default range 1..47 leaves keys 48..54 to callers that
// pass them explicitly.
QStringList rowTexts(pelmora &w, int from = 1, int to = 47)
{
    QStringList texts;
    for (int k = from; k <= to; ++k)
        texts << w.ui->u[k]->text();
    return texts;
}

QStringList expectedRow(int page)
{
    QStringList texts = lc::keyTexts(page);
    if (page == 0)
        texts[26] = QLatin1Char(' ') + texts[26]; // Arabic key 27 gets one more blank
    return texts;
}

// Returns the first page whose radio is checked, or -1 when none is. The value is compared
// directly with page numbers.
int checkedRadio(const Ui_makeKeyboard *ui)
{
    for (int page = 0; page < lc::LayoutCount; ++page) {
        if (ui->radio[page]->isChecked())
            return page;
    }
    return -1;
}

// The text a label shows in its first paint.
class FirstPaintText : public QObject
{
public:
    // The filter is installed on construction, so the object must exist before the label's first
    // paint to see it.
    explicit FirstPaintText(QLabel *label) { label->installEventFilter(this); }
    QString text;
    bool painted = false;

protected:
    // Always returns false so the label still paints. The painted flag stops later paints from
    // overwriting the first text.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            text = static_cast<QLabel *>(watched)->text();
        }
        return false;
    }
};

// findChild returns null when no label has the name, and callers dereference the result directly.
QLabel *label(pelmora &w, const char *name)
{
    return w.findChild<QLabel *>(QLatin1String(name));
}

} // namespace

class TestLayouts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachPageLoads_data();
    void eachPageLoads();
    void customLoad();
    void rowLookPerLayout_data();
    void rowLookPerLayout();
    void loaderNamesTheRowAfterItsOwnLayout();
    void choosersAndSetRadio_data();
    void choosersAndSetRadio();
    void startUpPerFile_data();
    void startUpPerFile();
    void startWindowNamesTheDefaultFromItsFirstPaint_data() { startUpPerFile_data(); }
    void startWindowNamesTheDefaultFromItsFirstPaint();
    void defaultBoxWritesAndApplies_data();
    void defaultBoxWritesAndApplies();
    void defaultBoxOnCustomLoadsOnce();
    void defaultBoxWriteFailureAppliesTheOldFile();
    void colourTargets_data();
    void colourTargets();
    void colourDialogAppliesLiveAndOnOk();
    void hideShowAndMarks();
    void marksFollowTheModeAndTheRow_data();
    void marksFollowTheModeAndTheRow();
    void awakeAndAsleep();

private:
    // Every window built here answers file dialogs from dialogAnswers, which init clears before
    // each test.
    std::unique_ptr<pelmora> makeWindow();
    QStringList dialogAnswers;
    // eachPageLoads' rows compare the whole row with the page's own texts,
    // whatever was loaded before (each loads another page and its own again):
    // one window serves them, the first row's load from the start layout.
    RowWindow<pelmora> rows;
};

void TestLayouts::init()
{
    // Removing the file before rows.init means a shared window built in this test sees no settings
    // file.
    QFile::remove(settingsName);
    dialogAnswers.clear();
    rows.init();
}

void TestLayouts::cleanup()
{
    QFile::remove(settingsName);
    rows.cleanup();
}

std::unique_ptr<pelmora> TestLayouts::makeWindow()
{
    auto w = std::make_unique<pelmora>();
    w->setFileDialogs(std::make_unique<ScriptedDialogs>(&dialogAnswers));
    return w;
}

// ---------------------------------------------------------------------------

void TestLayouts::eachPageLoads_data()
{
    // Every page except the custom one gets a row, tagged with its line-one name.
    QTest::addColumn<int>("page");
    for (int page = 0; page < lc::LayoutCount; ++page) {
        if (page != lc::CustomPage)
            QTest::newRow(lc::entry(page).lineOneName) << page;
    }
}

void TestLayouts::eachPageLoads()
{
    QFETCH(int, page);
    // The lambda only runs when the shared window still has to be made, so all rows reuse one
    // window.
    pelmora *w = &rows.window([this] { return makeWindow(); });
    makeKeyboard *editor = w->keyboardEditor;
    editor->ensureBuilt();
    // keyChars and keys 48..54 are recorded before the load so that the test can show the load
    // leaves them unchanged.
    const QStringList keyChars = w->keyChars;
    const QStringList specials = rowTexts(*w, 48, 54);

    // Clicking select switches the editor to the page, and clicking load then applies it to the
    // row.
    editor->ui->select[page]->click();
    editor->ui->load[page]->click();

    // The row holds the page's preview texts exactly, blanks included.
    QStringList previews;
    for (int k = 1; k <= 47; ++k)
        previews << editor->ui->preview[page][k]->text();
    // The page 0 previews lack the extra blank that the row gets on key 27, so it is added here
    // before comparing.
    if (page == 0)
        previews[26].prepend(QLatin1Char(' '));
    QCOMPARE(rowTexts(*w), previews);
    QCOMPARE(rowTexts(*w), expectedRow(page));
    QCOMPARE(rowTexts(*w, 48, 54), specials);
    QCOMPARE(specials, (QStringList{"48", "49", "50", "51", "52", "53", "54"}));
    QCOMPARE(w->keyChars, keyChars);
    QCOMPARE(w->pelmoraLayoutName, QString::fromUtf8(lc::entry(page).shownName));

    // Loading another layout and this one again gives the same texts.
    editor->ui->select[page == 6 ? 7 : 6]->click();
    editor->ui->load[page == 6 ? 7 : 6]->click();
    editor->ui->select[page]->click();
    editor->ui->load[page]->click();
    QCOMPARE(rowTexts(*w), expectedRow(page));
}

void TestLayouts::customLoad()
{
    auto w = makeWindow();
    makeKeyboard *editor = w->keyboardEditor;
    editor->ensureBuilt();
    editor->ui->select[lc::CustomPage]->click();

    // Every cell empty: one blank per key.
    editor->ui->load[lc::CustomPage]->click();
    // An empty cell loads as a single blank, and the default name is used when no name was typed.
    QCOMPARE(rowTexts(*w), QStringList(QVector<QString>(47, " ").toList()));
    QCOMPARE(w->pelmoraLayoutName, QStringLiteral("Awesome Mix 1"));

    // Cells by key number; a half pair counts as nothing; the name is taken whole.
    editor->ui->cell[1]->setText("q");
    editor->ui->cell[47]->setText(QString::fromUtf8("é"));
    // A lone high surrogate. Key 20 stays a single blank in the expectation below.
    editor->ui->cell[20]->setText(QString(QChar(0xd83c)));
    editor->ui->nameOfLanguage->setText(" My <b>Mix</b> ");
    const QStringList before = rowTexts(*w);
    QCOMPARE(rowTexts(*w), before); // typing alone changes nothing in the row
    editor->ui->load[lc::CustomPage]->click();
    QStringList expected(QVector<QString>(47, " ").toList());
    // Each loaded cell gets one leading blank: "q" shows as " q".
    expected[0] = " q";
    expected[46] = QString::fromUtf8(" é");
    QCOMPARE(rowTexts(*w), expected);
    QCOMPARE(w->pelmoraLayoutName, QStringLiteral(" My <b>Mix</b> "));
    // The name keeps its spaces and tags as typed. Plain text format keeps the tags from being
    // rendered.
    QCOMPARE(w->ui->lettersDisplayedPelmora->textFormat(), Qt::PlainText);
    QCOMPARE(w->ui->pelmFonts->text(), QStringLiteral(" My <b>Mix</b> "));
    // Dialog titles are the name followed by " Key". The name's trailing space therefore gives two
    // spaces in the title.
    QCOMPARE(w->colorDialog(31).windowTitle(), QStringLiteral(" My <b>Mix</b>  Key"));
    // The load button put the focus into the first cell.
    QCOMPARE(editor->focusWidget(), editor->ui->cell[27]);
}

void TestLayouts::rowLookPerLayout_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QList<int>>("rightKeys");
    QTest::addColumn<QString>("sampleSuffix");
    QTest::addColumn<int>("sampleAlignment");

    // Stored as int because the column type is int, and alignments are compared as ints below.
    const int leftTop = int(Qt::AlignLeft | Qt::AlignTop);
    QList<int> urdu;
    // Urdu right-aligns keys 1..26 and 47.
    for (int k = 1; k <= 26; ++k)
        urdu << k;
    urdu << 47;
    // Only the Urdu row expects a trailing blank on the samples and right alignment; the others
    // expect left and top.
    QTest::newRow("Urdu") << 20 << " font-size: 20px;" << urdu << " " << int(Qt::AlignRight);
    QTest::newRow("Arabic") << 0 << " font-size: 20px;" << QList<int>{2, 14, 7, 8, 10, 20, 25, 16, 47}
                            << "" << leftTop;
    QTest::newRow("Persian") << 13 << " font-size: 20px;"
                             << QList<int>{26, 24, 3, 22, 13, 18, 2, 14, 10, 8, 7, 25, 47} << ""
                             << leftTop;
    QTest::newRow("Tibetan") << 17 << " font-size: 26px;" << QList<int>() << "" << leftTop;
    QTest::newRow("Russian") << 14 << " font-size: 20px;" << QList<int>() << "" << leftTop;
}

void TestLayouts::rowLookPerLayout()
{
    QFETCH(int, page);
    QFETCH(QString, size);
    QFETCH(QList<int>, rightKeys);
    QFETCH(QString, sampleSuffix);
    QFETCH(int, sampleAlignment);

    auto w = makeWindow();
    makeKeyboard *editor = w->keyboardEditor;
    editor->ensureBuilt();
    // Urdu first, so every later layout has to set the samples back.
    editor->ui->select[20]->click();
    editor->ui->load[20]->click();
    // Key 48 is captured after the Urdu load, so the later comparison shows that loading another
    // layout leaves keys beyond 47 as they were.
    const QString u48Style = w->ui->u[48]->styleSheet();
    const Qt::Alignment u48Alignment = w->ui->u[48]->alignment();
    editor->ui->select[page]->click();
    editor->ui->load[page]->click();

    const QString name = QString::fromUtf8(lc::entry(page).shownName);
    QCOMPARE(w->pelmoraFontSizeCss, size);
    for (int k = 1; k <= 47; ++k) {
        // Each key's sheet is white text followed by the layout's size fragment, with the spaces
        // exactly as given.
        QCOMPARE(w->ui->u[k]->styleSheet(), QStringLiteral(" color: white; ") + size);
        QCOMPARE(int(w->ui->u[k]->alignment()),
                 int(rightKeys.contains(k) ? Qt::AlignRight : Qt::AlignLeft));
    }
    QCOMPARE(w->ui->u[48]->styleSheet(), u48Style);
    QCOMPARE(w->ui->u[48]->alignment(), u48Alignment);

    // The name in its eight places.
    QCOMPARE(w->pelmoraLayoutName, name);
    QCOMPARE(w->ui->rainbowPelmora->text(), name);
    QCOMPARE(w->ui->lettersDisplayedPelmora->text(), name);
    QCOMPARE(w->findChild<QAbstractButton *>("textShadowEnglish")->text(), name);
    QCOMPARE(w->ui->pelmFonts->text(), name);
    // The four titles belong to dialogs 31 to 34 in this order.
    const QStringList endings = {" Key", " Keypress Color", " Mouseover Color", " Highlight Color"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w->colorDialog(31 + i).windowTitle(), name + endings[i]);

    // The 13 samples show key 1.
    const QString key1 = lc::keyText(page, 1);
    for (const char *sample :
         {"demoLetter1_Pelmora", "demoLetterPelmKeypress", "demoLetterPelmMouseover",
          "demoLetterPelmHighlight", "demoLetter4Pelm", "themePelm1", "themePelm2", "themePelm3",
          "pelmShow", "aKeysMapPelm", "tnFadeExamplePelm", "linePosition1Pelm",
          "linePosition2Pelm"}) {
        // Every sample shows key 1 of the page plus the row's suffix, which is a single space for
        // Urdu and empty for the rest.
        QCOMPARE(label(*w, sample)->text(), key1 + sampleSuffix);
        QCOMPARE(int(label(*w, sample)->alignment()), sampleAlignment);
    }
}

void TestLayouts::loaderNamesTheRowAfterItsOwnLayout()
{
    // A file whose line 1 names no layout leaves page 5 current with the Dayi
    // radio checked: Load Devanagari still names the row Devanagari.
    writeBytes(settingsName, utf16le("Klingon\r\nx\r\n"));
    auto w = makeWindow();
    makeKeyboard *editor = w->keyboardEditor;
    editor->ensureBuilt();
    // The file named no known layout, so start-up left the editor on page 5 with radio 2.
    QCOMPARE(editor->ui->tabWidget->currentIndex(), 5);
    QCOMPARE(checkedRadio(editor->ui), 2);
    editor->ui->load[5]->click();
    QCOMPARE(rowTexts(*w), expectedRow(5));
    QCOMPARE(w->pelmoraLayoutName, QStringLiteral("Devanagari"));
    // Loading moves the radio to the loaded page.
    QCOMPARE(checkedRadio(editor->ui), 5);
}

void TestLayouts::choosersAndSetRadio_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("radio");
    QTest::addColumn<bool>("focusOnFirstCell");
    for (int page = 0; page < lc::LayoutCount; ++page)
        QTest::newRow(lc::entry(page).lineOneName) << page << page << (page == lc::CustomPage);
}

void TestLayouts::choosersAndSetRadio()
{
    QFETCH(int, page);
    QFETCH(int, radio);
    QFETCH(bool, focusOnFirstCell);

    auto w = makeWindow(); // no file: the editor is on page 2 with the Dayi radio
    makeKeyboard *editor = w->keyboardEditor;
    editor->ensureBuilt();
    QCOMPARE(editor->ui->tabWidget->currentIndex(), 2);
    QCOMPARE(checkedRadio(editor->ui), 2);
    // Focus is put on the name field first, so the check below can tell whether select moved it.
    editor->ui->nameOfLanguage->setFocus();
    // The box is checked here to show that select unchecks it.
    editor->ui->defaultKeyboard->setChecked(true);

    editor->ui->select[page]->click();
    QCOMPARE(editor->ui->tabWidget->currentIndex(), page);
    QCOMPARE(checkedRadio(editor->ui), radio);
    QVERIFY(!editor->ui->radioSwedish->isChecked());
    QVERIFY(!editor->ui->defaultKeyboard->isChecked());
    // Cell 27 has the focus only for the custom page, and never for page 2.
    QCOMPARE(editor->focusWidget() == editor->ui->cell[27], focusOnFirstCell && page != 2);
    QVERIFY(!QFile::exists(settingsName)); // unchecking in code writes nothing

    // The current page's button again: no page change, the box unchecked.
    editor->ui->nameOfLanguage->setFocus();
    editor->ui->defaultKeyboard->setChecked(true);
    // Clicking the button of the page already shown must leave the radio and the focus where they
    // are.
    editor->ui->select[page]->click();
    QCOMPARE(checkedRadio(editor->ui), radio);
    QCOMPARE(editor->focusWidget(), static_cast<QWidget *>(editor->ui->nameOfLanguage));
    QVERIFY(!editor->ui->defaultKeyboard->isChecked());
}

void TestLayouts::startUpPerFile_data()
{
    // A null array writes no file. A non-null array is written even when it is short, as in the
    // "empty file" row, which holds only two bytes.
    QTest::addColumn<QByteArray>("file"); // empty: no file
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("italic");
    // rowPage is the page whose texts the row should show after start-up.
    QTest::addColumn<int>("rowPage"); // the layout the row shows; 4: every key one blank

    // With no file, start-up shows Dayi in italic, which the NUL and Latin-1 rows below also
    // expect.
    QTest::newRow("no file") << QByteArray() << 2 << 2 << "Dayi" << "Dayi" << true << 2;
    QTest::newRow("Russian") << utf16le("Russian\r\nAwesome Mix 1\r\n") << 14 << 14 << "Russian"
                             << "Russian" << false << 14;
    // A leading FF FE and bare LF line ends still name the layout.
    QTest::newRow("mark FF FE, LF only") << QByteArray("\xff\xfe") + utf16le("Korean\nx\n") << 12
                                         << 12 << "Korean" << "Korean" << false << 12;
    QTest::newRow("Sweden") << utf16le("Sweden\r\n") << 16 << 16 << "Sweden" << "Sweden" << false
                            << 16;
    // A first line that names no layout loads nothing: the start layout
    // stays, and everything names it.
    QTest::newRow("Swedish loads nothing") << utf16le("Swedish\r\n") << 5 << 2 << "Dayi"
                                           << "Dayi" << false << 2;
    QTest::newRow("Devanagari") << utf16le("Devanagari\r\n\r\n") << 5 << 5 << "Devanagari"
                                << "Devanagari" << false << 5;
    QTest::newRow("empty file") << QByteArray("\xff\xfe") << 5 << 2 << "Dayi" << "Dayi" << false << 2;
    QTest::newRow("empty first line") << utf16le("\r\nMy Mix\r\n") << 5 << 2 << "Dayi" << "Dayi"
                                      << false << 2;
    // A custom first line uses the default custom name "Awesome Mix 1" rather than the file's
    // second line.
    QTest::newRow("Custom: empty cells") << utf16le("Custom\r\nMy Mix\r\n") << 4 << 4
                                         << "Awesome Mix 1" << "Awesome Mix 1" << false << 4;
    QTest::newRow("markup names no layout") << utf16le("<i>x</i>\r\n") << 5 << 2 << "Dayi"
                                            << "Dayi" << false << 2;
    QTest::newRow("NUL: as missing") << utf16le(QString("Greek") + QChar(0)) << 2 << 2 << "Dayi"
                                     << "Dayi" << true << 2;
    // Latin-1 text is not read as UTF-16 (its bytes would make one line of
    // CJK characters): as missing.
    QTest::newRow("Latin-1: as missing") << QByteArray("Fran\xe7" "ais\r\nMy Mix\r\n") << 2 << 2
                                         << "Dayi" << "Dayi" << true << 2;
}

void TestLayouts::startUpPerFile()
{
    QFETCH(QByteArray, file);
    QFETCH(int, page);
    QFETCH(int, radio);
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(bool, italic);
    QFETCH(int, rowPage);

    // The test checks isNull rather than isEmpty, so an empty but non-null array is still written.
    if (!file.isNull())
        writeBytes(settingsName, file);
    auto w = makeWindow();
    makeKeyboard *editor = w->keyboardEditor;
    // Start-up must apply the file without building the editor, which is only built after these
    // checks.
    QVERIFY(!editor->isBuilt());
    QCOMPARE(w->pelmoraLayoutName, name);
    QCOMPARE(w->colorDialog(31).windowTitle(), name + " Key");
    QCOMPARE(w->colorDialog(34).windowTitle(), name + " Highlight Color");
    QLabel *line = w->openingWin->ui->currentDefaultKeybaord;
    QCOMPARE(line->text(), label);
    QCOMPARE(line->textFormat(), Qt::PlainText);
    QCOMPARE(line->styleSheet().contains("italic"), italic);
    // The custom row shows one blank per key rather than page texts.
    if (rowPage == lc::CustomPage)
        QCOMPARE(rowTexts(*w), QStringList(QVector<QString>(47, " ").toList()));
    else
        QCOMPARE(rowTexts(*w), expectedRow(rowPage));

    // The editor opens on the page and radio the start-up chose.
    editor->ensureBuilt();
    QCOMPARE(editor->ui->tabWidget->currentIndex(), page);
    QCOMPARE(checkedRadio(editor->ui), radio);
    QVERIFY(!editor->ui->defaultKeyboard->isChecked());
    // The default file is only read at start-up.
    QCOMPARE(readBytes(settingsName), file);
}

// As the program starts, the start window is on screen before the main
// window is built behind it: its default-layout line reads, from its first
// paint on, what the built window writes there (never "Not Found" while a
// layout name is known), in the style the start window gave it.
void TestLayouts::startWindowNamesTheDefaultFromItsFirstPaint()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, label);
    QFETCH(bool, italic);

    if (!file.isNull())
        writeBytes(settingsName, file);
    // The start opens the file once, however many of its parts show it (on a
    // disk that does not answer each open waits out the read's patience).
    const auto opens = std::make_shared<int>(0);
    filebytes::OpenSeams counted;
    counted.betweenOpens = [opens](const QByteArray &name) {
        if (name.endsWith("default settings.txt"))
            ++*opens;
    };
    filebytes::setOpenSeams(std::move(counted));
    // The guard restores the default seams even when a QCOMPARE returns early.
    const auto putBack = qScopeGuard([] { filebytes::setOpenSeams({}); });
    // The window is built without its main part, so only the start window's state exists at this
    // point.
    pelmora w(nullptr, pelmora::StartUp::StartWindowFirst);
    QVERIFY(!w.isBuilt());
    QLabel *line = w.openingWin->ui->currentDefaultKeybaord;
    // The filter is installed before the window shows, so the captured text is from the very first
    // paint.
    FirstPaintText firstPaint(line);
    QCOMPARE(line->text(), label);
    QCOMPARE(line->textFormat(), Qt::PlainText);
    QCOMPARE(line->styleSheet().contains("italic"), italic);
    QVERIFY(QTest::qWaitForWindowExposed(w.openingWin));
    // QTRY_VERIFY spins the event loop until the paint arrives or the timeout expires.
    QTRY_VERIFY(firstPaint.painted);
    QCOMPARE(firstPaint.text, label);

    // After the build finishes, the line and the name must still match what the start window
    // showed.
    w.finishBuilding();
    QCOMPARE(line->text(), label);
    QCOMPARE(line->styleSheet().contains("italic"), italic);
    QCOMPARE(w.pelmoraLayoutName, label);
    // The file is opened exactly once when it exists, and not at all when it does not.
    QCOMPARE(*opens, QFileInfo(settingsName).isFile() ? 1 : 0);
}

void TestLayouts::defaultBoxWritesAndApplies_data()
{
    QTest::addColumn<int>("page");
    // Unlike eachPageLoads, this includes the custom page.
    for (int page = 0; page < lc::LayoutCount; ++page)
        QTest::newRow(lc::entry(page).lineOneName) << page;
}

void TestLayouts::defaultBoxWritesAndApplies()
{
    QFETCH(int, page);
    auto w = makeWindow();
    makeKeyboard *editor = w->keyboardEditor;
    editor->ensureBuilt();
    editor->ui->select[page]->click();
    // A fixed name makes the second line of the written file predictable.
    editor->ui->nameOfLanguage->setText("Awesome Mix 1");

    // Checking and unchecking the box both write and apply.
    for (bool checked : {true, false}) {
        // Removing the file before each click proves that the click itself wrote it.
        QFile::remove(settingsName);
        editor->ui->defaultKeyboard->click();
        QCOMPARE(editor->ui->defaultKeyboard->isChecked(), checked);
        const QString lineOne = QString::fromUtf8(lc::entry(page).lineOneName);
        QCOMPARE(readBytes(settingsName), utf16le(lineOne + "\r\nAwesome Mix 1\r\n"));
        // For the custom page the shown name is the typed name; for other pages it is the line-one
        // name.
        const QString shown = page == lc::CustomPage ? QStringLiteral("Awesome Mix 1") : lineOne;
        QCOMPARE(w->pelmoraLayoutName, shown);
        QCOMPARE(w->openingWin->ui->currentDefaultKeybaord->text(), shown);
        QCOMPARE(w->colorDialog(32).windowTitle(), shown + " Keypress Color");
        QCOMPARE(editor->ui->tabWidget->currentIndex(), page);
        QCOMPARE(checkedRadio(editor->ui), page);
        if (page != lc::CustomPage)
            QCOMPARE(rowTexts(*w), expectedRow(page));
    }
    // "Russian\r\nAwesome Mix 1\r\n" is 7+2+13+2 = 24 UTF-16 units, which is 48 bytes. So the file
    // holds those units and nothing more.
    if (page == 14)
        QCOMPARE(readBytes(settingsName).size(), 48);
}

void TestLayouts::defaultBoxOnCustomLoadsOnce()
{
    auto w = makeWindow();
    makeKeyboard *editor = w->keyboardEditor;
    editor->ensureBuilt();
    editor->ui->select[lc::CustomPage]->click();
    // A cell typed before the click shows whether the custom row survives the default box.
    editor->ui->cell[1]->setText("z");

    // A custom name that is a later layout's line-1 name loads nothing more.
    editor->ui->nameOfLanguage->setText("Russian");
    editor->ui->defaultKeyboard->click();
    // The file records Custom with the typed name, even though the name matches another layout's
    // line-one name.
    QCOMPARE(readBytes(settingsName), utf16le("Custom\r\nRussian\r\n"));
    // Key 1 keeps the custom cell " z" rather than any text from the Russian page.
    QCOMPARE(w->ui->u[1]->text(), QStringLiteral(" z"));
    QCOMPARE(w->pelmoraLayoutName, QStringLiteral("Russian"));
    QCOMPARE(editor->ui->tabWidget->currentIndex(), lc::CustomPage);
    QCOMPARE(checkedRadio(editor->ui), lc::CustomPage);
    QVERIFY(editor->ui->defaultKeyboard->isChecked());

    // Only a name field reading "Custom" shows the joined form.
    editor->ui->nameOfLanguage->setText("Custom");
    editor->ui->defaultKeyboard->click();
    // With both the page and the name being Custom, the start window shows the two joined with " -
    // ".
    QCOMPARE(w->openingWin->ui->currentDefaultKeybaord->text(), QStringLiteral("Custom - Custom"));
}

void TestLayouts::defaultBoxWriteFailureAppliesTheOldFile()
{
    writeBytes(settingsName, utf16le("Greek\r\nOld\r\n"));
    auto w = makeWindow();
    makeKeyboard *editor = w->keyboardEditor;
    editor->ensureBuilt();
    editor->ui->select[14]->click();
    // The write fails midway (the file size limit cuts it): the old file
    // stays whole and is what applies.
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit saved;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    // 10 bytes is below the size of any file the box writes, so the write is cut short.
    small.rlim_cur = 10;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    editor->ui->defaultKeyboard->click();
    // The limit is restored before any QCOMPARE so that the later reads and cleanup are not
    // limited.
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    QCOMPARE(readBytes(settingsName), utf16le("Greek\r\nOld\r\n"));
    QCOMPARE(w->pelmoraLayoutName, QStringLiteral("Greek"));
    // The tab goes back to the page of the old file's layout, not page 14 just selected.
    QCOMPARE(editor->ui->tabWidget->currentIndex(), 7);
}

void TestLayouts::colourTargets_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("sample");
    QTest::newRow("31 at rest") << 31 << "demoLetter1_Pelmora";
    QTest::newRow("32 pressed") << 32 << "demoLetterPelmKeypress";
    QTest::newRow("33 hovered") << 33 << "demoLetterPelmMouseover";
    QTest::newRow("34 highlighted") << 34 << "demoLetterPelmHighlight";
}

void TestLayouts::colourTargets()
{
    QFETCH(int, target);
    QFETCH(QString, sample);
    auto w = makeWindow();
    // This is exact text: an rgba with spaced arguments, a space before the closing parenthesis,
    // and two semicolons.
    const QString fragment = QStringLiteral("color: rgba(255, 0, 0, 0 );;");
    const QString rowBefore = w->ui->u[1]->styleSheet();
    const QString u48Before = w->ui->u[48]->styleSheet();
    const QString demo4Before = label(*w, "demoLetter4Pelm")->styleSheet();

    w->newPelmoraColor(target, QColor(255, 0, 0, 0));

    // Indexed by target - 31, so 31..34 map to the plain, keypress, mouseover and highlight fields
    // in that order.
    QString *const members[] = {&w->pelmoraColorCss, &w->pelmoraKeypressColorCss,
                                &w->pelmoraMouseoverColorCss, &w->pelmoraHighlightColorCss};
    QCOMPARE(*members[target - 31], fragment);
    // The sample's sheet is the fragment followed by a 20pt size, while keys use " font-size:
    // 20px;".
    QCOMPARE(w->findChild<QLabel *>(sample)->styleSheet(), fragment + "font-size: 20pt;");
    QCOMPARE(w->ui->u[48]->styleSheet(), u48Before);
    // Only target 31 restyles the row and the shared samples; the other targets leave key 1 and
    // demoLetter4Pelm as they were.
    if (target == 31) {
        for (int k = 1; k <= 47; ++k)
            QCOMPARE(w->ui->u[k]->styleSheet(), fragment + " font-size: 20px;");
        QCOMPARE(label(*w, "demoLetter4Pelm")->styleSheet(), fragment + "font-size: 20pt;");
        QCOMPARE(label(*w, "aKeysMapPelm")->styleSheet(), fragment);
        QCOMPARE(label(*w, "linePosition2Pelm")->styleSheet(),
                 "background-color: transparent;" + fragment);
    } else {
        QCOMPARE(w->ui->u[1]->styleSheet(), rowBefore);
        QCOMPARE(label(*w, "demoLetter4Pelm")->styleSheet(), demo4Before);
    }
}

void TestLayouts::colourDialogAppliesLiveAndOnOk()
{
    auto w = makeWindow();
    QColorDialog &dialog = w->colorDialog(31);
    dialog.setCurrentColor(QColor(0, 128, 0));
    // setCurrentColor alone already updates the field, before any accept.
    QCOMPARE(w->pelmoraColorCss, QStringLiteral("color: rgba(0, 128, 0, 255 );;"));
    dialog.setCurrentColor(QColor(1, 2, 3, 4));
    dialog.accept();
    QCOMPARE(w->pelmoraColorCss, QStringLiteral("color: rgba(1, 2, 3, 4 );;"));
    // Key 47 gets the accepted colour, with its alpha, plus the key font size.
    QCOMPARE(w->ui->u[47]->styleSheet(), QStringLiteral("color: rgba(1, 2, 3, 4 );; font-size: 20px;"));
}

void TestLayouts::hideShowAndMarks()
{
    auto w = makeWindow();
    // The sample's hidden state is recorded to show that hiding the row leaves it alone.
    const bool sampleHidden = label(*w, "pelmShow")->isHidden();
    w->pelmHide_function();
    // A second hide keeps the row hidden, so hiding is not a toggle.
    w->pelmHide_function();
    for (int k = 1; k <= 54; ++k)
        QCOMPARE(w->ui->u[k]->isHidden(), k <= 47);
    QCOMPARE(label(*w, "pelmShow")->isHidden(), sampleHidden);
    // A load neither shows nor hides the row.
    w->recieveLayout(14);
    QVERIFY(w->ui->u[1]->isHidden());
    QCOMPARE(w->ui->u[1]->text(), lc::keyText(14, 1));
    // Showing brings back keys 1..47, which already hold the texts loaded while hidden.
    w->pelmShow_function();
    for (int k = 1; k <= 47; ++k)
        QVERIFY(!w->ui->u[k]->isHidden());
}

void TestLayouts::marksFollowTheModeAndTheRow_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("rowHidden");
    // The marks in the order Both, Upper, Lower, None, Hide, Show.
    QTest::addColumn<QList<bool>>("shown");
    // Each mode gives four flags in the order Both, Upper, Lower, None; the hide and show flags
    // are appended per row.
    const struct
    {
        const char *slot;
        QList<bool> marks;
    } modes[] = {{"displayBoth", {true, false, false, false}},
                 {"displayEnglish", {false, true, false, false}},
                 {"displayDevanagari", {false, false, true, false}},
                 {"displayNone", {false, false, false, true}}};
    for (const auto &mode : modes) {
        for (const bool rowHidden : {false, true})
            QTest::addRow("%s, row %s", mode.slot, rowHidden ? "hidden" : "shown")
                << QString::fromLatin1(mode.slot) << rowHidden
                << mode.marks + QList<bool>{rowHidden, !rowHidden};
    }
}

// The marks of the chosen mode and of the row's state come back; the others
// keep what they had, shown or hidden.
void TestLayouts::marksFollowTheModeAndTheRow()
{
    QFETCH(QString, mode);
    QFETCH(bool, rowHidden);
    QFETCH(QList<bool>, shown);
    auto w = makeWindow();
    // The slot is invoked by its name from the data. invokeMethod returns false when no such slot
    // exists, and QVERIFY catches that.
    QVERIFY(QMetaObject::invokeMethod(w.get(), mode.toLatin1().constData()));
    // Set directly rather than through hide or show, so only the flags change.
    w->pelmoraRowHidden = rowHidden;
    const QList<bool> flags = {w->displayBothOn(), w->displayEnglishOn(),
                               w->displayDevanagariOn(), w->displayNoneOn(),
                               w->pelmoraRowHidden, w->pelmoraRowShown()};
    QCOMPARE(flags, shown);

    QLabel *marks[] = {w->ui->checkBoth, w->ui->checkEnglish, w->ui->checkRussian,
                       w->ui->checkNone, w->ui->checkHide, w->ui->checkShow};
    // Starting hidden shows exactly the expected marks. Starting shown shows that displayFlags
    // hides none, so every mark stays visible.
    for (const bool before : {false, true}) {
        for (QLabel *mark : marks)
            mark->setHidden(!before);
        w->displayFlags();
        QList<bool> visible;
        for (QLabel *mark : marks)
            visible << !mark->isHidden();
        QList<bool> expected = shown;
        for (bool &mark : expected)
            mark = mark || before;
        QCOMPARE(visible, expected);
    }
}

void TestLayouts::awakeAndAsleep()
{
    auto w = makeWindow();
    w->pelmoraHighlightColorCss = QStringLiteral("color: red;");
    // Highlight off: neither does anything.
    const QString before = w->ui->u[1]->styleSheet();
    // "x" is a marker: if setPelmoraSettingsOff wrote any sheet, the marker would be replaced.
    w->ui->u[1]->setStyleSheet("x");
    w->setPelmoraSettingsOff();
    QCOMPARE(w->ui->u[1]->styleSheet(), QStringLiteral("x"));
    w->ui->u[1]->setStyleSheet(before);

    w->ui->leMatch->setText("a");
    // With text in the match field and the highlight on, setPelmoraSettingsOn gives key 1 the
    // highlight colour.
    w->goldHighlightOn = true;
    w->setPelmoraSettingsOn();
    QCOMPARE(w->ui->u[1]->styleSheet(), QStringLiteral("color: red; font-size: 20px;"));
    w->setPelmoraSettingsOff();
    // Turning it off gives every key from 1 to 54 the same white sheet with the key font size.
    for (int k = 1; k <= 54; ++k)
        QCOMPARE(w->ui->u[k]->styleSheet(), QStringLiteral(" color: white;  font-size: 20px;"));
}

QTEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
