// The resting look a restore gives a character's cell, legend, key, Pelmora
// label, home-row mark and picture; the walk highlight; re-applying all looks.

#include "forms/ui_pelmora.h"
#include "logic/charmap.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QtTest>
#include <memory>

namespace {

// A supplied GIF a key picture slot takes.
const QString keyGif = QStringLiteral(":/new/prefix1/swirl1.gif");

// Every sheet the restore writes to a key face or a cell background is expected to begin with this
// fragment, so the rows build their expectations by prefixing it.
const QString corners = QStringLiteral("border-radius: 10px;");
// Both font fragments are set on the window in init and reused in the expected texts, so the font
// in a result shows which bank the character was styled for.
const QString lowerFont = QStringLiteral("font-family: LF;");
const QString upperFont = QStringLiteral("font-family: UF;");

// Bits for the flags column of restore_data: Done marks the character finished, and each Paint bit
// switches on one rainbow layer. They are powers of two so a row can combine them with |, and
// restore turns each back into a bool with &.
enum Flag {
    Done = 1,
    PaintBackground = 2,
    PaintBorder = 4,
    PaintUpper = 8,
    PaintLower = 16,
    PaintPelmora = 32
};

} // namespace

// Each slot builds a fresh window with a fake clock and fake sound. It drives the restore
// (changeColorBack), the walk highlight (labelAnimate) and the full restyles directly, then reads
// back the style sheets of the ui's indexed widgets.
class TestKeyFaces : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void restore_data();
    void restore();
    void restorePicture_data();
    void restorePicture();
    void bothCharactersOfAKeyShareItsLook();
    void goldTargetIsLitAgain();
    void walkHighlight_data();
    void walkHighlight();
    void restyleAll();
    void transparentLayersSkipOnlyTheirEmptyBackground();

private:
    // Owns the window for one test function; it is rebuilt in init and dropped in cleanup, so no
    // setting carries over between rows.
    std::unique_ptr<TestWindow> t;
    // Points into t; once t is reset it would dangle, which is why cleanup nulls it.
    pelmora *w = nullptr;
};

void TestKeyFaces::init()
{
    t = std::make_unique<TestWindow>(FakeClock | FakeSound);
    w = &t->w;

    // Distinct fragments, so every expected text names where it comes from.
    w->lowercaseFontCss = lowerFont;
    w->uppercaseFontCss = upperFont;
    w->lowerColorCss = QStringLiteral("color: lower;");
    w->upperColorCss = QStringLiteral("color: upper;");
    w->finishedColorCss = QStringLiteral("color: done;");
    w->finishedGradient.background.css = QStringLiteral("background: done;");
    w->keyGradient.background.css = QStringLiteral("background: plain;");
    w->keyGradient.border.css = QStringLiteral("border: plain;");
    w->pelmoraColorCss = QStringLiteral("color: pelmora;");
    w->pelmoraFontCss = QStringLiteral("font-family: PF;");
    w->pelmoraFontSizeCss = QStringLiteral(" font-size: 20px;");
    // The fragments are numbered from 1, so character n reads c<n> from index n-1. For example,
    // character 28 gets c28, which the "B done, painted" row expects.
    for (int i = 0; i < 94; ++i)
        w->characterPaintTexts[i] = QStringLiteral("color: c%1;").arg(i + 1);
    // Per-key fragments: key k reads b<k>, d<k> and p<k> from index k-1. The rows expect b2/d2 for
    // character 28 on key 2, and p32 for character 58 on key 32.
    for (int i = 0; i < 47; ++i) {
        w->keyPaintBackgrounds[i] = QStringLiteral("background: b%1;").arg(i + 1);
        w->keyPaintBorders[i] = QStringLiteral("border: d%1;").arg(i + 1);
        w->pelmoraPaintTexts[i] = QStringLiteral("color: p%1;").arg(i + 1);
    }
    // Index 0 is the fragment the left mark (key 6) takes and index 1 the right one. The rows
    // expect markF and markJ only while lowercase paint is on.
    w->underScorePaintTexts[0] = QStringLiteral("color: markF;");
    w->underScorePaintTexts[1] = QStringLiteral("color: markJ;");
}

