// The fonts the forms name, as a Debian machine draws them: every family
// resolves to a font that has the characters its captions use, the symbol
// captions come out as the program's own glyphs, and the captions set in the
// Windows dialog font or in Calibri fit their boxes with the metric-compatible
// stand-ins. The inventory of families and characters is read off the
// constructed windows, so it follows the forms.

#include "aboutwindow.h"
#include "fonts.h"
#include "instructions.h"
#include "makekeyboard.h"
#include "openingwindow.h"
#include "pelmora.h"
#include "selfexplore.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>
#include <map>
#include <memory>

namespace {

// One run of text of a widget in one font: a plain caption, or a run of a
// rich-text label or tool tip.
struct Caption
{
    QWidget *widget = nullptr;
    QString where; // "objectName" or "objectName (tool tip)"
    QFont font;
    QString text;
    bool plain = true; // the widget's whole caption, drawn in the widget's font
};

QString plainTextOf(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *box = qobject_cast<QGroupBox *>(w))
        return box->title();
    if (auto *bar = qobject_cast<QTabBar *>(w)) {
        QString all;
        for (int i = 0; i < bar->count(); ++i)
            all += bar->tabText(i);
        return all;
    }
    return QString();
}

bool isRich(QWidget *w, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->textFormat() == Qt::RichText)
            return true;
        if (label->textFormat() == Qt::PlainText)
            return false;
    }
    return Qt::mightBeRichText(text);
}

// The runs of a rich text, each in the font it is drawn with.
void addRichRuns(QList<Caption> &out, QWidget *w, const QString &where, const QFont &base,
                 const QString &html)
{
    QTextDocument doc;
    doc.setDefaultFont(base);
    doc.setHtml(html);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.text().trimmed().isEmpty())
                continue;
            Caption c;
            c.widget = w;
            c.where = where;
            c.font = fragment.charFormat().font().resolve(base);
            c.text = fragment.text();
            c.plain = false;
            out.append(c);
        }
    }
}

QList<Caption> inventoryOf(QWidget *top)
{
    QList<Caption> out;
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    for (QWidget *w : widgets) {
        w->ensurePolished();
        const QString text = plainTextOf(w);
        if (!text.isEmpty()) {
            if (isRich(w, text)) {
                addRichRuns(out, w, w->objectName(), w->font(), text);
            } else {
                Caption c;
                c.widget = w;
                c.where = w->objectName();
                c.font = w->font();
                c.text = text;
                out.append(c);
            }
        }
        if (!w->toolTip().isEmpty())
            addRichRuns(out, w, w->objectName() + QStringLiteral(" (tool tip)"), QToolTip::font(),
                        w->toolTip());
    }
    return out;
}

// The characters that have to be drawn: blanks and line breaks are not.
QSet<uint> drawnCharacters(const QString &text)
{
    QSet<uint> out;
    const QVector<uint> all = text.toUcs4();
    for (uint ch : all) {
        if (!QChar::isSpace(ch) && QChar::category(ch) != QChar::Other_Control && ch != QChar::Nbsp)
            out.insert(ch);
    }
    return out;
}

QString withoutFoundry(QString family)
{
    const int foundry = family.indexOf(QLatin1String(" ["));
    if (foundry > 0 && family.endsWith(QLatin1Char(']')))
        family.truncate(foundry);
    return family;
}

// The dark pixels of an area as a 32 x 32 mask of their bounding box: a
// shape that can be compared across sizes and renderers.
QImage shapeOf(const QImage &image, QRect area = QRect())
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    if (area.isNull())
        area = grey.rect();
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = area.left(); x <= area.right(); ++x) {
            if (line[x] < 96)
                ink |= QRect(x, y, 1, 1);
        }
    }
    if (ink.isEmpty())
        return QImage();
    return grey.copy(ink)
        .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

