// The keyboard and paint theme files: saving the look, opening a file, and
// putting what was read back on the screen (loadKeyboard, loadPaint1).
//
// The formats and their checks live in logic/themefiles. Here each file has
// one table from line to member, used by both save and open, so a line is
// always read back into the member it was written from.

#include "pelmora.h"

#include "filechooser.h"
#include "forms/formkit.h"
#include "forms/ui_pelmora.h"
#include "keylooks.h"
#include "logic/charmap.h"
#include "logic/names.h"
#include "logic/filebytes.h"
#include "logic/settingsfile.h"
#include "logic/themefiles.h"
#include "restyle.h"

#include <QVector>

#include <cstddef>

namespace {

using themefiles::Kind;

const QString themeFilter = QStringLiteral("Text Files (*.txt)");
// What a name typed without a suffix is saved with, so the Open dialogs,
// which list the filter's files, show the theme.
const QString themeSuffix = QStringLiteral("txt");

// The members of the keyboard theme file, index line - 1. Lines 51 and 53
// both hold the upper-bank colour; reading line 53 last leaves its text.
QVector<QString *> keyboardThemeFields(pelmora &w)
{
    QString *const g = w.gradientSettingTexts;
    return {
        &w.keyboardThemeKind, &w.layoutKind,
        // 3-20: background colours at stop 0 and at the stop, per target
        &w.keyGradient.background.gradientColor, &w.keyGradient.background.color,
        &w.keypressGradient.background.gradientColor, &w.keypressGradient.background.color,
        &w.mouseoverGradient.background.gradientColor, &w.mouseoverGradient.background.color,
        &w.highlightGradient.background.gradientColor, &w.highlightGradient.background.color,
        &w.finishedGradient.background.gradientColor, &w.finishedGradient.background.color,
        &w.lineBarHorizontal.gradientColor, &w.lineBarHorizontal.color,
        &w.wallpaperGradient.background.gradientColor, &w.wallpaperGradient.background.color,
        &w.paintGradient.background.gradientColor, &w.paintGradient.background.color,
        &w.gamePlayGradient.background.gradientColor, &w.gamePlayGradient.background.color,
        // 21-32: border colours, then border colours at stop 0
        &w.keyGradient.border.color, &w.keypressGradient.border.color,
        &w.mouseoverGradient.border.color, &w.highlightGradient.border.color,
        &w.paintGradient.border.color, &w.gamePlayGradient.border.color,
        &w.keyGradient.border.gradientColor, &w.keypressGradient.border.gradientColor,
        &w.mouseoverGradient.border.gradientColor, &w.highlightGradient.border.gradientColor,
        &w.paintGradient.border.gradientColor, &w.gamePlayGradient.border.gradientColor,
        // 33-41: gradient stops
        &w.keyGradient.stop, &w.keypressGradient.stop, &w.mouseoverGradient.stop,
        &w.highlightGradient.stop, &w.finishedGradient.stop, &w.lineBarGradient.stop,
        &w.wallpaperGradient.stop, &w.paintGradient.stop, &w.gamePlayGradient.stop,
        // 42-46: background fragments
        &w.keyGradient.background.css, &w.keypressGradient.background.css,
        &w.mouseoverGradient.background.css, &w.highlightGradient.background.css,
        &w.finishedGradient.background.css,
        // 47-50: border widths
        &w.keyGradient.borderWidth, &w.keypressGradient.borderWidth,
        &w.mouseoverGradient.borderWidth, &w.paintGradient.borderWidth,
        // 51-60: text colours
        &w.upperColorCss, &w.lowerColorCss, &w.upperColorCss, &w.keypressUpperColorCss,
        &w.keypressLowerColorCss, &w.mouseoverUpperColorCss, &w.mouseoverLowerColorCss,
        &w.finishedColorCss, &w.lowerHighlightColorCss, &w.upperHighlightColorCss,
        // 61-66: border fragments, the wallpaper's background
        &w.keyGradient.border.css, &w.keypressGradient.border.css,
        &w.mouseoverGradient.border.css, &w.highlightGradient.border.css,
        &w.wallpaperGradient.border.css, &w.wallpaperGradient.background.css,
        // 67-82: border kinds, background kinds, background and border stop
        // positions of the key, keypress, mouseover and highlight targets
        &g[0], &g[1], &g[2], &g[3], &g[5], &g[6], &g[7], &g[8],
        &g[10], &g[11], &g[12], &g[13], &g[15], &g[16], &g[17], &g[18],
        // 83-108: colour names
        &w.keyGradient.background.colorName, &w.keyGradient.background.gradientColorName,
        &w.keyGradient.border.colorName, &w.keyGradient.border.gradientColorName,
        &w.keypressGradient.background.colorName, &w.keypressGradient.background.gradientColorName,
        &w.keypressGradient.border.colorName, &w.keypressGradient.border.gradientColorName,
        &w.mouseoverGradient.background.colorName,
        &w.mouseoverGradient.background.gradientColorName,
        &w.mouseoverGradient.border.colorName, &w.mouseoverGradient.border.gradientColorName,
        &w.highlightGradient.background.colorName,
        &w.highlightGradient.background.gradientColorName,
        &w.highlightGradient.border.colorName, &w.highlightGradient.border.gradientColorName,
        &w.finishedGradient.background.colorName, &w.finishedGradient.background.gradientColorName,
        &w.wallpaperGradient.border.colorName, &w.wallpaperGradient.border.gradientColorName,
        &w.lineBarHorizontal.colorName, &w.lineBarHorizontal.gradientColorName,
        &w.lineBarVertical.colorName, &w.lineBarVertical.gradientColorName,
        &w.wallpaperGradient.background.colorName,
        &w.wallpaperGradient.background.gradientColorName,
        // 109-110: spare colours
        &w.spareThemeColors[0], &w.spareThemeColors[1],
        // 111-118: colour names of the paint and Game Play targets
        &w.paintGradient.background.colorName, &w.paintGradient.background.gradientColorName,
        &w.paintGradient.border.colorName, &w.paintGradient.border.gradientColorName,
        &w.gamePlayGradient.background.colorName, &w.gamePlayGradient.background.gradientColorName,
        &w.gamePlayGradient.border.colorName, &w.gamePlayGradient.border.gradientColorName,
        // 119-121: the Game Play fields
        &w.targetColorCss, &w.gamePlayGradient.border.css, &w.gamePlayGradient.background.css,
        // 122-127: fonts
        &w.lowercaseFontCss, &w.uppercaseFontCss, &w.lowercaseFontName,
        &w.uppercaseFontName, &w.pelmoraFontName, &w.pelmoraFontCss,
        // 128-133: the Pelmora row and the entry field
        &w.pelmoraColorCss, &w.pelmoraKeypressColorCss, &w.pelmoraMouseoverColorCss,
        &w.pelmoraHighlightColorCss, &w.entryColorCss, &w.pelmoraFontSizeCss,
    };
}

// The members of the paint theme file, index line - 1; the paint switches'
// lines go through `switches`. Lines 212 and 280 both hold the Pelmora paint
// switch, lines 223 and 224 the upper-bank colour.
QVector<QString *> paintThemeFields(pelmora &w, PaintFlagTexts &switches)
{
    QVector<QString *> fields;
    fields.reserve(283);
    fields << &w.paintThemeKind << &w.layoutKind;
    for (QString &text : w.characterPaintTexts) // 3-103
        fields << &text;
    for (QString &background : w.keyPaintBackgrounds) // 104-157
        fields << &background;
    for (QString &border : w.keyPaintBorders) // 158-211
        fields << &border;
    QString *const flags = switches.data();
    QString *const g = w.gradientSettingTexts;
    fields << &flags[0] << &flags[2] << &flags[3] << &flags[1] << &flags[4] // 212-216
           << &g[4] << &g[9] << &w.keyGradient.borderWidth << &w.paintGradientColorChosenText
           << &g[14] << &g[19] // 217-222
           << &w.upperColorCss << &w.upperColorCss << &w.lowerColorCss
           << &w.paintGradient.borderWidth << &w.underScorePaintTexts[0]
           << &w.underScorePaintTexts[1] // 223-228
           << &w.lowercaseFontCss << &w.uppercaseFontCss << &w.lowercaseFontName
           << &w.uppercaseFontName; // 229-232
    for (int k = 0; k < 47; ++k) // 233-279
        fields << &w.pelmoraPaintTexts[k];
    fields << &flags[0] << &w.pelmoraFontName << &w.pelmoraFontCss
           << &w.pelmoraFontSizeCss; // 280-283
    return fields;
}

// A gradient kind (0 solid .. 5) or stop position (0 .. 10) as its text; a
// value outside the range leaves the text it had.
void convertSetting(QString &text, int value, int maximum)
{
    if (value >= 0 && value <= maximum)
        text = QString::number(value);
}

// The value a kind or stop text stands for; any other text leaves the value.
void settingFromText(int &value, const QString &text, int maximum)
{
    for (int v = 0; v <= maximum; ++v) {
        if (text == QString::number(v)) {
            value = v;
            return;
        }
    }
}

// Where the themes keep the gradient kinds (0..5) and stop positions
// (0..10) among the file's gradient setting texts.
enum class Side { Background, Border };
enum class Setting { Kind, StopPosition };

struct GradientSetting
{
    int target;
    Side side;
    Setting setting;
    int element;
};

constexpr GradientSetting kKeyboardGradientSettings[] = {
    {1, Side::Border, Setting::Kind, 0},
    {2, Side::Border, Setting::Kind, 1},
    {3, Side::Border, Setting::Kind, 2},
    {4, Side::Border, Setting::Kind, 3},
    {1, Side::Background, Setting::Kind, 5},
    {2, Side::Background, Setting::Kind, 6},
    {3, Side::Background, Setting::Kind, 7},
    {4, Side::Background, Setting::Kind, 8},
    {1, Side::Background, Setting::StopPosition, 10},
    {2, Side::Background, Setting::StopPosition, 11},
    {3, Side::Background, Setting::StopPosition, 12},
    {4, Side::Background, Setting::StopPosition, 13},
    {1, Side::Border, Setting::StopPosition, 15},
    {2, Side::Border, Setting::StopPosition, 16},
    {3, Side::Border, Setting::StopPosition, 17},
    {4, Side::Border, Setting::StopPosition, 18},
};

constexpr GradientSetting kPaintGradientSettings[] = {
    {8, Side::Border, Setting::Kind, 4},
    {8, Side::Background, Setting::Kind, 9},
    {8, Side::Background, Setting::StopPosition, 14},
    {8, Side::Border, Setting::StopPosition, 19},
};

int &settingValue(pelmora &w, const GradientSetting &setting)
{
    GradientTarget &target = w.gradientTarget(setting.target);
    GradientSide &side = setting.side == Side::Border ? target.border : target.background;
    return setting.setting == Setting::Kind ? side.kind : side.stopPosition;
}

int settingMaximum(const GradientSetting &setting)
{
    return setting.setting == Setting::Kind ? 5 : 10;
}

template<std::size_t N>
void gradientSettingsToTexts(pelmora &w, const GradientSetting (&settings)[N])
{
    for (const GradientSetting &setting : settings)
        convertSetting(w.gradientSettingTexts[setting.element], settingValue(w, setting),
                       settingMaximum(setting));
}

template<std::size_t N>
void gradientSettingsFromTexts(pelmora &w, const GradientSetting (&settings)[N])
{
    for (const GradientSetting &setting : settings)
        settingFromText(settingValue(w, setting), w.gradientSettingTexts[setting.element],
                        settingMaximum(setting));
}

// The name a theme is shown under: the file name without a final ".txt"
// (any case), as plain text. Another ending stays, so a name is never cut
// inside a character.
QString themeBaseName(const QString &path)
{
    QString name = path.section(QLatin1Char('/'), -1, -1);
    if (name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        name.chop(4);
    return names::plainName(name);
}

struct ThemeLabels
{
    QLabel *name;
    QLabel *caption;
    QLabel *note;
    QLabel *otherName;
    QLabel *otherCaption;
    QLabel *otherNote;
    QString notThisTheme;
};

ThemeLabels themeLabels(pelmora &w, Kind kind)
{
    Ui_pelmora *ui = w.ui;
    if (kind == Kind::Keyboard)
        return {ui->keyboardTheme, ui->keyboardTheme_2, ui->keyboardTheme_3, ui->paintTheme,
                ui->paintTheme_2, ui->paintTheme_3, QStringLiteral("This is not a Keyboard theme")};
    return {ui->paintTheme, ui->paintTheme_2, ui->paintTheme_3, ui->keyboardTheme,
            ui->keyboardTheme_2, ui->keyboardTheme_3, QStringLiteral("This is not a Paint theme")};
}

// What the note says when a theme applies without some of its lines.
QString notAppliedNote(int lines)
{
    return lines == 1 ? QStringLiteral("1 line of this theme was not applied.")
                      : QStringLiteral("%1 lines of this theme were not applied.").arg(lines);
}

// Asks for a theme file and reads it into `fields`, the members of its
// lines. True when the file was read and its look is to be applied. A file
// that does not open or is not a theme of this kind changes nothing, the
// names shown included, and says so in the note.
bool openThemeFile(pelmora &w, Kind kind, const QVector<QString *> &fields)
{
    const ThemeLabels labels = themeLabels(w, kind);
    // Names read from a file are shown as they are, never as markup.
    for (QLabel *label : {labels.name, labels.otherName, labels.note})
        label->setTextFormat(Qt::PlainText);

    // A file that does not open or is not a theme of this kind: the note is
    // the whole reason.
    FileKind<themefiles::ReadResult> theme;
    theme.question = {kind == Kind::Keyboard ? QStringLiteral("Open Keyboard Theme")
                                             : QStringLiteral("Open Paint Theme"),
                      QStringLiteral("."), themeFilter};
    theme.readChecked = [kind, &labels](const QString &file) {
        using Result = Checked<themefiles::ReadResult>;
        const Checked<QByteArray> bytes = filebytes::read(file, settingsfile::maxFileBytes);
        if (!bytes)
            return Result::refused(filebytes::couldNotOpen(bytes.whyNot()));
        themefiles::ReadResult read = themefiles::readTheme(kind, *bytes);
        if (read.verdict == themefiles::Verdict::NotThisTheme)
            return Result::refused(labels.notThisTheme);
        if (read.verdict != themefiles::Verdict::Read)
            return Result::refused(QStringLiteral("This is not a Ru Zozidaz Theme."));
        return Result(std::move(read));
    };
    const Picked<themefiles::ReadResult> picked = pickFile(w.dialogs(), &w, labels.note, theme);
    // A cancel goes back to the name of the theme last opened, and its note goes.
    if (picked.cancelled()) {
        w.themeFileName = w.lastThemeFileName;
        labels.name->setText(w.themeFileName);
        formkit::clearNote(labels.note);
        return false;
    }
    if (picked.refused())
        return false;
    const themefiles::ReadResult &read = *picked.checked;

    const QString name = themeBaseName(picked.file);
    w.themeFileName = name;
    w.lastThemeFileName = name;
    labels.name->setText(name);
    // The header lines are compared, never stored; a line that is missing or
    // failed its check keeps the member's value, and the note counts it.
    int notApplied = 0;
    for (int line = 3; line <= fields.size(); ++line) {
        if (const std::optional<QString> &text = read.lines[size_t(line - 1)])
            *fields[line - 1] = *text;
        else
            ++notApplied;
    }
    if (notApplied > 0)
        formkit::showNote(labels.note, notAppliedNote(notApplied));
    else
        formkit::clearNote(labels.note);
    labels.name->show();
    labels.caption->show();
    labels.otherName->hide();
    labels.otherCaption->hide();
    formkit::clearNote(labels.otherNote);
    labels.otherName->clear();
    return true;
}

// Writes the theme from `fields`, the members of its lines, or leaves the
// old file whole and says why in the note.
void saveThemeFile(pelmora &w, Kind kind, const QString &path, const QVector<QString *> &fields)
{
    if (path.isEmpty())
        return;
    QStringList values;
    values.reserve(fields.size());
    for (const QString *field : fields)
        values << *field;
    QLabel *note = themeLabels(w, kind).note;
    note->setTextFormat(Qt::PlainText);
    const Checked<> written = filebytes::write(path, themefiles::writeTheme(kind, values));
    if (written)
        formkit::clearNote(note);
    else
        formkit::showNote(note, filebytes::couldNotSave(written.whyNot()));
}

void refreshFontNames(pelmora &w)
{
    w.lowercaseFontName = w.ui->fontComboBoxLowercase->currentText();
    w.uppercaseFontName = w.ui->fontComboBoxUppercase->currentText();
    w.pelmoraFontName = w.ui->fontComboBoxPelmora->currentText();
}

// Redraws the done marks of a pass in progress, then the gold highlight.
void redrawPassAndHighlight(pelmora &w)
{
    if (w.game.correctCount != 0) {
        if (w.ui->rbForward_2->isChecked())
            w.forwardIsKeyPressed_CSS();
        if (w.ui->rbReverse_2->isChecked())
            w.reverseIsKeyPressed_CSS();
    }
    if (w.goldHighlightOn)
        w.goldHighOn();
}

void setFontBoxes(pelmora &w)
{
    w.ui->fontComboBoxLowercase->setCurrentFont(QFont(w.lowercaseFontName));
    w.ui->fontComboBoxUppercase->setCurrentFont(QFont(w.uppercaseFontName));
    w.ui->fontComboBoxPelmora->setCurrentFont(QFont(w.pelmoraFontName));
}

} // namespace

// --- Keyboard theme ---------------------------------------------------------------

void pelmora::saveKeyboard_Function()
{
    const QString path = dialogs().saveFileNameWithSuffix(
        this, QStringLiteral("Save Keyboard"), QStringLiteral("./Keyboard Theme.txt"), themeFilter,
        themeSuffix);
    gradientSettingsToTexts(*this, kKeyboardGradientSettings);
    refreshFontNames(*this);
    saveThemeFile(*this, Kind::Keyboard, path, keyboardThemeFields(*this));
}

void pelmora::openKeyboard_Function()
{
    if (openThemeFile(*this, Kind::Keyboard, keyboardThemeFields(*this)))
        loadKeyboard();
}

void pelmora::loadKeyboard()
{
    // Its steps restyle the keys several times: each widget takes its last
    // sheet once.
    RestyleBatch batch;
    // The theme files carry no shadow settings: every drop shadow goes off.
    shadowThClear();

    gradientSettingsFromTexts(*this, kKeyboardGradientSettings);

    restyle(ui->wallpaper,
            keylooks::wallpaper(wallpaperGradient.background.css, wallpaperGradient.border.css));

    // A slider that moves has its builder rebuild the target's fragment.
    const std::pair<int, int> sliders[] = {
        {1, keyGradient.background.kind},       {2, keypressGradient.background.kind},
        {3, mouseoverGradient.background.kind}, {4, highlightGradient.background.kind},
        {7, wallpaperGradient.background.kind}, {8, paintGradient.background.kind},
        {27, gamePlayGradient.background.kind}};
    for (const auto &slider : sliders)
        ui->hoSlider[slider.first]->setValue(slider.second);
    const std::pair<int, int> stops[] = {{1, keyGradient.background.stopPosition},
                                         {2, keypressGradient.background.stopPosition},
                                         {3, mouseoverGradient.background.stopPosition},
                                         {4, highlightGradient.background.stopPosition},
                                         {7, wallpaperGradient.background.stopPosition},
                                         {8, paintGradient.background.stopPosition},
                                         {27, gamePlayGradient.background.stopPosition}};
    for (const auto &stop : stops)
        ui->slider[stop.first]->setValue(stop.second);

    // Keys and Alphabet Bar in the plain look, the Pelmora labels of the 47
    // character keys.
    restyleKeyboardPlain(47);

    using keylooks::face;
    using keylooks::Ground;
    using keylooks::sampleLetter;
    // The samples of the option panels.
    restyle(ui->demoLetter1Bg,
            face(demoKeyShapeCss, keyGradient.background.css, keyGradient.border.css));
    restyleSamples(SampleRow::Keys,
                   face(keyShapeCss, keyGradient.background.css, keyGradient.border.css));
    restyle(ui->demoLetter1_Uppercase,
            sampleLetter(upperColorCss, upperPreviewFontSizeCss, uppercaseFontCss));
    restyleSamples(SampleRow::Upper, upperColorCss);
    restyle(ui->demoLetter1_Lowercase,
            sampleLetter(lowerColorCss, lowerPreviewFontSizeCss, lowercaseFontCss));
    restyleSamples(SampleRow::Lower, lowerColorCss);
    restyle(ui->demoLetter1_Pelmora,
            sampleLetter(pelmoraColorCss, upperPreviewFontSizeCss, pelmoraFontCss));
    restylePelmoraPreviews();
    restyle(ui->demoLetter4Pelm,
            sampleLetter(pelmoraColorCss, upperPreviewFontSizeCss, pelmoraFontCss));
    restyleSamples(SampleRow::Pelmora, pelmoraColorCss);
    restyle(ui->demoLetterCenterBG,
            face(demoKeyShapeCss, keypressGradient.background.css, keypressGradient.border.css));
    restyle(ui->demoLetter3, sampleLetter(keypressLowerColorCss, upperPreviewFontSizeCss,
                                          lowercaseFontCss, Ground::Clear));
    restyle(ui->demoLetter1, sampleLetter(keypressUpperColorCss, upperPreviewFontSizeCss,
                                          uppercaseFontCss, Ground::Clear));
    restyle(ui->demoLetterRightBg,
            face(demoKeyShapeCss, mouseoverGradient.background.css, mouseoverGradient.border.css));
    restyle(ui->demoLetter1_3, sampleLetter(mouseoverUpperColorCss, upperPreviewFontSizeCss,
                                            uppercaseFontCss, Ground::Clear));
    restyle(ui->demoLetter3_3, sampleLetter(mouseoverLowerColorCss, lowerPreviewFontSizeCss,
                                            lowercaseFontCss, Ground::Clear));
    set_dem_StyleSheet();
    restyle(ui->demoLetter4Bg,
            face(demoKeyShapeCss, keyPaintBackgrounds[0], paintGradient.border.css));
    restyle(ui->demoLetter4Uppercase,
            sampleLetter(characterPaintTexts[26], upperPreviewFontSizeCss, uppercaseFontCss));
    restyle(ui->demoLetter4LowerCase,
            sampleLetter(characterPaintTexts[0], lowerPreviewFontSizeCss, lowercaseFontCss));
    restyle(ui->demoLetterHiBg,
            face(demoKeyShapeCss, highlightGradient.background.css, highlightGradient.border.css));
    restyle(ui->goldenHighlight, keylooks::goldSample(keyShapeCss, highlightGradient.background.css,
                                                      upperHighlightColorCss));
    restyle(ui->demoLetterHiE, sampleLetter(upperHighlightColorCss, upperPreviewFontSizeCss,
                                            uppercaseFontCss, Ground::Clear));
    restyle(ui->demoLetterHiLowD, sampleLetter(lowerHighlightColorCss, samplePreviewFontSizeCss,
                                               lowercaseFontCss, Ground::Clear));

    // The target and entry fields by the Game Play radios ("Both" when
    // neither of the other two is checked); captions only with "Include Header".
    const QString header = QStringLiteral("background-color: transparent; font: 12pt 'MS Shell Dlg 2';");
    const QString field =
        face(gamePlayShapeCss, gamePlayGradient.background.css, gamePlayGradient.border.css);
    const bool withHeader = ui->gamePlayCb->isChecked();
    if (ui->matchThisCm->isChecked()) {
        set_Match_StyleSheet();
        if (withHeader)
            restyle(ui->matchThis,
                    QStringLiteral("background-color: transparent;  font: 12pt 'MS Shell Dlg 2';")
                        + targetColorCss);
        restyle(ui->leMatchBg, field);
        if (withHeader)
            restyle(ui->matchThisBg, gamePlayGradient.background.css);
    } else if (ui->yourEntryCm->isChecked()) {
        set_User_StyleSheet();
        if (withHeader)
            restyle(ui->yourEntry, header + targetColorCss);
        restyle(ui->leUserBg, field);
        if (withHeader)
            restyle(ui->yourEntryBg, gamePlayGradient.background.css);
    } else {
        set_Match_StyleSheet();
        set_User_StyleSheet();
        if (withHeader) {
            restyle(ui->matchThis, header + targetColorCss);
            restyle(ui->yourEntry, header + targetColorCss);
        }
        restyle(ui->leUserBg, field);
        restyle(ui->leMatchBg, field);
        if (withHeader) {
            restyle(ui->matchThisBg, gamePlayGradient.background.css);
            restyle(ui->yourEntryBg, gamePlayGradient.background.css);
        }
    }

    restyle(ui->underScoreRight, keylooks::legend(lowerColorCss, lowercaseFontCss));
    restyle(ui->underScoreLeft, keylooks::legend(lowerColorCss, lowercaseFontCss));

    // A font box whose choice changes has the last word on its row's font.
    setFontBoxes(*this);
    redrawPassAndHighlight(*this);

    restyle(ui->pbQuit, QStringLiteral(
        "font: 16pt 'MS Shell Dlg 2';  color: rgb(85, 0, 0); background-color: transparent;"));
    restyle(ui->hideNonVitals, QStringLiteral(
        "font: 10pt 'MS Shell Dlg 2';   color: rgb(85, 0, 0); background-color: transparent;"));
}

// --- Paint theme -----------------------------------------------------------------

void pelmora::savePaint_Function()
{
    const QString path = dialogs().saveFileNameWithSuffix(
        this, QStringLiteral("Save Paint"), QStringLiteral("./Paint Theme.txt"), themeFilter,
        themeSuffix);
    gradientSettingsToTexts(*this, kPaintGradientSettings);
    paintGradientColorChosenText = paintGradient.gradientColorChosen ? QStringLiteral("1")
                                                                     : QStringLiteral("0");
    refreshFontNames(*this);
    PaintFlagTexts switches = rainbowFlagTexts();
    saveThemeFile(*this, Kind::Paint, path, paintThemeFields(*this, switches));
}

void pelmora::openPaint_Function()
{
    // A switch line the file lacks or refuses leaves the switch as it is.
    PaintFlagTexts switches = rainbowFlagTexts();
    if (openThemeFile(*this, Kind::Paint, paintThemeFields(*this, switches)))
        loadPaint1(switches);
}

PaintFlagTexts pelmora::rainbowFlagTexts() const
{
    const auto text = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    return {text(rainbowPelmoraOn), text(rainbowBackgroundOn), text(rainbowUppercaseOn),
            text(rainbowLowercaseOn), text(rainbowBorderOn)};
}

void pelmora::loadPaint1(const PaintFlagTexts &flagTexts)
{
    RestyleBatch batch;
    // The plain look of a key is now key 1's paint.
    keyGradient.background.css = keyPaintBackgrounds[0];
    keyGradient.border.css = keyPaintBorders[0];
    // The theme files carry no shadow settings: every drop shadow goes off.
    shadowThClear();

    // The slider holds 0..10, the spin box up to 99.
    const int width = paintGradient.borderWidth.toInt();
    ui->sliderBorderWidth[8]->setValue(width);
    ui->spinBox[8]->setValue(width);

    const QLatin1String on("1");
    rainbowLowercaseOn = flagTexts[3] == on;
    rainbowUppercaseOn = flagTexts[2] == on;
    rainbowBackgroundOn = flagTexts[1] == on;
    rainbowBorderOn = flagTexts[4] == on;
    rainbowPelmoraOn = flagTexts[0] == on;

    gradientSettingsFromTexts(*this, kPaintGradientSettings);
    ui->hoSlider[8]->setValue(paintGradient.background.kind);
    paintGradient.gradientColorChosen = paintGradientColorChosenText != QLatin1String("0");
    ui->slider[8]->setValue(paintGradient.background.stopPosition);

    // The samples show key 1's paint and the paint colours of "a", "A" and
    // Pelmora label 1, whatever the switches say.
    const QString &paintBackground = keyPaintBackgrounds[0];
    const QString &paintBorder = keyPaintBorders[0];
    const QString &upper = characterPaintTexts[26];
    const QString &lower = characterPaintTexts[0];
    const QString &pelmora = pelmoraPaintTexts[0];
    using keylooks::sampleLetter;
    const QString demoFace = keylooks::face(demoKeyShapeCss, paintBackground, paintBorder);
    const QString upperLetter = sampleLetter(upper, upperPreviewFontSizeCss, uppercaseFontCss);
    const QString lowerLetter = sampleLetter(lower, lowerPreviewFontSizeCss, lowercaseFontCss);
    const QString pelmoraLetter = sampleLetter(pelmora, upperPreviewFontSizeCss, pelmoraFontCss);
    for (QLabel *sample : {ui->demoLetter4Bg, ui->demoLetter1Bg})
        restyle(sample, demoFace);
    for (QLabel *sample : {ui->demoLetter4Uppercase, ui->demoLetter1_Uppercase})
        restyle(sample, upperLetter);
    for (QLabel *sample : {ui->demoLetter4LowerCase, ui->demoLetter1_Lowercase})
        restyle(sample, lowerLetter);
    for (QLabel *sample : {ui->demoLetter4Pelm, ui->demoLetter1_Pelmora})
        restyle(sample, pelmoraLetter);
    restyleSamples(SampleRow::Keys, keylooks::face(keyShapeCss, paintBackground, paintBorder));
    restyleSamples(SampleRow::Upper, upper);
    restyleSamples(SampleRow::Lower, lower);
    restyleSamples(SampleRow::Pelmora, pelmora);

    setFontBoxes(*this);

    // The seven special keys always take their own paint entries.
    // In key-number order: BackSpace, Tab, CapsLock, Enter, ShiftLeft,
    // ShiftRight, Spacebar (keys 48..54).
    QLabel *const specialBackgrounds[7] = {ui->bgBackSpace, ui->bgTab,        ui->bgCapsLock,
                                           ui->bgEnter,     ui->bgShiftLeft,  ui->bgShiftRight,
                                           ui->bgSpacebar};
    QLabel *const specialCaptions[7] = {ui->labelBackSpace, ui->labelTab,       ui->labelCapsLock,
                                        ui->labelEnter,     ui->labelShiftLeft, ui->labelShiftRight,
                                        ui->labelSpacebar};
    for (int i = 0; i < 7; ++i) {
        restyle(specialBackgrounds[i],
                keylooks::face(keyShapeCss, keyPaintBackgrounds[47 + i], keyPaintBorders[47 + i]));
        restyle(specialCaptions[i],
                keylooks::legend(characterPaintTexts[94 + i], lowercaseFontCss));
    }

    allChangeColorBack();
    redrawPassAndHighlight(*this);
}