void TestKeyFaces::cleanup()
{
    t.reset();
    w = nullptr;
}

// Each row gives a character n, its flags and the sheets expected after a press followed by a
// restore. Done swaps the cell background and cell text for the finished fragments but leaves the
// legend in its bank colour. Background or border paint alone gives the key both b<k> and d<k>,
// but only PaintBackground reaches the cell background. A bank's text paint affects only
// characters of that bank, so lower paint on "?" changes nothing.
void TestKeyFaces::restore_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("cellBackground");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("legend");
    QTest::addColumn<QString>("keyBackground");
    QTest::addColumn<QString>("pelmora");
    QTest::addColumn<QString>("mark"); // "-": the key has no mark

    // The key's resting sheet: corners, then the plain background, then the plain border.
    const QString plainKey = corners + "background: plain;border: plain;";
    // The Pelmora text sheet: colour, then font, then the size fragment, which carries its own
    // leading space.
    const QString plainPelmora = "color: pelmora;font-family: PF; font-size: 20px;";

    QTest::newRow("b plain") << 2 << 0 << corners + "background: plain;"
                             << "color: lower;" + lowerFont << "color: lower;" + lowerFont
                             << plainKey << plainPelmora << "-";
    QTest::newRow("B done") << 28 << int(Done) << corners + "background: done;"
                            << "color: done;" + upperFont << "color: upper;" + upperFont << plainKey
                            << plainPelmora << "-";
    QTest::newRow("B done, painted")
        << 28 << int(Done | PaintUpper | PaintBackground) << corners + "background: done;"
        << "color: done;" + upperFont << "color: c28;" + upperFont
        << corners + "background: b2;border: d2;" << plainPelmora << "-";
    QTest::newRow("b border paint only")
        << 2 << int(PaintBorder) << corners + "background: plain;"
        << "color: lower;" + lowerFont << "color: lower;" + lowerFont
        << corners + "background: b2;border: d2;" << plainPelmora << "-";
    QTest::newRow("B background paint only")
        << 28 << int(PaintBackground) << corners + "background: b2;"
        << "color: upper;" + upperFont << "color: upper;" + upperFont
        << corners + "background: b2;border: d2;" << plainPelmora << "-";
    QTest::newRow("? upper paint") << 94 << int(PaintUpper) << corners + "background: plain;"
                                   << "color: c94;" + upperFont << "color: c94;" + upperFont
                                   << plainKey << plainPelmora << "-";
    QTest::newRow("? lower paint") << 94 << int(PaintLower) << corners + "background: plain;"
                                   << "color: upper;" + upperFont << "color: upper;" + upperFont
                                   << plainKey << plainPelmora << "-";
    QTest::newRow("5 Pelmora paint") << 58 << int(PaintPelmora) << corners + "background: plain;"
                                     << "color: lower;" + lowerFont << "color: lower;" + lowerFont
                                     << plainKey << "color: p32;font-family: PF; font-size: 20px;"
                                     << "-";
    // The home-row marks always wear the lower-bank look.
    QTest::newRow("f") << 6 << 0 << corners + "background: plain;"
                       << "color: lower;" + lowerFont << "color: lower;" + lowerFont << plainKey
                       << plainPelmora << "color: lower;" + lowerFont;
    // Compare with the next row: the upper character's cell follows PaintUpper, while the mark
    // under its key follows only the lowercase paint, even when F is the character restored.
    QTest::newRow("F upper paint") << 32 << int(PaintUpper) << corners + "background: plain;"
                                   << "color: c32;" + upperFont << "color: c32;" + upperFont
                                   << plainKey << plainPelmora << "color: lower;" + lowerFont;
    QTest::newRow("F lower paint") << 32 << int(PaintLower) << corners + "background: plain;"
                                   << "color: upper;" + upperFont << "color: upper;" + upperFont
                                   << plainKey << plainPelmora << "color: markF;" + lowerFont;
    QTest::newRow("j lower paint") << 10 << int(PaintLower) << corners + "background: plain;"
                                   << "color: c10;" + lowerFont << "color: c10;" + lowerFont
                                   << plainKey << plainPelmora << "color: markJ;" + lowerFont;
    QTest::newRow("J done") << 36 << int(Done) << corners + "background: done;"
                            << "color: done;" + upperFont << "color: upper;" + upperFont << plainKey
                            << plainPelmora << "color: lower;" + lowerFont;
}