// Intersection over union of the dark pixels of two masks.
double overlap(const QImage &a, const QImage &b)
{
    if (a.isNull() || b.isNull())
        return 0.0;
    int both = 0;
    int either = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool inA = qGray(a.pixel(x, y)) < 128;
            const bool inB = qGray(b.pixel(x, y)) < 128;
            both += inA && inB;
            either += inA || inB;
        }
    }
    return either == 0 ? 0.0 : double(both) / either;
}

// One character drawn black on white, the em at the given pixel size.
QImage drawn(QFont font, const QString &text, int pixels)
{
    font.setPixelSize(pixels);
    QImage image(pixels * 3, pixels * 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(image.rect(), Qt::AlignCenter, text);
    p.end();
    return image;
}

QString fixture(const QString &name)
{
    return QStringLiteral(PELMORA_TEST_DATA "/") + name;
}

// Room for the caption inside a label or button, as the style lays it out.
QRect captionRoom(QWidget *w)
{
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.rect = button->rect();
        opt.text = button->text();
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        if (qobject_cast<QRadioButton *>(w))
            element = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<QCheckBox *>(w))
            element = QStyle::SE_CheckBoxContents;
        return button->style()->subElementRect(element, &opt, button);
    }
    auto *label = qobject_cast<QLabel *>(w);
    const int m = label->margin();
    return label->contentsRect().adjusted(m, m, -m, -m);
}

// Captions that overflow their box with the Windows family's own advance
// widths (the stand-ins are its metric twins), so Windows cuts them as well:
// the animation heading is one caption drawn across two round labels; some
// radio buttons and slider ticks are narrower than their indicator or digit;
// the rest are longer than the box the forms give them.
const QSet<QString> kOverflowOnWindowsToo = {
    QStringLiteral("circleFour_2"), QStringLiteral("label_211"), QStringLiteral("label_212"),
    QStringLiteral("rainbowEnglish_3"), QStringLiteral("rainbowBoth"),
    QStringLiteral("pulsateOnGamePlay"), QStringLiteral("pulsateOffGamePlay"),
    QStringLiteral("animateGradientBothGamePlay"), QStringLiteral("currentDefaultKeybaord2"),
    QStringLiteral("frameVandrixKeyboard_8"), QStringLiteral("label_107"),
    QStringLiteral("label_117"), QStringLiteral("label_119"), QStringLiteral("label_202"),
    QStringLiteral("label_225"), QStringLiteral("label_232"), QStringLiteral("label_234"),
    QStringLiteral("label_300"), QStringLiteral("label_322"), QStringLiteral("label_79"),
    QStringLiteral("label_99"), QStringLiteral("setToFit"), QStringLiteral("setToFitVK"),
    QStringLiteral("textShadowDevanagariLowAbcBg"),
};

// Windows and FreeType round glyph advances differently at small sizes; a
// caption counts as cut when it overflows by more than that.
bool overflows(int need, int room)
{
    return need > room + room / 20 + 1;
}

} // namespace

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void applicationFontIsTheDialogFont();
    void symbolFamiliesAreOurOwnFonts_data();
    void symbolFamiliesAreOurOwnFonts();
    void everyFamilyHasItsCharacters_data();
    void everyFamilyHasItsCharacters();
    void walkButtonsDrawTheirSymbols_data();
    void walkButtonsDrawTheirSymbols();
    void captionsInMetricTwinsFitTheirBoxes();
    void installingAgainChangesNothing();

private:
    std::unique_ptr<pelmora> window;
    std::unique_ptr<QWidget> others[4];
    QList<Caption> inventory;
};

void TestFonts::initTestCase()
{
    window = std::make_unique<pelmora>(nullptr);
    others[0] = std::make_unique<instructions>();
    others[1] = std::make_unique<selfExplore>();
    others[2] = std::make_unique<aboutWindow>();
    others[3] = std::make_unique<makeKeyboard>();
    inventory = inventoryOf(window.get()) + inventoryOf(window->openingWin);
    for (const auto &other : others)
        inventory += inventoryOf(other.get());
    QVERIFY(inventory.size() > 500);
}

void TestFonts::cleanupTestCase()
{
    for (auto &other : others)
        other.reset();
    window.reset();
}

