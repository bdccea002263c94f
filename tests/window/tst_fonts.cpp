// The fonts the forms name, as a Debian machine draws them: point sizes give
// the pixels of a 96 dpi screen, every family named anywhere resolves to
// itself or to its stand-in (never to the platform's default), its captions'
// characters all have glyphs, the symbol captions come out as the program's
// own glyphs, every caption of every window fits the room its widget gives
// it, the Devanagari layout is drawn without Qt refusing a family for it on
// the terminal, every changed copy of an installed font is made and draws
// its letters and lines as its table says, and every bold run in the dialog
// font comes out heavier than its regular. The inventory of families and
// characters is read off the windows as the program builds them (the
// editor's form and the colour and file dialogs included) and off the 20
// built-in layouts loaded into the Pelmora row, so it follows the forms.

#include "aboutwindow.h"
#include "fonts.h"
#include "instructions.h"
#include "forms/ui_makekeyboard.h"
#include "makekeyboard.h"
#include "openingwindow.h"
#include "pelmora.h"
#include "platformstyle.h"
#include "selfexplore.h"
#include "logic/layoutcatalogue.h"
#include "seams.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QRegularExpression>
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

// The runs of a document, each in the font it is drawn with.
void addDocumentRuns(QList<Caption> &out, QWidget *w, const QString &where, const QFont &base,
                     const QTextDocument &doc)
{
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

// The runs of a rich text, each in the font it is drawn with.
void addRichRuns(QList<Caption> &out, QWidget *w, const QString &where, const QFont &base,
                 const QString &html)
{
    QTextDocument doc;
    doc.setDefaultFont(base);
    doc.setHtml(html);
    addDocumentRuns(out, w, where, base, doc);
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
        // The help documents of the information windows.
        if (auto *edit = qobject_cast<QTextEdit *>(w))
            addDocumentRuns(out, w, w->objectName(), w->font(), *edit->document());
        if (!w->toolTip().isEmpty())
            addRichRuns(out, w, w->objectName() + QStringLiteral(" (tool tip)"), QToolTip::font(),
                        w->toolTip());
    }
    return out;
}

// The names of a family list as the font database takes them one by one:
// split at commas, blanks around a name and its quotes dropped.
QStringList familyNames(const QString &family)
{
    QStringList out;
    const QStringList parts = family.split(QLatin1Char(','));
    for (QString name : parts) {
        name = name.trimmed();
        if (name.size() >= 2 && (name.startsWith(QLatin1Char('"')) || name.startsWith(QLatin1Char('\'')))
            && name.endsWith(name.at(0)))
            name = name.mid(1, name.size() - 2);
        if (!name.isEmpty())
            out << name;
    }
    return out;
}

// The families a style text names, as its font-family values and as the
// family part of its font shorthand ("font: italic 9pt \"MS Shell Dlg 2\""),
// quoted or not. A quoted name keeps its blanks, as the style parser keeps
// them.
QStringList familiesInStyle(const QString &style)
{
    static const QRegularExpression family(
        QStringLiteral("(?<![\\w-])font-family\\s*:\\s*([^;}]*)"));
    static const QRegularExpression shorthand(
        QStringLiteral("(?<![\\w-])font\\s*:[^;}]*?\\d(?:pt|px)\\s+([^;}]*)"));
    QStringList out;
    for (const QRegularExpression *re : {&family, &shorthand}) {
        QRegularExpressionMatchIterator it = re->globalMatch(style);
        while (it.hasNext()) {
            QString value = it.next().captured(1).trimmed();
            if (value.isEmpty())
                continue;
            // A quoted name is taken whole, blanks and commas included.
            const QChar quote = value.at(0);
            if ((quote == QLatin1Char('"') || quote == QLatin1Char('\'')) && value.size() >= 2
                && value.indexOf(quote, 1) > 0)
                value = value.mid(1, value.indexOf(quote, 1) - 1);
            out << value;
        }
    }
    return out;
}

// The generic families of style texts: fontconfig's own aliases.
bool isGeneric(const QString &name)
{
    static const QStringList generic = {QStringLiteral("serif"), QStringLiteral("sans-serif"),
                                        QStringLiteral("monospace"), QStringLiteral("cursive"),
                                        QStringLiteral("fantasy")};
    return generic.contains(name.toLower());
}

// The glyphs text comes out as in font, the platform's fallback fonts
// included: glyph 0 is the empty box of a character no font draws.
bool drawsWithGlyphs(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun &run : runs) {
        const QVector<quint32> indexes = run.glyphIndexes();
        for (quint32 glyph : indexes) {
            if (glyph == 0)
                return false;
            ++glyphs;
        }
    }
    return glyphs > 0;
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

// What a caption takes of its widget, and the room the widget gives it, in
// pixels: the width of its longest line, or the height of its lines where it
// wraps or breaks into several.
struct Fit
{
    int need = 0;
    int room = 0;
    const char *side = "wide";
};