// Sets the window state from the row's flags and presses character n so every layer holds the
// pressed look. It then restores n and compares each layer with the row.
void TestKeyFaces::restore()
{
    QFETCH(int, n);
    QFETCH(int, flags);
    QFETCH(QString, cellBackground);
    QFETCH(QString, cell);
    QFETCH(QString, legend);
    QFETCH(QString, keyBackground);
    QFETCH(QString, pelmora);
    QFETCH(QString, mark);

    // keyDone is indexed from 0, so character n uses slot n-1.
    w->game.keyDone[n - 1] = flags & Done;
    w->rainbowBackgroundOn = flags & PaintBackground;
    w->rainbowBorderOn = flags & PaintBorder;
    w->rainbowUppercaseOn = flags & PaintUpper;
    w->rainbowLowercaseOn = flags & PaintLower;
    w->rainbowPelmoraOn = flags & PaintPelmora;
    // Several characters share one key; in the rows, 2 and 28 both map to key 2.
    const int k = charmap::keyOfCharacter(n);
    // Sentinel sheets: a mark the restore does not touch still reads "untouched" afterwards.
    w->ui->underScoreLeft->setStyleSheet(QStringLiteral("untouched"));
    w->ui->underScoreRight->setStyleSheet(QStringLiteral("untouched"));

    w->key(n); // pressed first: the restore must take all of it back
    w->changeColorBack(n);

    QCOMPARE(w->ui->rbg[n]->styleSheet(), cellBackground);
    QCOMPARE(w->ui->r[n]->styleSheet(), cell);
    QCOMPARE(w->ui->r_2[n]->styleSheet(), legend);
    QCOMPARE(w->ui->bg[k]->styleSheet(), keyBackground);
    QCOMPARE(w->ui->u[k]->styleSheet(), pelmora);
    if (mark == QLatin1String("-")) {
        QCOMPARE(w->ui->underScoreLeft->styleSheet(), QStringLiteral("untouched"));
        QCOMPARE(w->ui->underScoreRight->styleSheet(), QStringLiteral("untouched"));
    } else {
        // Key 6 owns the left mark; any other key in a row with a mark is taken to own the right
        // one.
        QLabel *markLabel = k == 6 ? w->ui->underScoreLeft : w->ui->underScoreRight;
        QLabel *otherMark = k == 6 ? w->ui->underScoreRight : w->ui->underScoreLeft;
        QCOMPARE(markLabel->styleSheet(), mark);
        QCOMPARE(otherMark->styleSheet(), QStringLiteral("untouched"));
    }
}

// With no slot filled, the label keeps whatever visibility it had. A key-press or mouse-over
// picture alone hides it. A keys picture shows it with the keys movie, even when the key-press
// slot is filled too. If the restored character is exploded, the label is hidden but still carries
// that movie.
void TestKeyFaces::restorePicture_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("keysPicture");
    QTest::addColumn<bool>("keypressPicture");
    QTest::addColumn<bool>("mouseoverPicture");
    QTest::addColumn<int>("hidden"); // character whose key is exploded, 0: none
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<bool>("shownAfter");
    QTest::addColumn<bool>("keysMovie");

    QTest::newRow("no picture: kept shown") << 3 << false << false << false << 0 << true << true
                                            << false;
    QTest::newRow("no picture: kept hidden") << 3 << false << false << false << 0 << false << false
                                             << false;
    QTest::newRow("key-press picture in use") << 3 << false << true << false << 0 << true << false
                                              << false;
    QTest::newRow("mouse-over picture in use") << 3 << false << false << true << 0 << true << false
                                               << false;
    QTest::newRow("keys and key-press pictures") << 3 << true << true << false << 0 << false << true
                                                 << true;
    QTest::newRow("keys picture, key exploded") << 3 << true << false << false << 3 << true << false
                                                << true;
    QTest::newRow("keys picture, other character exploded") << 59 << true << false << false << 72
                                                            << false << true << true;
}