void TestFonts::applicationFontIsTheDialogFont()
{
    QCOMPARE(QApplication::font().family(), QStringLiteral("MS Shell Dlg 2"));
    QCOMPARE(QApplication::font().pointSize(), 8);
    // A widget that names no family takes it, resolved through the stand-in.
    auto *constant = window->findChild<QRadioButton *>(QStringLiteral("keyConstant"));
    QVERIFY(constant);
    QCOMPARE(QFontInfo(constant->font()).family(), fontStandInFor(QStringLiteral("MS Shell Dlg 2")));
    if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
        QCOMPARE(fontStandInFor(QStringLiteral("MS Shell Dlg 2")), QStringLiteral("Tahoma"));
}

void TestFonts::symbolFamiliesAreOurOwnFonts_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("ours");
    QTest::newRow("Wingdings") << "Wingdings"
                               << "Pelmora Signs";
    QTest::newRow("Wingdings 2") << "Wingdings 2"
                                 << "Pelmora Signs Two";
    QTest::newRow("Wingdings 3") << "Wingdings 3"
                                 << "Pelmora Arrows";
    QTest::newRow("Webdings with a blank") << "Webdings "
                                           << "Pelmora Web Signs";
}

void TestFonts::symbolFamiliesAreOurOwnFonts()
{
    QFETCH(QString, family);
    QFETCH(QString, ours);
    if (QFontDatabase().families().contains(family.trimmed()))
        QSKIP("the real font is installed and is used as it is");
    QCOMPARE(fontStandInFor(family), ours);
    // The inventory holds captions in it, and every one is drawn with it.
    int captions = 0;
    for (const Caption &c : qAsConst(inventory)) {
        if (c.font.family() != family || drawnCharacters(c.text).isEmpty())
            continue;
        ++captions;
        QVERIFY2(QRawFont::fromFont(c.font).familyName().compare(ours, Qt::CaseInsensitive) == 0,
                 qPrintable(c.where));
    }
    QVERIFY(captions > 0);
}

void TestFonts::everyFamilyHasItsCharacters_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("characters");
    QTest::addColumn<QString>("where");
    // One row per family, with every character its captions use.
    std::map<QString, std::pair<QFont, QSet<uint>>> families;
    std::map<QString, QString> firstUse;
    for (const Caption &c : qAsConst(inventory)) {
        const QSet<uint> chars = drawnCharacters(c.text);
        if (chars.isEmpty())
            continue;
        auto &entry = families[c.font.family()];
        if (entry.second.isEmpty()) {
            entry.first = c.font;
            firstUse[c.font.family()] = c.where;
        }
        entry.second += chars;
    }
    for (const auto &family : families) {
        QVector<uint> sorted;
        for (uint ch : family.second.second)
            sorted.append(ch);
        std::sort(sorted.begin(), sorted.end());
        const QString characters = QString::fromUcs4(sorted.constData(), sorted.size());
        QTest::newRow(qPrintable(QLatin1Char('"') + family.first + QLatin1Char('"')))
            << family.first << family.second.first << characters << firstUse[family.first];
    }
}

void TestFonts::everyFamilyHasItsCharacters()
{
    QFETCH(QString, family);
    QFETCH(QFont, font);
    QFETCH(QString, characters);
    QFETCH(QString, where);
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY2(raw.isValid(), qPrintable(where));
    const QString resolvedFamily = withoutFoundry(raw.familyName());
    QVERIFY2(QFontDatabase().families().filter(resolvedFamily, Qt::CaseInsensitive).size() > 0,
             qPrintable(resolvedFamily));
    // A family of the table resolves to the stand-in chosen at start.
    const QString standIn = fontStandInFor(family);
    if (!standIn.isEmpty())
        QCOMPARE(resolvedFamily.toLower(), standIn.toLower());
    QString missing;
    for (uint ch : characters.toUcs4()) {
        if (!raw.supportsCharacter(ch))
            missing += QString::fromUcs4(&ch, 1);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 lacks \"%2\" (first used by %3)")
                                               .arg(resolvedFamily, missing, where)));
}