// The captions the forms themselves make longer than their room, keyed by
// window and object name, with what each takes and the room it has: such a
// caption is cut by exactly so much, and one that comes whole leaves the
// table.
//
// The animation heading is one caption drawn across two round labels, its
// "Animation" running on under the next label (which shows "ation"). The
// legend's radio button is the width of its indicator alone, its "Ruduzor"
// never shown. The shadow group's check box leaves "Lower-" 30 px, where the
// Windows dialog font takes 33 and its stand-in 32. The mouse-over note's
// three lines of bold 10 pt Calibri lie 16 px apart (Calibri's pitch, and
// Carlito's, its metric twin): from the ascenders of the first line to the
// descenders of the last they take 44 px of the label's 43, wherever they
// stand in it.
struct ShortRoom
{
    const char *where;
    int need;
    int room;
};

const ShortRoom kRoomShort[] = {
    {"pelmora/circleFour_2", 74, 51},
    {"pelmora/rainbowEnglish_3", 38, -1},
    {"pelmora/textShadowDevanagariLowAbcBg", 32, 30},
    {"pelmora/label_196", 44, 43},
};

const ShortRoom *shortRoomOf(const QString &where)
{
    for (const ShortRoom &row : kRoomShort) {
        if (where == QLatin1String(row.where))
            return &row;
    }
    return nullptr;
}

// The ink of a one-line caption drawn across a room with an alignment, as
// the style lays it out (blanks at its end are not aligned).
QRect inkWhereDrawn(const QString &text, const QFont &font, const QRect &room, int alignment)
{
    QTextLayout layout(text, font);
    QTextOption option(Qt::Alignment(alignment) & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(room.width());
    layout.endLayout();
    QRectF ink;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun &run : runs) {
        const QRawFont raw = run.rawFont();
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> at = run.positions();
        for (int i = 0; i < glyphs.size(); ++i) {
            const QRectF glyph = raw.boundingRect(glyphs.at(i));
            if (!glyph.isEmpty())
                ink |= glyph.translated(at.at(i));
        }
    }
    // Whole pixels the ink touches.
    return QRect(QPoint(qFloor(ink.left()), 0), QPoint(qCeil(ink.right()) - 1, 0))
        .translated(room.left(), room.top());
}

// How a caption of a label, push button, check box or radio button fits the
// room its widget lays it out in: its text in the widget's font, a plain
// caption as the style draws it (a button's mnemonic marker drawn as the
// underline it is), a rich caption as the label's document lays it out.
Fit fitOf(QWidget *w)
{
    const QRect room = captionRoom(w);
    const QFontMetrics fm(w->font());
    auto *label = qobject_cast<QLabel *>(w);
    const QString text = plainTextOf(w);
    const bool wraps = label && label->wordWrap();
    if (label && isRich(w, text)) {
        // A label lays its document out without a margin, at its room's width.
        QTextDocument doc;
        doc.setDefaultFont(w->font());
        doc.setDocumentMargin(0);
        QTextOption option = doc.defaultTextOption();
        option.setWrapMode(wraps ? QTextOption::WordWrap : QTextOption::ManualWrap);
        doc.setDefaultTextOption(option);
        doc.setHtml(text);
        doc.setTextWidth(room.width());
        const int wide = qCeil(doc.idealWidth());
        if (wide > room.width())
            return {wide, room.width(), "wide"};
        return {qCeil(doc.size().height()), room.height(), "high"};
    }
    // A lone sign or letter (a symbol, a digit, a layout's character set off
    // by blanks): its ink where the alignment puts it. Its advance is the
    // room to a neighbour it does not have.
    if (!wraps && !text.contains(QLatin1Char('\n')) && drawnCharacters(text).size() == 1) {
        int alignment = Qt::AlignCenter;
        if (label)
            alignment = int(label->alignment());
        else if (!qobject_cast<QPushButton *>(w))
            alignment = Qt::AlignLeft | Qt::AlignVCenter;
        const QRect ink = inkWhereDrawn(text, w->font(), room, alignment);
        const int wider = qMax(0, room.left() - ink.left()) + qMax(0, ink.right() - room.right());
        return {room.width() + wider, room.width(), "wide"};
    }
    int flags = 0;
    if (qobject_cast<QAbstractButton *>(w) || (label && label->buddy()))
        flags |= Qt::TextShowMnemonic;
    if (wraps) {
        const QRect used = fm.boundingRect(room, flags | int(label->alignment()) | Qt::TextWordWrap,
                                           text);
        if (used.width() > room.width())
            return {used.width(), room.width(), "wide"};
        return {used.height(), room.height(), "high"};
    }
    const QSize used = fm.size(flags, text);
    if (!text.contains(QLatin1Char('\n')) || used.width() > room.width())
        return {used.width(), room.width(), "wide"};
    // Lines broken by the caption itself: the block of lines is aligned up
    // and down the room, and what has to be inside is the ink from the top
    // of the first line's letters to the foot of the last line's. The painter
    // sets each line a leading below the one before, on a whole pixel, and
    // draws the glyphs of a line on the whole pixel nearest its baseline.
    const QFontMetricsF metrics(w->font());
    const QStringList lines = text.split(QLatin1Char('\n'));
    const qreal lineHeight = metrics.ascent() + metrics.descent();
    qreal lastLine = 0;
    for (int i = 1; i < lines.size(); ++i)
        lastLine = qCeil(lastLine + lineHeight + metrics.leading());
    const qreal block = lastLine + lineHeight;
    const int alignment = label ? int(label->alignment()) : int(Qt::AlignVCenter);
    qreal top = 0;
    if (alignment & Qt::AlignVCenter)
        top = (room.height() - block) / 2;
    else if (alignment & Qt::AlignBottom)
        top = room.height() - block;
    const int firstBaseline = qRound(top + metrics.ascent());
    const int lastBaseline = qRound(top + lastLine + metrics.ascent());
    const qreal inkTop = firstBaseline + metrics.tightBoundingRect(lines.first()).top();
    const qreal inkBottom = lastBaseline + metrics.tightBoundingRect(lines.last()).bottom();
    const int higher = qMax(0, -qFloor(inkTop)) + qMax(0, qCeil(inkBottom) - room.height());
    return {room.height() + higher, room.height(), "high"};
}

} // namespace

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void applicationFontIsTheDialogFont();
    void pointSizesGiveTheFormsPixels_data();
    void pointSizesGiveTheFormsPixels();
    void theUsersFontDpiWins();
    void symbolFamiliesAreOurOwnFonts_data();
    void symbolFamiliesAreOurOwnFonts();
    void everyNamedFamilyHasItsStandIn_data();
    void everyNamedFamilyHasItsStandIn();
    void everyFamilyHasItsCharacters_data();
    void everyFamilyHasItsCharacters();
    void layoutsDrawEveryCharacter_data();
    void layoutsDrawEveryCharacter();
    void walkButtonsDrawTheirSymbols_data();
    void walkButtonsDrawTheirSymbols();
    void everyCaptionFitsItsRoom_data();
    void everyCaptionFitsItsRoom();
    void devanagariIsShapedWithItsOwnTables_data();
    void devanagariIsShapedWithItsOwnTables();
    void installingAgainChangesNothing();
    void everyFontCopyIsMade();
    void copiesSetTheirLettersAndLines_data();
    void copiesSetTheirLettersAndLines();
    void boldDialogTextIsBold_data();
    void boldDialogTextIsBold();