void TestKeyFaces::restorePicture()
{
    QFETCH(int, n);
    QFETCH(bool, keysPicture);
    QFETCH(bool, keypressPicture);
    QFETCH(bool, mouseoverPicture);
    QFETCH(int, hidden);
    QFETCH(bool, shownBefore);
    QFETCH(bool, shownAfter);
    QFETCH(bool, keysMovie);

    const int k = charmap::keyOfCharacter(n);
    const bool holds[] = {keysPicture, keypressPicture, mouseoverPicture};
    const int slotsFilled[] = {PictureFace::Keys, PictureFace::Keypress, PictureFace::Mouseover};
    for (int i = 0; i < 3; ++i) {
        if (holds[i])
            w->pictures().fillWithGif(slotsFilled[i], keyGif, QSize());
    }
    // The key's picture label as the restore finds it: only the slots count.
    w->ui->img[k]->clear();
    // keyHidden is 0-based as well; a hidden value of 0 leaves every character unexploded.
    if (hidden)
        w->game.keyHidden[hidden - 1] = true;
    // The starting visibility matters: the no-picture rows expect it back unchanged.
    w->ui->img[k]->setVisible(shownBefore);

    w->changeColorBack(n);
    // isHidden reads the label's own hide flag, independent of whether its parents are shown.
    QCOMPARE(!w->ui->img[k]->isHidden(), shownAfter);
    // This is a pointer comparison, so the label must be given the slot's own QMovie object.
    QCOMPARE(w->ui->img[k]->movie() == &w->pictures().movie(PictureFace::Keys), keysMovie);
}

// Restores the lower and upper characters of key 2 with background and Pelmora paint on. Clearing
// bg[2] between the two restores proves the second one rewrote the key rather than leaving the
// first result in place.
void TestKeyFaces::bothCharactersOfAKeyShareItsLook()
{
    w->rainbowBackgroundOn = true;
    w->rainbowPelmoraOn = true;
    w->changeColorBack(2);
    const QString key = w->ui->bg[2]->styleSheet();
    const QString pelmora = w->ui->u[2]->styleSheet();
    w->ui->bg[2]->clear();
    w->changeColorBack(28);
    QCOMPARE(w->ui->bg[2]->styleSheet(), key);
    QCOMPARE(w->ui->u[2]->styleSheet(), pelmora);
    // With no Done flag, both cell backgrounds take b2 from their shared key.
    QCOMPARE(w->ui->rbg[2]->styleSheet(), w->ui->rbg[28]->styleSheet());
}

void TestKeyFaces::goldTargetIsLitAgain()
{
    // The gold target is read from leMatch's text; "d" is character 4.
    w->ui->leMatch->setText(QStringLiteral("d"));
    w->changeColorBack(4);
    // The resting look with gold off, kept to show that the gold look differs from it.
    const QString resting = w->ui->rbg[4]->styleSheet();

    w->goldHighlightOn = true;
    w->changeColorBack(4);
    QCOMPARE(w->ui->rbg[4]->styleSheet(), corners + w->highlightGradient.background.css);
    QVERIFY(w->ui->rbg[4]->styleSheet() != resting);
    // Restoring another character lights the target all the same.
    w->ui->rbg[4]->clear();
    w->changeColorBack(30);
    QCOMPARE(w->ui->rbg[4]->styleSheet(), corners + w->highlightGradient.background.css);
}

// Characters from both banks, each with the font it should keep under the walk highlight:
// lower-bank characters keep the lowercase font and upper-bank characters keep the uppercase font.
void TestKeyFaces::walkHighlight_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("font");

    QTest::newRow("a") << 1 << lowerFont;
    QTest::newRow("A") << 27 << upperFont;
    QTest::newRow("backtick") << 53 << lowerFont;
    QTest::newRow("~") << 66 << upperFont;
    QTest::newRow("/") << 86 << lowerFont;
    QTest::newRow("?") << 94 << upperFont;
}