void TestFonts::walkButtonsDrawTheirSymbols_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("reference");
    QTest::newRow("forward") << "pbForwardAll"
                             << "walk-forward-arrow.png";
    QTest::newRow("reverse") << "pbReverseConsonants"
                             << "walk-reverse-arrow.png";
    QTest::newRow("random") << "pbRandomVarious"
                            << "walk-random-shuffle.png";
}

void TestFonts::walkButtonsDrawTheirSymbols()
{
    QFETCH(QString, button);
    QFETCH(QString, reference);
    auto *b = window->findChild<QPushButton *>(button);
    QVERIFY(b);
    const QImage expected = shapeOf(QImage(fixture(reference)));
    QVERIFY2(!expected.isNull(), qPrintable(fixture(reference)));

    // The button as it stands: its glyphs are ours, not the letters.
    const QImage ours = b->grab().toImage();
    const QFont fallback(QFontInfo(QApplication::font()).family(), b->font().pointSize());
    const QString ownSheet = b->styleSheet();
    b->setStyleSheet(QStringLiteral("#%1 { font: %2pt \"%3\"; }")
                         .arg(button)
                         .arg(fallback.pointSize())
                         .arg(fallback.family()));
    const QImage letters = b->grab().toImage();
    b->setStyleSheet(ownSheet);
    QVERIFY(ours != letters);

    // The first glyph, drawn large in the button's font, is the one the
    // font script drew; the same character in the fallback font is not.
    const QString first = b->text().left(1);
    const double own = overlap(shapeOf(drawn(b->font(), first, 96)), expected);
    const double plain = overlap(shapeOf(drawn(fallback, first, 96)), expected);
    QVERIFY2(own > 0.85, qPrintable(QString::number(own)));
    QVERIFY2(plain < 0.6, qPrintable(QString::number(plain)));

    // And the button's own picture shows that shape (single-glyph buttons:
    // the ink inside the frame is the glyph).
    if (b->text().size() == 1) {
        const QImage grabbed = shapeOf(ours, b->rect().adjusted(3, 3, -3, -3));
        const double onButton = overlap(grabbed, expected);
        QVERIFY2(onButton > 0.85, qPrintable(QString::number(onButton)));
    }
}

void TestFonts::captionsInMetricTwinsFitTheirBoxes()
{
    // Tahoma (Wine's) and Carlito have the advance widths of the Windows
    // families, so a caption that fits on Windows fits with them; a caption
    // that does not fit here would not fit there either.
    const QStringList twins = {QStringLiteral("MS Shell Dlg 2"), QStringLiteral("Calibri")};
    QStringList cut;
    for (const Caption &c : qAsConst(inventory)) {
        const QString standIn = fontStandInFor(c.font.family());
        if (!c.plain || !twins.contains(c.font.family())
            || (standIn != QStringLiteral("Tahoma") && standIn != QStringLiteral("Carlito")))
            continue;
        if (!qobject_cast<QLabel *>(c.widget) && !qobject_cast<QAbstractButton *>(c.widget))
            continue;
        if (auto *label = qobject_cast<QLabel *>(c.widget)) {
            if (label->wordWrap())
                continue;
        }
        const QRect room = captionRoom(c.widget);
        const QFontMetrics fm(c.font);
        const QSize need = fm.size(Qt::TextShowMnemonic, c.text);
        if (!overflows(need.width(), room.width()))
            continue;
        const QString line = QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                                 .arg(c.where, QString(c.text).replace(QLatin1Char('\n'), QLatin1String("\\n")))
                                 .arg(need.width())
                                 .arg(room.width());
        if (!kOverflowOnWindowsToo.contains(c.where))
            cut << line;
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestFonts::installingAgainChangesNothing()
{
    const QString before = fontStandInFor(QStringLiteral("Wingdings 3"));
    const int families = QFontDatabase().families().size();
    installPelmoraFonts();
    QCOMPARE(fontStandInFor(QStringLiteral("Wingdings 3")), before);
    QCOMPARE(QFontDatabase().families().size(), families);
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