private:
    // Adds the captions, fonts and style texts of a window and its children.
    void take(QWidget *top);
    void nameFamily(const QFont &font, const QString &where);
    void nameStyleFamily(const QString &family, const QString &where);

    std::unique_ptr<pelmora> window;
    QList<Caption> inventory;
    // Every family named anywhere: the first place that names it and a font
    // that asks for it as that place does.
    struct Named
    {
        QString where;
        QFont font;
    };
    std::map<QString, Named> namedFamilies;
    // Per built-in layout: the Pelmora row's captions once it is loaded.
    std::map<int, QList<Caption>> layoutRows;
};

void TestFonts::nameFamily(const QFont &font, const QString &where)
{
    if (!font.family().isEmpty())
        namedFamilies.emplace(font.family(), Named{where, font});
}

// A family of a style text, asked for as a style sheet asks for it.
void TestFonts::nameStyleFamily(const QString &family, const QString &where)
{
    if (family.isEmpty() || namedFamilies.count(family))
        return;
    QLabel probe;
    probe.setStyleSheet(QStringLiteral("QLabel { font-family: \"%1\"; }").arg(family));
    probe.ensurePolished();
    namedFamilies.emplace(family, Named{where, probe.font()});
}

void TestFonts::take(QWidget *top)
{
    const QList<Caption> captions = inventoryOf(top);
    inventory += captions;
    for (const Caption &c : captions)
        nameFamily(c.font, c.where);
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    for (QWidget *w : qAsConst(widgets)) {
        w->ensurePolished();
        nameFamily(w->font(), w->objectName());
        const QStringList families = familiesInStyle(w->styleSheet());
        for (const QString &family : families)
            nameStyleFamily(family, w->objectName() + QStringLiteral(" (style)"));
    }
}