void TestKeyFaces::walkHighlight()
{
    QFETCH(int, n);
    QFETCH(QString, font);

    const QString background = w->ui->rbg[n]->styleSheet();
    // The walk sets the cell's text sheet to black behind blue text plus the bank font, and must
    // leave the cell background beneath untouched.
    w->labelAnimate(n);
    QCOMPARE(w->ui->r[n]->styleSheet(), "background-color: black; color:blue;" + font);
    QCOMPARE(w->ui->rbg[n]->styleSheet(), background);
    // A done character gets its finished cell back from the restore that follows.
    w->game.keyDone[n - 1] = true;
    w->changeColorBack(n);
    QCOMPARE(w->ui->r[n]->styleSheet(), "color: done;" + font);
}

// Marks every cell stale, then checks that the forward restyle rewrites each cell with its bank or
// finished look. Cell 1 is lower, cell 41 is done (keyDone[40]) in the uppercase font, and cell 94
// is upper. The reverse restyle is then checked on cell 7.
void TestKeyFaces::restyleAll()
{
    for (int n = 1; n <= 94; ++n)
        w->ui->r[n]->setStyleSheet(QStringLiteral("stale"));
    w->game.keyDone[40] = true;
    w->forwardIsKeyPressed_CSS();
    QCOMPARE(w->ui->r[1]->styleSheet(), "color: lower;" + lowerFont);
    QCOMPARE(w->ui->r[41]->styleSheet(), "color: done;" + upperFont);
    QCOMPARE(w->ui->r[94]->styleSheet(), "color: upper;" + upperFont);

    w->ui->r[7]->setStyleSheet(QStringLiteral("stale"));
    w->reverseIsKeyPressed_CSS();
    QCOMPARE(w->ui->r[7]->styleSheet(), "color: lower;" + lowerFont);
}

// The layers over a key skip their background while their own sheet names
// none (the window's rules make it transparent): a sheet that names one, set
// before or after the window is first shown, is drawn.
void TestKeyFaces::transparentLayersSkipOnlyTheirEmptyBackground()
{
    QLabel *cell = w->ui->r[5];
    QLabel *legend = w->ui->r_2[6];
    w->ui->r_2[7]->setStyleSheet(QStringLiteral("color: red; border: 2px solid red;"));
    w->ensurePolished(); // as when the window is first shown
    QVERIFY(cell->testAttribute(Qt::WA_NoSystemBackground));
    QVERIFY(legend->testAttribute(Qt::WA_NoSystemBackground));
    // This legend's sheet names a border but no background, and the test expects its background to
    // be drawn all the same.
    QVERIFY(!w->ui->r_2[7]->testAttribute(Qt::WA_NoSystemBackground));
    QVERIFY(w->ui->shield[3]->testAttribute(Qt::WA_NoSystemBackground));
    QVERIFY(w->ui->img[3]->testAttribute(Qt::WA_NoSystemBackground));
    QVERIFY(w->ui->u[3]->testAttribute(Qt::WA_NoSystemBackground));
    // The key face and the cell below the letter keep theirs.
    QVERIFY(!w->ui->bg[3]->testAttribute(Qt::WA_NoSystemBackground));
    QVERIFY(!w->ui->rbg[5]->testAttribute(Qt::WA_NoSystemBackground));

    w->labelAnimate(5); // a black cell under the walk
    // The walk's sheet names a background colour, so the cell starts drawing one without a new
    // polish. The restore's sheet names none and turns drawing off again.
    QVERIFY(!cell->testAttribute(Qt::WA_NoSystemBackground));
    w->changeColorBack(5);
    QVERIFY(cell->testAttribute(Qt::WA_NoSystemBackground));
    legend->setStyleSheet(QStringLiteral("background-image: url(:/new/prefix1/options.png);"));
    QVERIFY(!legend->testAttribute(Qt::WA_NoSystemBackground));
    legend->setStyleSheet(QString());
    QVERIFY(legend->testAttribute(Qt::WA_NoSystemBackground));
}

QTEST_MAIN(TestKeyFaces)
#include "tst_keyfaces.moc"