void TestFonts::initTestCase()
{
    window = std::make_unique<pelmora>(nullptr);
    // The secondary windows are the main window's children, under its style
    // sheet as in the program; the editor builds its form on first use.
    window->keyboardEditor->ensureBuilt();
    take(window.get());
    QVERIFY(window->findChildren<makeKeyboard *>().contains(window->keyboardEditor));
    QVERIFY(window->findChildren<instructions *>().size() == 1);
    QVERIFY(window->findChildren<selfExplore *>().size() == 1);
    QVERIFY(window->findChildren<aboutWindow *>().size() == 1);

    // The 34 colour dialogs, each with its set-up.
    for (int target = 1; target <= 34; ++target)
        take(&window->colorDialog(target));

    // A file dialog as the program's seam opens it over the window.
    bool fileDialogTaken = false;
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            const int before = inventory.size();
            take(dialog);
            // The dialog is gone once it is answered: its captions keep
            // their fonts and texts only.
            for (int i = before; i < inventory.size(); ++i)
                inventory[i].widget = nullptr;
            fileDialogTaken = true;
            dialog->reject();
        }
    });
    QtFileDialogs().openFileName(window.get(), QStringLiteral("Open Keyboard"),
                                 QStringLiteral("."), QStringLiteral("Text Files (*.txt)"));
    QVERIFY(fileDialogTaken);

    // The Pelmora row and its samples show the loaded layout's characters
    // (Chinese for the start layout), which the platform's fallback fonts
    // draw whatever family the row is set in: they are checked per layout.
    QSet<QWidget *> layoutText;
    for (int k = 0; k < 47; ++k)
        layoutText.insert(window->keyPelmoraLabels.at(k));
    for (QLabel *sample : qAsConst(window->pelmoraSampleLabels))
        layoutText.insert(sample);
    inventory.erase(std::remove_if(inventory.begin(), inventory.end(),
                                   [&](const Caption &c) { return layoutText.contains(c.widget); }),
                    inventory.end());
    QVERIFY(inventory.size() > 500);

    for (int page = 0; page < layoutcatalogue::LayoutCount; ++page) {
        if (page == layoutcatalogue::CustomPage)
            continue;
        window->recieveLayout(page);
        QList<Caption> &row = layoutRows[page];
        for (QWidget *w : qAsConst(layoutText)) {
            w->ensurePolished();
            Caption c;
            c.widget = w;
            c.where = w->objectName();
            c.font = w->font();
            c.text = plainTextOf(w);
            row.append(c);
            nameFamily(c.font, c.where);
        }
    }
}

void TestFonts::cleanupTestCase()
{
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

void TestFonts::pointSizesGiveTheFormsPixels_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("pixels");
    // At 96 dpi a point is 4/3 of a pixel, whatever the screen reports.
    QTest::newRow("dialog 8 pt") << "MS Shell Dlg 2" << 8.0 << 11;
    QTest::newRow("dialog 9 pt") << "MS Shell Dlg 2" << 9.0 << 12;
    QTest::newRow("Calibri 13 pt") << "Calibri" << 13.0 << 17;
    QTest::newRow("Calibri 20 pt") << "Calibri" << 20.0 << 27;
    QTest::newRow("symbols 18 pt") << "Wingdings 3" << 18.0 << 24;
}

void TestFonts::pointSizesGiveTheFormsPixels()
{
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(int, pixels);
    QFont font(family);
    font.setPointSizeF(points);
    QCOMPARE(QFontInfo(font).pixelSize(), pixels);
    // And so do the captions: a 9 pt push button of the main window.
    auto *button = window->findChild<QPushButton *>(QStringLiteral("pbForwardAll"));
    QVERIFY(button);
    QCOMPARE(QFontInfo(button->font()).pixelSize(), 24); // 18 pt
}

void TestFonts::theUsersFontDpiWins()
{
    const QByteArray before = qgetenv("QT_FONT_DPI");
    qputenv("QT_FONT_DPI", "120");
    assumeFormFontDpi();
    QCOMPARE(qgetenv("QT_FONT_DPI"), QByteArray("120"));
    qunsetenv("QT_FONT_DPI");
    assumeFormFontDpi();
    QCOMPARE(qgetenv("QT_FONT_DPI"), QByteArray("96"));
    qputenv("QT_FONT_DPI", before);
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

void TestFonts::everyNamedFamilyHasItsStandIn_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("where");
    QVERIFY(namedFamilies.size() > 30);
    for (const auto &named : namedFamilies)
        QTest::newRow(qPrintable(QLatin1Char('"') + named.first + QLatin1Char('"')))
            << named.first << named.second.where;
}

void TestFonts::everyNamedFamilyHasItsStandIn()
{
    QFETCH(QString, family);
    QFETCH(QString, where);
    // The database tries the names of a list in turn; the first one decides.
    const QStringList names = familyNames(family);
    QVERIFY2(!names.isEmpty(), qPrintable(where));
    const QString first = names.first();
    if (isGeneric(first))
        return;
    const QFont font = namedFamilies.at(family).font;
    const QString resolvedFamily = withoutFoundry(QRawFont::fromFont(font).familyName());
    QVERIFY2(!resolvedFamily.isEmpty(), qPrintable(where));
    // Installed: drawn in itself. Missing: drawn in the stand-in the table
    // gives it (the name as written, or without its blanks), never in
    // whatever the platform falls back on.
    QString expected;
    if (QFontDatabase().families().contains(first, Qt::CaseInsensitive))
        expected = first;
    if (expected.isEmpty())
        expected = fontStandInFor(family);
    if (expected.isEmpty())
        expected = fontStandInFor(first);
    QVERIFY2(!expected.isEmpty(),
             qPrintable(QStringLiteral("\"%1\" (named by %2) has no stand-in and comes out in %3")
                            .arg(family, where, resolvedFamily)));
    QVERIFY2(resolvedFamily.compare(expected, Qt::CaseInsensitive) == 0,
             qPrintable(QStringLiteral("\"%1\" (named by %2) comes out in %3, not in %4")
                            .arg(family, where, resolvedFamily, expected)));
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
    // The Latin letters, digits and signs come from the family's own font
    // (a fallback font would change the caption's width), and so does every
    // character of a symbol family (a fallback would show the letter, not the
    // symbol). Other scripts (the layouts' names in the editor) may come from
    // the font the platform falls back on for the script, but never as an
    // empty box.
    const bool symbols = standIn.startsWith(QLatin1String("Pelmora"), Qt::CaseInsensitive);
    QString missing;
    QString boxes;
    for (uint ch : characters.toUcs4()) {
        const QString one = QString::fromUcs4(&ch, 1);
        if (symbols || ch < 0x250) {
            if (!raw.supportsCharacter(ch))
                missing += one;
        } else if (!raw.supportsCharacter(ch) && !drawsWithGlyphs(font, one)) {
            boxes += one;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 lacks \"%2\" (first used by %3)")
                                               .arg(resolvedFamily, missing, where)));
    QVERIFY2(boxes.isEmpty(), qPrintable(QStringLiteral("no font draws \"%1\" (first used by %2)")
                                             .arg(boxes, where)));
}

void TestFonts::layoutsDrawEveryCharacter_data()
{
    QTest::addColumn<int>("page");
    for (const auto &row : layoutRows)
        QTest::newRow(layoutcatalogue::entry(row.first).lineOneName) << row.first;
    QCOMPARE(int(layoutRows.size()), layoutcatalogue::LayoutCount - 1);
}

void TestFonts::layoutsDrawEveryCharacter()
{
    // Each key of the Pelmora row, in the row's font or in the font the
    // platform falls back on for its script: no empty boxes.
    QFETCH(int, page);
    QStringList missing;
    int keys = 0;
    for (const Caption &c : layoutRows.at(page)) {
        if (drawnCharacters(c.text).isEmpty())
            continue;
        ++keys;
        if (!drawsWithGlyphs(c.font, c.text))
            missing << QStringLiteral("%1 \"%2\"").arg(c.where, c.text);
    }
    QVERIFY(keys >= 40);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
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
    // The button is drawn four times finer, so that the size a 96 dpi
    // screen gives the glyph (24 px) does not thin the outline away.
    if (b->text().size() == 1) {
        constexpr int fine = 4;
        QImage picture(b->size() * fine, QImage::Format_RGB32);
        picture.setDevicePixelRatio(fine);
        picture.fill(Qt::white);
        b->render(&picture);
        picture.setDevicePixelRatio(1);
        const QImage grabbed =
            shapeOf(picture, QRect(QPoint(0, 0), b->size() * fine).adjusted(3 * fine, 3 * fine,
                                                                              -3 * fine, -3 * fine));
        const double onButton = overlap(grabbed, expected);
        QVERIFY2(onButton > 0.85, qPrintable(QString::number(onButton)));
    }
}

void TestFonts::everyCaptionFitsItsRoom_data()
{
    QTest::addColumn<QWidget *>("top");
    QTest::newRow("main window") << static_cast<QWidget *>(window.get());
    QTest::newRow("start window") << static_cast<QWidget *>(window->openingWin);
    QTest::newRow("Select Keyboard") << static_cast<QWidget *>(window->keyboardEditor);
    QTest::newRow("instructions") << static_cast<QWidget *>(window->instructionsWin);
    QTest::newRow("self-exploration") << static_cast<QWidget *>(window->selfExploreWin);
    QTest::newRow("about") << static_cast<QWidget *>(window->aboutWin);
}

void TestFonts::everyCaptionFitsItsRoom()
{
    // Every caption of the window and of its panels and pages, hidden or not,
    // whole inside the room its widget gives it, in the family it resolves to
    // at 96 dpi. The room is the widget's contents less the style's frame and
    // padding, and for a check box or radio button less its indicator and the
    // gap after it.
    QFETCH(QWidget *, top);
    QVERIFY(top);
    // The information windows build their contents when first shown.
    if (top != window.get() && top->isHidden()) {
        top->show();
        top->hide();
    }
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    // The Pelmora row and its samples show the loaded layout's characters,
    // which the layouts' own test draws.
    QSet<QWidget *> layoutText;
    for (QLabel *key : qAsConst(window->keyPelmoraLabels))
        layoutText.insert(key);
    for (QLabel *sample : qAsConst(window->pelmoraSampleLabels))
        layoutText.insert(sample);
    QStringList cut;
    QMap<QString, Fit> listed; // the table's captions of this window, as measured
    int measured = 0;
    for (QWidget *w : qAsConst(widgets)) {
        if (w->window() != top || layoutText.contains(w)
            || (!qobject_cast<QLabel *>(w) && !qobject_cast<QPushButton *>(w)
                && !qobject_cast<QCheckBox *>(w) && !qobject_cast<QRadioButton *>(w)))
            continue;
        w->ensurePolished();
        const QString text = plainTextOf(w);
        if (text.trimmed().isEmpty())
            continue;
        ++measured;
        const Fit fit = fitOf(w);
        const QString where = top->objectName() + QLatin1Char('/') + w->objectName();
        if (shortRoomOf(where)) {
            listed.insert(where, fit);
            continue;
        }
        if (fit.need <= fit.room)
            continue;
        cut << QStringLiteral("%1 \"%2\" (%3 %4 pt): %5 px %6 in %7")
                   .arg(where,
                        QString(text).left(60).replace(QLatin1Char('\n'), QLatin1String("\\n")),
                        QFontInfo(w->font()).family())
                   .arg(w->font().pointSizeF())
                   .arg(fit.need)
                   .arg(QLatin1String(fit.side))
                   .arg(fit.room);
    }
    QVERIFY(measured > 0);
    // The captions the forms cut are there, and cut by as much as the table
    // says.
    for (const ShortRoom &row : kRoomShort) {
        const QString where = QLatin1String(row.where);
        if (!where.startsWith(top->objectName() + QLatin1Char('/')))
            continue;
        if (!listed.contains(where)) {
            cut << QStringLiteral("%1 is in the table but has no caption here").arg(where);
            continue;
        }
        const Fit fit = listed.value(where);
        if (fit.need != row.need || fit.room != row.room)
            cut << QStringLiteral("%1: %2 px %3 in %4, where the table says %5 in %6")
                       .arg(where)
                       .arg(fit.need)
                       .arg(QLatin1String(fit.side))
                       .arg(fit.room)
                       .arg(row.need)
                       .arg(row.room);
    }
    // One line each: a failure message of its own would be cut short.
    for (const QString &line : qAsConst(cut))
        qInfo().noquote() << line;
    QVERIFY2(cut.isEmpty(),
             qPrintable(QStringLiteral("%1 captions cut, or cut otherwise than the table says")
                            .arg(cut.size())));
}

namespace {

// The warnings Qt prints while a test draws, kept instead of printed.
QStringList *heardWarnings = nullptr;

void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (heardWarnings && type == QtWarningMsg)
        heardWarnings->append(message);
}

} // namespace

void TestFonts::devanagariIsShapedWithItsOwnTables_data()
{
    QTest::addColumn<bool>("editor");
    QTest::newRow("Select Keyboard's Devanagari page") << true;
    QTest::newRow("Pelmora row with the Devanagari layout") << false;
}

void TestFonts::devanagariIsShapedWithItsOwnTables()
{
    // Devanagari is shaped (its conjuncts joined, its vowel signs placed) by
    // the tables of a font made for it; a run shaped with a font without them
    // comes out unjoined, and Qt says so on the terminal. Drawn, the layout's
    // page in the editor and the Pelmora row loaded with it print nothing.
    QFETCH(bool, editor);
    const int page = layoutcatalogue::pageOfLineOneName(QStringLiteral("Devanagari"));
    QVERIFY(page >= 0);
    QList<QWidget *> drawnWidgets;
    if (editor) {
        makeKeyboard *keyboards = window->keyboardEditor;
        keyboards->ui->tabWidget->setCurrentIndex(page);
        drawnWidgets << keyboards;
    } else {
        window->recieveLayout(page);
        for (QLabel *label : qAsConst(window->keyPelmoraLabels))
            drawnWidgets << label;
        for (QLabel *sample : qAsConst(window->pelmoraSampleLabels))
            drawnWidgets << sample;
    }
    // The Devanagari texts are there to draw.
    int devanagari = 0;
    for (QWidget *top : qAsConst(drawnWidgets)) {
        QList<QWidget *> all = top->findChildren<QWidget *>();
        all.prepend(top);
        for (QWidget *w : qAsConst(all)) {
            const QVector<uint> text = plainTextOf(w).toUcs4();
            devanagari += std::count_if(text.begin(), text.end(), [](uint ch) {
                return QChar::script(ch) == QChar::Script_Devanagari;
            });
        }
    }
    QVERIFY(devanagari >= 40);

    // Qt says it once per font and script, when it first loads the font for
    // the script: a font registered and removed again empties the caches of
    // loaded fonts, so the texts are drawn as on the first time.
    const int again = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/PelmoraSigns.ttf"));
    QVERIFY(again >= 0);
    QVERIFY(QFontDatabase::removeApplicationFont(again));

    QStringList warnings;
    heardWarnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    for (QWidget *w : qAsConst(drawnWidgets)) {
        QImage picture(w->size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        w->render(&picture);
    }
    qInstallMessageHandler(previous);
    heardWarnings = nullptr;
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

// Every window's set-up installs the fonts and the platform style again:
// neither is redone (a new application style would polish every widget anew).
void TestFonts::installingAgainChangesNothing()
{
    const QString before = fontStandInFor(QStringLiteral("Wingdings 3"));
    const int families = QFontDatabase().families().size();
    const QStyle *style = QApplication::style();
    installPelmoraFonts();
    installPlatformStyle();
    QCOMPARE(fontStandInFor(QStringLiteral("Wingdings 3")), before);
    QCOMPARE(QFontDatabase().families().size(), families);
    QCOMPARE(QApplication::style(), style);
}

// A copy that cannot be made leaves its family drawn by the next stand-in,
// wider or taller than the rooms: that is a fault here, not a fallback.
void TestFonts::everyFontCopyIsMade()
{
    installLayoutFontCopies();
    const QStringList failures = fontCopyFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

namespace {

// The script tags a GSUB table lists.
QList<QByteArray> gsubScripts(const QByteArray &gsub)
{
    QList<QByteArray> tags;
    if (gsub.size() < 10)
        return tags;
    const auto u16 = [&](int at) { return (uchar(gsub[at]) << 8) | uchar(gsub[at + 1]); };
    const int list = u16(4);
    for (int i = 0; i < u16(list) && list + 8 + 6 * i <= gsub.size(); ++i)
        tags << gsub.mid(list + 2 + 6 * i, 4);
    return tags;
}

} // namespace

void TestFonts::copiesSetTheirLettersAndLines_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<qreal>("spacing");
    QTest::addColumn<bool>("trueType");
    // In thousandths of the em; all zero: those of the file.
    QTest::addColumn<int>("ascent");
    QTest::addColumn<int>("descent");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QByteArray>("script");
    const QString urw = QStringLiteral("/usr/share/fonts/opentype/urw-base35/");
    QTest::newRow("Tahoma") << "/usr/share/wine/fonts/tahoma.ttf"
                            << "Tahoma" << false << false << 0.95 << true << 0 << 0 << 0
                            << QByteArray();
    QTest::newRow("Tahoma bold") << "/usr/share/wine/fonts/tahomabd.ttf"
                                 << "Tahoma" << true << false << 0.89 << true << 0 << 0 << 0
                                 << QByteArray();
    QTest::newRow("P052 Narrow") << urw + "P052-Italic.otf"
                                 << "P052 Narrow" << false << true << 0.92 << false << 0 << 0
                                 << 0 << QByteArray();
    QTest::newRow("Z003 Narrow") << urw + "Z003-MediumItalic.otf"
                                 << "Z003 Narrow" << false << true << 0.92 << false << 0 << 0
                                 << 0 << QByteArray();
    // Times New Roman's lines.
    QTest::newRow("Nimbus Roman Tight") << urw + "NimbusRoman-Italic.otf"
                                        << "Nimbus Roman Tight" << false << true << 1.0 << false
                                        << 891 << 216 << 42 << QByteArray();
    QTest::newRow("Carlito") << "/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf"
                             << "Carlito" << false << false << 1.0 << true << 0 << 0 << 0
                             << QByteArray("dev2");
}

void TestFonts::copiesSetTheirLettersAndLines()
{
    // The face a caption in the family is drawn with against the installed
    // file, both unhinted at one pixel a font unit: each letter's advance is
    // the spacing times its own; a TrueType letter's ink moves left by half
    // the room taken, so it keeps its place between its neighbours (a CFF
    // letter's ink keeps its place from the left); the lines are the table's.
    QFETCH(QString, file);
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(qreal, spacing);
    QFETCH(bool, trueType);
    QFETCH(int, ascent);
    QFETCH(int, descent);
    QFETCH(int, gap);
    QFETCH(QByteArray, script);
    QFile original(file);
    if (!original.open(QIODevice::ReadOnly))
        QSKIP("the font is not installed here; its family takes the next stand-in");
    installLayoutFontCopies();
    QRawFont installed(original.readAll(), 12, QFont::PreferNoHinting);
    QVERIFY(installed.isValid());
    const qreal em = installed.unitsPerEm();
    installed.setPixelSize(em);

    QFont font(family);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(100);
    QRawFont drawn = QRawFont::fromFont(font);
    QVERIFY(drawn.isValid());
    QCOMPARE(withoutFoundry(drawn.familyName()), family);
    QCOMPARE(drawn.unitsPerEm(), em);
    drawn.setPixelSize(em);
    // The copy, not the file: it is the file with the changes.
    QVERIFY(drawn.fontTable("hmtx") != installed.fontTable("hmtx") || spacing == 1.0);

    const QString sample = QStringLiteral("Shrink to Fit Ruduzor: #65307f Options Wg");
    const QVector<quint32> before = installed.glyphIndexesForString(sample);
    const QVector<quint32> after = drawn.glyphIndexesForString(sample);
    QCOMPARE(after, before);
    const auto flags =
        QRawFont::LayoutFlags(QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics);
    const QVector<QPointF> wide = installed.advancesForGlyphIndexes(before, flags);
    const QVector<QPointF> tight = drawn.advancesForGlyphIndexes(after, flags);
    for (int i = 0; i < before.size(); ++i) {
        const QString glyph = QStringLiteral("'%1'").arg(sample.at(i));
        const qreal advance = qRound(wide.at(i).x() * spacing);
        QVERIFY2(qAbs(tight.at(i).x() - advance) <= 1,
                 qPrintable(glyph + QStringLiteral(" advances %1, not %2")
                                        .arg(tight.at(i).x())
                                        .arg(advance)));
        const QRectF ink = installed.boundingRect(before.at(i));
        if (ink.isEmpty())
            continue;
        const qreal moved = trueType ? qFloor((wide.at(i).x() - advance) / 2) : 0;
        const qreal left = drawn.boundingRect(after.at(i)).left();
        QVERIFY2(qAbs(left - (ink.left() - moved)) <= 1,
                 qPrintable(glyph + QStringLiteral(" ink starts at %1, not %2")
                                        .arg(left)
                                        .arg(ink.left() - moved)));
    }

    const auto thousandths = [em](int value) { return qRound(em * value / 1000.0); };
    QCOMPARE(qRound(drawn.ascent()), ascent ? thousandths(ascent) : qRound(installed.ascent()));
    QCOMPARE(qRound(drawn.descent()), descent ? thousandths(descent) : qRound(installed.descent()));
    QCOMPARE(qRound(drawn.leading()), ascent ? thousandths(gap) : qRound(installed.leading()));
    if (!script.isEmpty())
        QVERIFY(gsubScripts(drawn.fontTable("GSUB")).contains(script));
}

namespace {

// The pixels of a text drawn black on white that come out darker than mid
// grey: the ink a reader sees as the letters' weight.
int darkPixels(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 2 * metrics.height(), 2 * metrics.height(),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(image.rect(), Qt::AlignCenter, text);
    p.end();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(line[x]) < 128;
    }
    return dark;
}

} // namespace

void TestFonts::boldDialogTextIsBold_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("text");
    // Wine's Tahoma bold holds the regular letters, and the program has the
    // font engine embolden them: were the package to bring real bold letters,
    // they would be emboldened twice, and the copy's change would have to go.
    QFile regularFile(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    QFile boldFile(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf"));
    if (regularFile.open(QIODevice::ReadOnly) && boldFile.open(QIODevice::ReadOnly)) {
        QRawFont regular(regularFile.readAll(), 12, QFont::PreferNoHinting);
        QRawFont bold(boldFile.readAll(), 12, QFont::PreferNoHinting);
        QVERIFY(regular.isValid() && bold.isValid());
        regular.setPixelSize(regular.unitsPerEm());
        bold.setPixelSize(bold.unitsPerEm());
        const QString letters = QStringLiteral("Wallpaper Hinted Boxs");
        const QVector<quint32> plainGlyphs = regular.glyphIndexesForString(letters);
        const QVector<quint32> boldGlyphs = bold.glyphIndexesForString(letters);
        for (int i = 0; i < letters.size(); ++i)
            QVERIFY2(bold.pathForGlyph(boldGlyphs.at(i)) == regular.pathForGlyph(plainGlyphs.at(i)),
                     qPrintable(QStringLiteral("'%1' of the bold file is not the regular letter")
                                    .arg(letters.at(i))));
    }

    // Every bold run of the forms and help documents drawn in the dialog
    // font's stand-in, whatever family it names.
    const QString dialog = fontStandInFor(QStringLiteral("MS Shell Dlg 2"));
    // The information windows build their help documents when first shown.
    QList<Caption> runs = inventory;
    for (QWidget *top : {static_cast<QWidget *>(window->instructionsWin),
                         static_cast<QWidget *>(window->selfExploreWin),
                         static_cast<QWidget *>(window->aboutWin)}) {
        if (top->isHidden()) {
            top->show();
            top->hide();
        }
        runs += inventoryOf(top);
    }
    int labels = 0;
    int documents = 0;
    for (const Caption &c : qAsConst(runs)) {
        if (c.font.weight() < QFont::Bold || drawnCharacters(c.text).isEmpty()
            || QFontInfo(c.font).family() != dialog)
            continue;
        ++(qobject_cast<QTextEdit *>(c.widget) ? documents : labels);
        const QString text = c.text.simplified().left(40);
        QTest::newRow(qPrintable(QStringLiteral("%1 \"%2\"").arg(c.where, text)))
            << c.font << text;
    }
    // The panels' bold titles and headings (the Wallpaper panel's among
    // them: 40 runs), and the headings of the help pages (33).
    QVERIFY(labels >= 30);
    QVERIFY(documents >= 30);
}

void TestFonts::boldDialogTextIsBold()
{
    // A bold run is drawn heavier than the same text in the regular face of
    // its size. With the bold file's regular letters set at the bold's wider
    // advances, the dark pixels of the 73 runs came out between 0.81 and
    // 1.13 times the regular's (the letters only stand at other fractions of
    // a pixel); emboldened, between 1.34 and 1.83. A quarter more lies
    // between the two with room on either side.
    QFETCH(QFont, font);
    QFETCH(QString, text);
    QFont regular = font;
    regular.setWeight(QFont::Normal);
    const int bold = darkPixels(font, text);
    const int plain = darkPixels(regular, text);
    QVERIFY(plain > 0);
    QVERIFY2(bold >= 1.25 * plain,
             qPrintable(QStringLiteral("%1 dark pixels in bold, %2 in regular (%3 px)")
                            .arg(bold)
                            .arg(plain)
                            .arg(QFontInfo(font).pixelSize())));
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
