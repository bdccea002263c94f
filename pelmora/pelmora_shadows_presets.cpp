// The shadow presets and the preset themes as data: each is a table of steps
// in the order the look is put together (set a member, build a fragment, move
// a slider, set a box or radio, run a shadow group, restyle a widget, call a
// service), and one function runs a table. Where two presets order the same
// steps differently, their tables differ, not the code.

#include "pelmora.h"

#include "forms/ui_pelmora.h"

#include <vector>

using shadowrules::Group;

namespace {

using TextField = QString &(*)(pelmora &);
using NumberField = int &(*)(pelmora &);

// The gradient fields the tables below name.
QString &finishedBackgroundColor(pelmora &w) { return w.finishedGradient.background.color; }
QString &finishedBackgroundColorName(pelmora &w) { return w.finishedGradient.background.colorName; }
QString &finishedBackgroundCss(pelmora &w) { return w.finishedGradient.background.css; }
QString &finishedBackgroundGradientColor(pelmora &w) { return w.finishedGradient.background.gradientColor; }
QString &finishedBackgroundGradientColorName(pelmora &w) { return w.finishedGradient.background.gradientColorName; }
QString &finishedGradientStop(pelmora &w) { return w.finishedGradient.stop; }
QString &gamePlayBackgroundColor(pelmora &w) { return w.gamePlayGradient.background.color; }
QString &gamePlayBackgroundColorName(pelmora &w) { return w.gamePlayGradient.background.colorName; }
QString &gamePlayBackgroundCss(pelmora &w) { return w.gamePlayGradient.background.css; }
QString &gamePlayBackgroundGradientColor(pelmora &w) { return w.gamePlayGradient.background.gradientColor; }
QString &gamePlayBackgroundGradientColorName(pelmora &w) { return w.gamePlayGradient.background.gradientColorName; }
int &gamePlayBackgroundKind(pelmora &w) { return w.gamePlayGradient.background.kind; }
QString &gamePlayBorderColor(pelmora &w) { return w.gamePlayGradient.border.color; }
QString &gamePlayBorderCss(pelmora &w) { return w.gamePlayGradient.border.css; }
QString &gamePlayBorderGradientColor(pelmora &w) { return w.gamePlayGradient.border.gradientColor; }
int &gamePlayBorderKind(pelmora &w) { return w.gamePlayGradient.border.kind; }
QString &gamePlayBorderWidth(pelmora &w) { return w.gamePlayGradient.borderWidth; }
QString &gamePlayGradientStop(pelmora &w) { return w.gamePlayGradient.stop; }
QString &highlightBackgroundColor(pelmora &w) { return w.highlightGradient.background.color; }
QString &highlightBackgroundColorName(pelmora &w) { return w.highlightGradient.background.colorName; }
QString &highlightBackgroundCss(pelmora &w) { return w.highlightGradient.background.css; }
QString &highlightBackgroundGradientColor(pelmora &w) { return w.highlightGradient.background.gradientColor; }
QString &highlightBackgroundGradientColorName(pelmora &w) { return w.highlightGradient.background.gradientColorName; }
int &highlightBackgroundKind(pelmora &w) { return w.highlightGradient.background.kind; }
QString &highlightBorderColor(pelmora &w) { return w.highlightGradient.border.color; }
QString &highlightBorderCss(pelmora &w) { return w.highlightGradient.border.css; }
QString &highlightBorderGradientColor(pelmora &w) { return w.highlightGradient.border.gradientColor; }
int &highlightBorderKind(pelmora &w) { return w.highlightGradient.border.kind; }
QString &highlightBorderWidth(pelmora &w) { return w.highlightGradient.borderWidth; }
QString &highlightGradientStop(pelmora &w) { return w.highlightGradient.stop; }
QString &keyBackgroundColor(pelmora &w) { return w.keyGradient.background.color; }
QString &keyBackgroundColorName(pelmora &w) { return w.keyGradient.background.colorName; }
QString &keyBackgroundCss(pelmora &w) { return w.keyGradient.background.css; }
QString &keyBackgroundGradientColor(pelmora &w) { return w.keyGradient.background.gradientColor; }
QString &keyBackgroundGradientColorName(pelmora &w) { return w.keyGradient.background.gradientColorName; }
int &keyBackgroundKind(pelmora &w) { return w.keyGradient.background.kind; }
QString &keyBorderColor(pelmora &w) { return w.keyGradient.border.color; }
QString &keyBorderColorName(pelmora &w) { return w.keyGradient.border.colorName; }
QString &keyBorderCss(pelmora &w) { return w.keyGradient.border.css; }
QString &keyBorderGradientColor(pelmora &w) { return w.keyGradient.border.gradientColor; }
QString &keyBorderGradientColorName(pelmora &w) { return w.keyGradient.border.gradientColorName; }
int &keyBorderKind(pelmora &w) { return w.keyGradient.border.kind; }
QString &keyBorderWidth(pelmora &w) { return w.keyGradient.borderWidth; }
QString &keyGradientStop(pelmora &w) { return w.keyGradient.stop; }
QString &keypressBackgroundColor(pelmora &w) { return w.keypressGradient.background.color; }
QString &keypressBackgroundCss(pelmora &w) { return w.keypressGradient.background.css; }
QString &keypressBackgroundGradientColor(pelmora &w) { return w.keypressGradient.background.gradientColor; }
int &keypressBackgroundKind(pelmora &w) { return w.keypressGradient.background.kind; }
QString &keypressBorderCss(pelmora &w) { return w.keypressGradient.border.css; }
QString &keypressGradientStop(pelmora &w) { return w.keypressGradient.stop; }
QString &mouseoverBackgroundColor(pelmora &w) { return w.mouseoverGradient.background.color; }
QString &mouseoverBackgroundCss(pelmora &w) { return w.mouseoverGradient.background.css; }
QString &mouseoverBackgroundGradientColor(pelmora &w) { return w.mouseoverGradient.background.gradientColor; }
int &mouseoverBackgroundKind(pelmora &w) { return w.mouseoverGradient.background.kind; }
QString &mouseoverBorderCss(pelmora &w) { return w.mouseoverGradient.border.css; }
QString &mouseoverGradientStop(pelmora &w) { return w.mouseoverGradient.stop; }
QString &paintBorderCss(pelmora &w) { return w.paintGradient.border.css; }
QString &wallpaperBackgroundColor(pelmora &w) { return w.wallpaperGradient.background.color; }
QString &wallpaperBackgroundColorName(pelmora &w) { return w.wallpaperGradient.background.colorName; }
QString &wallpaperBackgroundCss(pelmora &w) { return w.wallpaperGradient.background.css; }
QString &wallpaperBackgroundGradientColor(pelmora &w) { return w.wallpaperGradient.background.gradientColor; }
QString &wallpaperBackgroundGradientColorName(pelmora &w) { return w.wallpaperGradient.background.gradientColorName; }
int &wallpaperBackgroundKind(pelmora &w) { return w.wallpaperGradient.background.kind; }
QString &wallpaperBorderColor(pelmora &w) { return w.wallpaperGradient.border.color; }
QString &wallpaperBorderCss(pelmora &w) { return w.wallpaperGradient.border.css; }
QString &wallpaperBorderGradientColor(pelmora &w) { return w.wallpaperGradient.border.gradientColor; }
int &wallpaperBorderKind(pelmora &w) { return w.wallpaperGradient.border.kind; }
QString &wallpaperBorderWidth(pelmora &w) { return w.wallpaperGradient.borderWidth; }
QString &wallpaperGradientStop(pelmora &w) { return w.wallpaperGradient.stop; }

// A piece of a style sheet: a literal or the current text of a member.
struct Piece
{
    const char *text = nullptr;
    QString pelmora::*member = nullptr;
    TextField field = nullptr;
};
Piece L(const char *text) { return {text, nullptr, nullptr}; }
Piece M(QString pelmora::*member) { return {nullptr, member, nullptr}; }
Piece M(TextField field) { return {nullptr, nullptr, field}; }

struct Step
{
    enum Op {
        Flag,
        Text,
        Number,
        Check,
        Slider,
        SliderToMember,
        GroupBox,
        GroupSlider,
        GroupColour,
        GroupSwatch,
        RunGroup,
        Build,
        Style,
        Call
    };
    explicit Step(Op o) : op(o) {}
    Op op;
    const char *widget = nullptr;
    bool pelmora::*flag = nullptr;
    QString pelmora::*text = nullptr;
    TextField textField = nullptr;
    NumberField number = nullptr;
    int value = 0;
    Group group = Group::UpperAbc;
    std::vector<Piece> pieces;
    void (*service)(pelmora &) = nullptr;
};

Step setFlag(bool pelmora::*flag, bool on)
{
    Step s(Step::Flag);
    s.flag = flag;
    s.value = on;
    return s;
}
Step setText(QString pelmora::*member, const char *text)
{
    Step s(Step::Text);
    s.text = member;
    s.pieces = {L(text)};
    return s;
}
Step setText(TextField field, const char *text)
{
    Step s(Step::Text);
    s.textField = field;
    s.pieces = {L(text)};
    return s;
}
Step setNumber(NumberField member, int value)
{
    Step s(Step::Number);
    s.number = member;
    s.value = value;
    return s;
}
Step check(const char *widget, bool on)
{
    Step s(Step::Check);
    s.widget = widget;
    s.value = on;
    return s;
}
// Positioning a slider runs its value-changed slot when the position changes.
Step slider(const char *widget, int position)
{
    Step s(Step::Slider);
    s.widget = widget;
    s.value = position;
    return s;
}
Step sliderTo(const char *widget, NumberField member)
{
    Step s(Step::SliderToMember);
    s.widget = widget;
    s.number = member;
    return s;
}
Step runGroup(Group g)
{
    Step s(Step::RunGroup);
    s.group = g;
    return s;
}
Step groupStep(Step::Op op, Group g, int value, const char *text)
{
    Step s(op);
    s.group = g;
    s.value = value;
    if (text)
        s.pieces = {L(text)};
    return s;
}
Step build(TextField field, std::vector<Piece> pieces)
{
    Step s(Step::Build);
    s.textField = field;
    s.pieces = std::move(pieces);
    return s;
}
Step style(const char *widget, std::vector<Piece> pieces)
{
    Step s(Step::Style);
    s.widget = widget;
    s.pieces = std::move(pieces);
    return s;
}
Step call(void (*service)(pelmora &))
{
    Step s(Step::Call);
    s.service = service;
    return s;
}

using Steps = std::vector<Step>;

void append(Steps &to, const Steps &more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// --- Fragment shapes (G colour at stop 0, S stop, C colour at the stop) ------

using Member = TextField;

std::vector<Piece> verticalLinear(Member g, Member s, Member c)
{
    return {L("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "), M(g),
            L(", stop: "), M(s), L("  "), M(c), L(");")};
}
std::vector<Piece> diagonalLinear(Member g, Member s, Member c)
{
    return {L("background-color: qlineargradient(x1: .8, y1: .8, x2: 0, y2: 0, stop: 0 "), M(g),
            L(", stop: "), M(s), L("  "), M(c), L(");")};
}
std::vector<Piece> radial(Member g, Member s, Member c)
{
    return {L("background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, "
              "stop : 0 "),
            M(g), L(", stop: "), M(s), L("  "), M(c), L(");")};
}
std::vector<Piece> solid(Member c)
{
    return {L("background-color: "), M(c), L("; ")};
}
std::vector<Piece> verticalLinearBorder(Member w, Member g, Member s, Member c)
{
    return {L("border-style:solid; border-width:"), M(w),
            L("px; border-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "), M(g),
            L(", stop: "), M(s), L("  "), M(c), L(");")};
}
std::vector<Piece> diagonalLinearBorder(Member w, Member g, Member s, Member c)
{
    return {L("border-style:solid; border-width:"), M(w),
            L("px; border-color: qlineargradient(x1: .8, y1: .8, x2: 0, y2: 0, stop: 0 "), M(g),
            L(", stop: "), M(s), L("  "), M(c), L(");")};
}
std::vector<Piece> radialBorder(Member w, Member g, Member s, Member c)
{
    return {L("border-style:solid; border-width:"), M(w),
            L("px; border-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, "
              "stop : 0 "),
            M(g), L(", stop: "), M(s), L("  "), M(c), L(");")};
}

QString joined(pelmora &w, const std::vector<Piece> &pieces)
{
    QString text;
    for (const Piece &p : pieces)
        text += p.field ? p.field(w) : p.member ? w.*p.member : QString::fromUtf8(p.text);
    return text;
}

QWidget *widgetNamed(pelmora &w, const char *name)
{
    QWidget *widget = w.findChild<QWidget *>(QLatin1String(name));
    Q_ASSERT_X(widget, "preset", name);
    return widget;
}

QString &target(pelmora &w, const Step &s)
{
    return s.textField ? s.textField(w) : w.*s.text;
}

void run(pelmora &w, const Steps &steps)
{
    for (const Step &s : steps) {
        switch (s.op) {
        case Step::Flag: w.*s.flag = s.value; break;
        case Step::Text: target(w, s) = QString::fromUtf8(s.pieces.front().text); break;
        case Step::Number: s.number(w) = s.value; break;
        case Step::Check:
            static_cast<QAbstractButton *>(widgetNamed(w, s.widget))->setChecked(s.value);
            break;
        case Step::Slider:
            static_cast<QAbstractSlider *>(widgetNamed(w, s.widget))->setSliderPosition(s.value);
            break;
        case Step::SliderToMember:
            static_cast<QAbstractSlider *>(widgetNamed(w, s.widget))->setSliderPosition(s.number(w));
            break;
        case Step::RunGroup: w.applyShadowGroup(s.group); break;
        case Step::GroupBox: w.shadowControls(s.group).box->setChecked(s.value); break;
        case Step::GroupSlider:
            w.shadowControls(s.group).distance->setSliderPosition(s.value);
            break;
        case Step::GroupColour:
            w.shadowRecord(s.group).color = QString::fromUtf8(s.pieces.front().text);
            break;
        case Step::GroupSwatch:
            w.shadowControls(s.group).display->setStyleSheet(
                QString::fromUtf8(s.pieces.front().text));
            break;
        case Step::Build: target(w, s) = joined(w, s.pieces); break;
        case Step::Style: widgetNamed(w, s.widget)->setStyleSheet(joined(w, s.pieces)); break;
        case Step::Call: s.service(w); break;
        }
    }
}

// --- Shared phases -------------------------------------------------------------

// The group's controls, colour, run and swatch; slider -1 leaves the slider.
Steps shadowGroup(Group g, bool on, int sliderPosition, const char *colour, const char *swatch)
{
    Steps steps;
    steps.push_back(groupStep(Step::GroupBox, g, on, nullptr));
    if (sliderPosition >= 0)
        steps.push_back(groupStep(Step::GroupSlider, g, sliderPosition, nullptr));
    steps.push_back(groupStep(Step::GroupColour, g, 0, colour));
    steps.push_back(runGroup(g));
    steps.push_back(groupStep(Step::GroupSwatch, g, 0, swatch));
    return steps;
}

void paintOff(pelmora &w)
{
    w.rainbowBackgroundOn = false;
    w.rainbowPelmoraOn = false;
    w.rainbowLowercaseOn = false;
    w.rainbowBorderOn = false;
    w.rainbowUppercaseOn = false;
}

// The bottom-right corner of the eight keyboard and Alphabet Bar groups, and
// with the Game Play groups of twelve.
void bottomRightOfEight(pelmora &w)
{
    for (Group g : {Group::UpperAbc, Group::LowerAbc, Group::UpperAbcBg, Group::LowerAbcBg,
                    Group::UpperKey, Group::LowerKey, Group::OddKeys, Group::EvenKeys})
        w.shadowControls(g).bottomRight->setChecked(true);
}

void bottomRightOfTwelve(pelmora &w)
{
    bottomRightOfEight(w);
    for (Group g : {Group::TargetText, Group::TargetBg, Group::EntryText, Group::EntryBg})
        w.shadowControls(g).bottomRight->setChecked(true);
}

// The target and entry fields by the Game Play colour radios: "Match This",
// "Your Entry" or both.
void fieldRestyle(pelmora &w)
{
    if (w.ui->matchThisCm->isChecked()) {
        w.set_Match_StyleSheet();
    } else if (w.ui->yourEntryCm->isChecked()) {
        w.set_User_StyleSheet();
    } else {
        w.set_Match_StyleSheet();
        w.set_User_StyleSheet();
    }
}

// Every key, cell and legend from the fragments; only the character keys'
// Pelmora labels.
void wholeKeyboard(pelmora &w)
{
    for (QLabel *bg : qAsConst(w.keyBackgrounds))
        bg->setStyleSheet(w.keyShapeCss + w.keyGradient.background.css + w.keyGradient.border.css);
    for (QLabel *cell : qAsConst(w.alphabetCellBgs))
        cell->setStyleSheet(w.cellShapeCss + w.keyGradient.background.css);
    for (QLabel *legend : qAsConst(w.keyLowerLabels))
        legend->setStyleSheet(w.lowerColorCss + w.lowercaseFontCss);
    for (int i = 0; i < 47; ++i) {
        w.alphabetUpperCells.at(i)->setStyleSheet(w.upperColorCss + w.uppercaseFontCss);
        w.alphabetLowerCells.at(i)->setStyleSheet(w.lowerColorCss + w.lowercaseFontCss);
        w.keyUpperLabels.at(i)->setStyleSheet(w.upperColorCss + w.uppercaseFontCss);
        w.keyPelmoraLabels.at(i)->setStyleSheet(w.pelmoraColorCss + w.pelmoraFontCss
                                                + w.pelmoraFontSizeCss);
    }
}

// The preset themes' version: all 54 Pelmora labels, the lists one by one.
void themeKeyboard(pelmora &w)
{
    for (QLabel *bg : qAsConst(w.keyBackgrounds))
        bg->setStyleSheet(w.keyShapeCss + w.keyGradient.background.css + w.keyGradient.border.css);
    for (QLabel *cell : qAsConst(w.alphabetCellBgs))
        cell->setStyleSheet(w.cellShapeCss + w.keyGradient.background.css);
    for (QLabel *pelmoraLabel : qAsConst(w.keyPelmoraLabels))
        pelmoraLabel->setStyleSheet(w.pelmoraColorCss + w.pelmoraFontCss + w.pelmoraFontSizeCss);
    for (QLabel *legend : qAsConst(w.keyLowerLabels))
        legend->setStyleSheet(w.lowerColorCss + w.lowercaseFontCss);
    for (int i = 0; i < 47; ++i) {
        w.alphabetUpperCells.at(i)->setStyleSheet(w.upperColorCss + w.uppercaseFontCss);
        w.alphabetLowerCells.at(i)->setStyleSheet(w.lowerColorCss + w.lowercaseFontCss);
        w.keyUpperLabels.at(i)->setStyleSheet(w.upperColorCss + w.uppercaseFontCss);
    }
}

// Done characters get their finished look back (Forward or Reverse only).
void doneKeys(pelmora &w)
{
    if (w.game.correctCount != 0) {
        if (w.ui->rbForward_2->isChecked())
            w.forwardIsKeyPressed_CSS();
        if (w.ui->rbReverse_2->isChecked())
            w.reverseIsKeyPressed_CSS();
    }
}

void gold(pelmora &w)
{
    if (w.goldHighlightOn)
        w.goldHighOn();
}

void underscores(pelmora &w)
{
    const QString look = QStringLiteral("background-color: transparent;") + w.lowerColorCss
                         + w.lowercaseFontCss;
    w.ui->underScoreRight->setStyleSheet(look);
    w.ui->underScoreLeft->setStyleSheet(look);
}

// The themes' Game Play text: the chosen fields, and their captions while
// "Include Header" is on.
void themeFieldRestyle(pelmora &w)
{
    const bool header = w.ui->gamePlayCb->isChecked();
    if (w.ui->matchThisCm->isChecked()) {
        w.set_Match_StyleSheet();
        if (header)
            w.ui->matchThis->setStyleSheet(
                QStringLiteral("background-color: transparent;  font: 12pt 'MS Shell Dlg 2';")
                + w.targetColorCss);
    } else if (w.ui->yourEntryCm->isChecked()) {
        w.set_User_StyleSheet();
        if (header)
            w.ui->yourEntry->setStyleSheet(
                QStringLiteral("background-color: transparent; font: 12pt 'MS Shell Dlg 2';")
                + w.targetColorCss);
    } else {
        w.set_Match_StyleSheet();
        w.set_User_StyleSheet();
        if (header) {
            const QString caption =
                QStringLiteral("background-color: transparent; font: 12pt 'MS Shell Dlg 2';")
                + w.targetColorCss;
            w.ui->matchThis->setStyleSheet(caption);
            w.ui->yourEntry->setStyleSheet(caption);
        }
    }
}

void clearShadows(pelmora &w) { w.shadowThClear(); }
void demoLetters(pelmora &w) { w.set_dem_StyleSheet(); }

const char *const kTransparent = "background-color: transparent;";

Steps textColourPreviews()
{
    return {style("aKeysMapPelm", {M(&pelmora::pelmoraColorCss), M(&pelmora::pelmoraFontCss)}),
            style("linePosition1Pelm",
                  {L(kTransparent), M(&pelmora::pelmoraColorCss), M(&pelmora::pelmoraFontCss)}),
            style("linePosition2Pelm",
                  {L(kTransparent), M(&pelmora::pelmoraColorCss), M(&pelmora::pelmoraFontCss)}),
            style("demoLetter4Pelm", {M(&pelmora::pelmoraColorCss),
                                      M(&pelmora::upperPreviewFontSizeCss), M(&pelmora::pelmoraFontCss)}),
            style("demoLetter1_Pelmora",
                  {M(&pelmora::pelmoraColorCss), M(&pelmora::upperPreviewFontSizeCss),
                   M(&pelmora::pelmoraFontCss)}),
            style("demoLetter4Uppercase",
                  {M(&pelmora::upperColorCss), M(&pelmora::upperPreviewFontSizeCss),
                   M(&pelmora::uppercaseFontCss)})};
}

Steps keyPreviews()
{
    const std::vector<Piece> sample = {M(&pelmora::keyShapeCss), M(keyBackgroundCss),
                                       M(keyBorderCss)};
    const std::vector<Piece> upper = {L(kTransparent), M(&pelmora::upperColorCss),
                                      M(&pelmora::uppercaseFontCss)};
    const std::vector<Piece> lower = {L(kTransparent), M(&pelmora::lowerColorCss),
                                      M(&pelmora::lowercaseFontCss)};
    return {style("demoLetter1Bg", {M(&pelmora::demoKeyShapeCss), M(keyBackgroundCss)}),
            style("demoLetter4Bg", {M(&pelmora::demoKeyShapeCss), M(keyBackgroundCss)}),
            style("aKeysMap4", {M(&pelmora::upperColorCss), M(&pelmora::uppercaseFontCss)}),
            style("linePosition1Uppercase", upper),
            style("linePosition2Uppercase", upper),
            style("aKeysMap3", {M(&pelmora::lowerColorCss), M(&pelmora::lowercaseFontCss)}),
            style("linePosition1Lowercase", lower),
            style("linePosition2Lowercase", lower),
            style("aKeysMap5", sample),
            style("linePosition1BG", sample),
            style("linePosition2BG", sample)};
}

Step wallpaperLabel()
{
    return style("wallpaper", {M(wallpaperBackgroundCss), M(wallpaperBorderCss)});
}

Step keypressPreview()
{
    return style("demoLetterCenterBG", {M(&pelmora::demoKeyShapeCss),
                                        M(keypressBackgroundCss),
                                        M(keypressBorderCss)});
}

// The mouse-over previews; the letters with or without a transparent ground.
Steps mouseoverPreviews(bool transparent)
{
    std::vector<Piece> upper = {M(&pelmora::mouseoverUpperColorCss),
                                M(&pelmora::upperPreviewFontSizeCss), M(&pelmora::uppercaseFontCss)};
    std::vector<Piece> lower = {M(&pelmora::mouseoverLowerColorCss),
                                M(&pelmora::lowerPreviewFontSizeCss), M(&pelmora::lowercaseFontCss)};
    if (transparent) {
        upper.insert(upper.begin(), L(kTransparent));
        lower.insert(lower.begin(), L(kTransparent));
    }
    return {style("demoLetterRightBg", {M(&pelmora::demoKeyShapeCss),
                                        M(mouseoverBackgroundCss),
                                        M(mouseoverBorderCss)}),
            style("demoLetter1_3", upper), style("demoLetter3_3", lower)};
}

Steps highlightPreviews(bool goldenLast)
{
    const Step background = style("demoLetterHiBg", {M(&pelmora::demoKeyShapeCss),
                                                     M(highlightBackgroundCss),
                                                     M(highlightBorderCss)});
    const Step golden = style("goldenHighlight", {M(&pelmora::keyShapeCss),
                                                  M(highlightBackgroundCss),
                                                  M(&pelmora::upperHighlightColorCss)});
    const Step upper = style("demoLetterHiE", {L(kTransparent), M(&pelmora::upperHighlightColorCss),
                                               M(&pelmora::upperPreviewFontSizeCss),
                                               M(&pelmora::uppercaseFontCss)});
    const Step lower = style("demoLetterHiLowD",
                             {L(kTransparent), M(&pelmora::lowerHighlightColorCss),
                              M(&pelmora::samplePreviewFontSizeCss), M(&pelmora::lowercaseFontCss)});
    if (goldenLast)
        return {background, upper, lower, golden};
    return {background, golden, upper, lower};
}

Steps textColours(const char *colour)
{
    Steps steps = {setText(&pelmora::upperColorCss, colour), setText(&pelmora::lowerColorCss, colour),
                   setText(&pelmora::pelmoraColorCss, colour)};
    append(steps, textColourPreviews());
    return steps;
}

Steps fieldBackgrounds()
{
    const std::vector<Piece> field = {M(gamePlayBackgroundCss), M(gamePlayBorderCss)};
    return {style("leUserBg", field), style("leMatchBg", field)};
}

// --- Shadow preset 1 -----------------------------------------------------------

const char *const kGrey = "#484848";
const char *const kGreySwatch = "background-color: #484848;";
const char *const kRed = "#aa0000";
const char *const kRedSwatch = "background-color: #aa0000;";

Steps shadowPreset1()
{
    Steps s = {call(paintOff), call(bottomRightOfEight), check("yourEntryCb", true),
               groupStep(Step::GroupBox, Group::EntryBg, true, nullptr)};
    append(s, shadowGroup(Group::TargetText, false, 3, kGrey, kGreySwatch));
    s.push_back(check("matchThisCb", true));
    append(s, shadowGroup(Group::TargetBg, true, -1, kRed, kRedSwatch));
    append(s, shadowGroup(Group::EntryText, false, 3, kGrey, "background-color: #484848"));
    append(s, shadowGroup(Group::EntryBg, true, -1, kRed, kRedSwatch));
    for (Group g : {Group::UpperAbcBg, Group::LowerAbcBg, Group::OddKeys, Group::EvenKeys})
        append(s, shadowGroup(g, true, -1, kRed, kRedSwatch));
    for (Group g : {Group::UpperAbc, Group::LowerAbc, Group::UpperKey, Group::LowerKey, Group::Pelmora})
        append(s, shadowGroup(g, false, 2, kGrey, kGreySwatch));
    append(s, textColours("color: #aa0000;"));
    append(s, {setText(wallpaperBackgroundGradientColor, "#ffff00"),
               setText(wallpaperBackgroundColor, "#ffff00"),
               setNumber(wallpaperBackgroundKind, 1),
               sliderTo("hoSlider7", wallpaperBackgroundKind),
               build(wallpaperBackgroundCss,
                     verticalLinear(wallpaperBackgroundGradientColor,
                                    wallpaperGradientStop, wallpaperBackgroundColor)),
               setText(wallpaperBorderGradientColor, "#ffff00"),
               setText(wallpaperBorderColor, "#ffff00"),
               setNumber(wallpaperBorderKind, 1),
               build(wallpaperBorderCss,
                     verticalLinearBorder(wallpaperBorderWidth,
                                          wallpaperBorderGradientColor,
                                          wallpaperGradientStop, wallpaperBorderColor)),
               wallpaperLabel(), setText(keyBackgroundCss, "background-color: #ffff00;")});
    append(s, keyPreviews());
    append(s, {setText(keyBorderCss, "border: none;"),
               setText(gamePlayBackgroundCss, "background-color: #ffff00;"),
               // Key press
               setText(&pelmora::keypressUpperColorCss, "color: #ffff00;"),
               setText(&pelmora::keypressLowerColorCss, "color: #ffff00;"),
               setText(keypressBackgroundGradientColor, "#ffff00"),
               setText(keypressBackgroundColor, "#ffff00"),
               setNumber(keypressBackgroundKind, 1),
               sliderTo("hoSlider2", keypressBackgroundKind),
               build(keypressBackgroundCss,
                     verticalLinear(keypressBackgroundGradientColor,
                                    keypressGradientStop, keypressBackgroundColor)),
               keypressPreview(),
               // Finished keys
               setText(&pelmora::finishedColorCss, "color: #ffff00;"),
               setText(finishedBackgroundGradientColor, "#550000"),
               setText(finishedBackgroundColor, "#550000"), slider("hoSlider5", 1),
               build(finishedBackgroundCss,
                     verticalLinear(finishedBackgroundGradientColor,
                                    finishedGradientStop, finishedBackgroundColor)),
               call(demoLetters),
               // Mouse-over
               setText(&pelmora::mouseoverUpperColorCss, "color: blue;"),
               setText(&pelmora::mouseoverLowerColorCss, "color: blue;"),
               setText(mouseoverBackgroundGradientColor, "gold"),
               setText(mouseoverBackgroundColor, "gold"),
               setText(mouseoverGradientStop, ".5"),
               setNumber(mouseoverBackgroundKind, 1),
               sliderTo("hoSlider3", mouseoverBackgroundKind),
               build(mouseoverBackgroundCss,
                     verticalLinear(mouseoverBackgroundGradientColor,
                                    mouseoverGradientStop, mouseoverBackgroundColor))});
    append(s, mouseoverPreviews(false));
    append(s, {// Highlight: the kind slider shows the border kind, then the background's.
               setText(&pelmora::upperHighlightColorCss, "color: #005500;"),
               setText(&pelmora::lowerHighlightColorCss, "color: #005500;"),
               setText(highlightBorderWidth, "4"),
               setText(highlightBorderGradientColor, "#ffff00"),
               setText(highlightBorderColor, "#aa0000"),
               setText(highlightGradientStop, ".8"),
               setNumber(highlightBorderKind, 3),
               sliderTo("hoSlider4", highlightBorderKind),
               setNumber(highlightBackgroundKind, 0),
               sliderTo("hoSlider4", highlightBackgroundKind),
               setText(highlightBackgroundColor, "#ffff00"),
               build(highlightBackgroundCss, solid(highlightBackgroundColor)),
               build(highlightBorderCss,
                     diagonalLinearBorder(highlightBorderWidth,
                                          highlightBorderGradientColor,
                                          highlightGradientStop, highlightBorderColor))});
    append(s, highlightPreviews(false));
    append(s, {check("gamePlayCb", true), setText(&pelmora::targetColorCss, "color: #aa0000;"),
               setText(&pelmora::entryColorCss, "color: #aa0000;"), call(fieldRestyle),
               setText(gamePlayBorderCss, "border: none;")});
    append(s, fieldBackgrounds());
    append(s, {style("matchThis",
                     {L("color: #aa0000; background-color: transparent; font: 12pt 'MS Shell Dlg 2';")}),
               style("yourEntry",
                     {L("color: #aa0000; background-color: transparent; font: 12pt 'MS Shell Dlg 2';")}),
               style("matchThisBg", {M(gamePlayBackgroundCss)}),
               style("yourEntryBg", {M(gamePlayBackgroundCss)}), call(wholeKeyboard),
               call(doneKeys), call(gold), call(underscores)});
    return s;
}

// --- Shadow preset 2 -----------------------------------------------------------

Steps shadowPreset2()
{
    Steps s = {call(paintOff), call(bottomRightOfEight), check("yourEntryCb", false),
               check("matchThisCb", false)};
    for (Group g : {Group::TargetText, Group::EntryText})
        append(s, shadowGroup(g, true, 3, "maroon", "background-color: maroon;"));
    for (Group g : {Group::TargetBg, Group::EntryBg})
        append(s, shadowGroup(g, true, -1, "maroon", "background-color: maroon;"));
    for (Group g : {Group::UpperAbc, Group::LowerAbc})
        append(s, shadowGroup(g, true, 0, kRed, kRedSwatch));
    for (Group g : {Group::UpperAbcBg, Group::LowerAbcBg})
        append(s, shadowGroup(g, true, -1, kRed, kRedSwatch));
    for (Group g : {Group::UpperKey, Group::LowerKey, Group::Pelmora})
        append(s, shadowGroup(g, true, 0, kRed, kRedSwatch));
    for (Group g : {Group::OddKeys, Group::EvenKeys})
        append(s, shadowGroup(g, true, -1, kRed, kRedSwatch));
    append(s, textColours("color: black;"));
    append(s, {setText(keyBackgroundGradientColor, "#aa0000"),
               setText(keyBackgroundColor, "black"),
               setText(keyBackgroundGradientColorName, "#aa0000"),
               setText(keyBackgroundColorName, "black"),
               setNumber(keyBackgroundKind, 4), setText(keyGradientStop, "1"),
               sliderTo("hoSlider1", keyBackgroundKind),
               build(keyBackgroundCss,
                     radial(keyBackgroundGradientColorName, keyGradientStop,
                            keyBackgroundColorName)),
               setText(keyBorderCss, "border: none;"),
               // Wallpaper
               setText(wallpaperBackgroundGradientColor, "#aa0000"),
               setText(wallpaperBackgroundColor, "black"),
               setNumber(wallpaperBackgroundKind, 3),
               setText(wallpaperGradientStop, ".5"),
               sliderTo("hoSlider7", wallpaperBackgroundKind),
               build(wallpaperBackgroundCss,
                     diagonalLinear(wallpaperBackgroundGradientColor,
                                    wallpaperGradientStop, wallpaperBackgroundColor)),
               setText(wallpaperBorderGradientColor, "#aa0000"),
               setText(wallpaperBorderColor, "black"),
               setNumber(wallpaperBorderKind, 1),
               build(wallpaperBorderCss,
                     verticalLinearBorder(wallpaperBorderWidth,
                                          wallpaperBorderGradientColor,
                                          wallpaperGradientStop, wallpaperBorderColor)),
               wallpaperLabel()});
    append(s, keyPreviews());
    append(s, {// Game Play fields
               setText(gamePlayBackgroundGradientColor, "#aa0000"),
               setText(gamePlayBackgroundColor, "black"),
               setText(gamePlayBackgroundGradientColorName, "#aa0000"),
               setText(gamePlayBackgroundColorName, "black"),
               setText(gamePlayGradientStop, "1"),
               setNumber(gamePlayBackgroundKind, 4),
               sliderTo("hoSlider27", gamePlayBackgroundKind),
               build(gamePlayBackgroundCss,
                     radial(gamePlayBackgroundGradientColorName,
                            gamePlayGradientStop, gamePlayBackgroundColorName)),
               setText(gamePlayBorderCss, "border: none;"),
               // Key press
               setText(&pelmora::keypressUpperColorCss, "color: black;"),
               setText(&pelmora::keypressLowerColorCss, "color: black;"),
               setText(keypressBackgroundGradientColor, "#aa0000"),
               setText(keypressBackgroundColor, "black"),
               setText(keypressGradientStop, ".5"),
               setNumber(keypressBackgroundKind, 4),
               sliderTo("hoSlider2", keypressBackgroundKind),
               build(keypressBackgroundCss,
                     verticalLinear(keypressBackgroundGradientColor,
                                    keypressGradientStop, keypressBackgroundColor)),
               keypressPreview(),
               // Mouse-over
               setText(&pelmora::mouseoverUpperColorCss, "color: #aa0000;"),
               setText(&pelmora::mouseoverLowerColorCss, "color: #aa0000;"),
               setText(mouseoverBackgroundGradientColor, "black"),
               setText(mouseoverBackgroundColor, "black"),
               setText(mouseoverGradientStop, ".5"),
               setNumber(mouseoverBackgroundKind, 1),
               sliderTo("hoSlider3", mouseoverBackgroundKind),
               build(mouseoverBackgroundCss,
                     verticalLinear(mouseoverBackgroundGradientColor,
                                    mouseoverGradientStop, mouseoverBackgroundColor))});
    append(s, mouseoverPreviews(true));
    append(s, {// Highlight
               setText(&pelmora::upperHighlightColorCss, "color: #ffd700;"),
               setText(&pelmora::lowerHighlightColorCss, "color: #ffd700;"),
               setText(highlightBackgroundGradientColor, "#ffd700"),
               setText(highlightBackgroundColor, "black"),
               setText(highlightBackgroundGradientColorName, "#ffd700"),
               setText(highlightBackgroundColorName, "black"),
               setText(highlightGradientStop, ".7"),
               setText(highlightBorderCss, "border: none;"),
               setNumber(highlightBackgroundKind, 4),
               sliderTo("hoSlider4", highlightBackgroundKind),
               build(highlightBackgroundCss,
                     radial(highlightBackgroundGradientColorName,
                            highlightGradientStop, highlightBackgroundColorName))});
    append(s, highlightPreviews(false));
    append(s, {// Finished keys
               setText(&pelmora::finishedColorCss, "color: black;"),
               setText(finishedBackgroundGradientColor, "black"),
               setText(finishedBackgroundColor, "#aa0000"),
               setText(finishedGradientStop, ".8"), slider("hoSlider5", 4),
               build(finishedBackgroundCss,
                     verticalLinear(finishedBackgroundGradientColor,
                                    finishedGradientStop, finishedBackgroundColor)),
               setText(&pelmora::targetColorCss, "color: #aa0000;"),
               setText(&pelmora::entryColorCss, "color: #aa0000;"), call(fieldRestyle),
               call(demoLetters), check("gamePlayCb", false),
               style("matchThisBg", {L("background-color: black;")}),
               style("yourEntryBg", {L("background-color: black;")})});
    append(s, fieldBackgrounds());
    append(s, {style("matchThis",
                     {L("color: #aa0000; background-color: transparent; font: 12pt 'MS Shell Dlg 2';")}),
               style("yourEntry",
                     {L("color: #aa0000;  background-color: transparent; font: 12pt 'MS Shell Dlg 2';")}),
               call(wholeKeyboard), call(underscores), call(doneKeys), call(gold)});
    return s;
}

// --- Shadow preset 3 -----------------------------------------------------------

Steps shadowPreset3()
{
    Steps s = {call(paintOff),
               groupStep(Step::GroupBox, Group::OddKeys, true, nullptr),
               groupStep(Step::GroupColour, Group::OddKeys, 0, "white"),
               check("topLeft", true),
               groupStep(Step::GroupSlider, Group::OddKeys, 4, nullptr),
               slider("sliderTricks", 0),
               runGroup(Group::OddKeys),
               groupStep(Step::GroupSwatch, Group::OddKeys, 0, "background-color: white;"),
               groupStep(Step::GroupBox, Group::EvenKeys, true, nullptr),
               groupStep(Step::GroupColour, Group::EvenKeys, 0, "black"),
               check("topRight_2", true),
               groupStep(Step::GroupSlider, Group::EvenKeys, 4, nullptr),
               slider("sliderTricks_2", 0),
               runGroup(Group::EvenKeys),
               groupStep(Step::GroupSwatch, Group::EvenKeys, 0, "background-color: black;"),
               check("yourEntryCb", true),
               check("matchThisCb", true)};
    append(s, shadowGroup(Group::TargetText, false, 3, "white", "background-color: white;"));
    append(s, shadowGroup(Group::EntryText, false, 3, kGrey, kGreySwatch));
    for (Group g : {Group::TargetBg, Group::EntryBg, Group::UpperAbcBg, Group::LowerAbcBg})
        append(s, shadowGroup(g, false, -1, kGrey, kGreySwatch));
    for (Group g : {Group::UpperAbc, Group::LowerAbc, Group::UpperKey, Group::LowerKey, Group::Pelmora})
        append(s, shadowGroup(g, false, 2, kGrey, kGreySwatch));
    append(s, textColours("color: white;"));
    append(s, {setText(wallpaperBackgroundGradientColor, "#3e3e3e"),
               setText(wallpaperBackgroundColor, "#3e3e3e"),
               setNumber(wallpaperBackgroundKind, 1),
               sliderTo("hoSlider7", wallpaperBackgroundKind),
               build(wallpaperBackgroundCss,
                     verticalLinear(wallpaperBackgroundGradientColor,
                                    wallpaperGradientStop, wallpaperBackgroundColor)),
               setText(wallpaperBorderGradientColor, "#3e3e3e"),
               setText(wallpaperBorderColor, "#3e3e3e"),
               setNumber(wallpaperBorderKind, 1),
               build(wallpaperBorderCss,
                     verticalLinearBorder(wallpaperBorderWidth,
                                          wallpaperBorderGradientColor,
                                          wallpaperGradientStop, wallpaperBorderColor)),
               wallpaperLabel(), setText(keyBackgroundCss, "background-color: black;")});
    append(s, keyPreviews());
    append(s, {setText(keyBorderCss, "border: none;"),
               // Key press
               setText(&pelmora::keypressUpperColorCss, "color: blue;"),
               setText(&pelmora::keypressLowerColorCss, "color: blue;"),
               setText(keypressBackgroundGradientColor, "black"),
               setText(keypressBackgroundColor, "black"),
               setNumber(keypressBackgroundKind, 1),
               sliderTo("hoSlider2", keypressBackgroundKind),
               build(keypressBackgroundCss,
                     verticalLinear(keypressBackgroundGradientColor,
                                    keypressGradientStop, keypressBackgroundColor)),
               setText(keypressBorderCss, "border: none;"), keypressPreview(),
               // Finished keys
               setText(&pelmora::finishedColorCss, "color: black;"),
               setText(finishedBackgroundGradientColor, "#fefefe"),
               setText(finishedBackgroundColor, "#3e3e3e"),
               setText(finishedBackgroundGradientColorName, "#fefefe"),
               setText(finishedBackgroundColorName, "#3e3e3e"), slider("hoSlider5", 4),
               setText(finishedGradientStop, ".5"), slider("slider5", 5),
               build(finishedBackgroundCss,
                     radial(finishedBackgroundGradientColorName,
                            finishedGradientStop, finishedBackgroundColorName)),
               call(demoLetters),
               // Mouse-over
               setText(&pelmora::mouseoverUpperColorCss, "color: black;"),
               setText(&pelmora::mouseoverLowerColorCss, "color: black;"),
               setText(mouseoverBackgroundGradientColor, "white"),
               setText(mouseoverBackgroundColor, "white"),
               setText(mouseoverGradientStop, ".5"),
               setNumber(mouseoverBackgroundKind, 1),
               sliderTo("hoSlider3", mouseoverBackgroundKind),
               build(mouseoverBackgroundCss,
                     verticalLinear(mouseoverBackgroundGradientColor,
                                    mouseoverGradientStop, mouseoverBackgroundColor))});
    append(s, mouseoverPreviews(true));
    append(s, {// Highlight
               setText(&pelmora::lowerHighlightColorCss, "color: black;"),
               setText(&pelmora::upperHighlightColorCss, "color: black;"),
               setText(highlightBorderWidth, "0"),
               setText(highlightBorderGradientColor, "yellow"),
               setText(highlightBorderColor, "yellow"),
               setText(highlightGradientStop, ".5"),
               setNumber(highlightBorderKind, 1),
               sliderTo("hoSlider4", highlightBorderKind),
               setNumber(highlightBackgroundKind, 1),
               sliderTo("hoSlider4", highlightBackgroundKind),
               setText(highlightBackgroundColor, "yellow"),
               build(highlightBackgroundCss, solid(highlightBackgroundColor)),
               build(highlightBorderCss,
                     diagonalLinearBorder(highlightBorderWidth,
                                          highlightBorderGradientColor,
                                          highlightGradientStop, highlightBorderColor))});
    append(s, highlightPreviews(false));
    append(s, {// Game Play fields: background, then a one-pixel white border
               setText(gamePlayBackgroundGradientColor, "#3e3e3e"),
               setText(gamePlayBackgroundColor, "#3e3e3e"),
               setText(gamePlayGradientStop, "0"),
               setNumber(gamePlayBackgroundKind, 1),
               sliderTo("hoSlider27", gamePlayBackgroundKind),
               build(gamePlayBackgroundCss,
                     verticalLinear(gamePlayBackgroundGradientColor,
                                    gamePlayGradientStop, gamePlayBackgroundColor)),
               slider("sliderBorderWidth27", 1), setText(gamePlayBorderWidth, "1"),
               setText(gamePlayBorderGradientColor, "white"),
               setText(gamePlayBorderColor, "white"),
               setNumber(gamePlayBorderKind, 1),
               sliderTo("hoSlider27", gamePlayBorderKind),
               build(gamePlayBorderCss,
                     verticalLinearBorder(gamePlayBorderWidth,
                                          gamePlayBorderGradientColor,
                                          gamePlayGradientStop, gamePlayBorderColor)),
               check("gamePlayCb", false), setText(&pelmora::targetColorCss, "color: black;"),
               setText(&pelmora::entryColorCss, "color: black;"), call(fieldRestyle)});
    append(s, fieldBackgrounds());
    const std::vector<Piece> caption = {
        M(&pelmora::targetColorCss), L(" background-color: transparent; font: 12pt 'MS Shell Dlg 2';")};
    append(s, {style("matchThis", caption), style("yourEntry", caption),
               style("matchThisBg", {M(gamePlayBackgroundCss)}),
               style("yourEntryBg", {M(gamePlayBackgroundCss)}), call(wholeKeyboard),
               call(doneKeys), call(gold), call(underscores)});
    return s;
}

// --- Shadow preset 4 -----------------------------------------------------------

Steps shadowPreset4()
{
    const char *red = "#e60000";
    const char *redSwatch = "background-color: #e60000;";
    Steps s = {call(paintOff), call(bottomRightOfTwelve), check("yourEntryCb", false),
               check("matchThisCb", false), slider("sliderTsGpText", 0), slider("sliderTsGpBg", 2),
               slider("sliderTsGpText_2", 0), slider("sliderTsGpBg_2", 2)};
    for (Group g : {Group::TargetText, Group::EntryText, Group::TargetBg, Group::EntryBg})
        append(s, shadowGroup(g, true, -1, red, redSwatch));
    append(s, {slider("sliderTextShadowAbcBg", 1), slider("sliderTextShadowLowAbcBg", 1)});
    for (Group g : {Group::UpperAbc, Group::LowerAbc})
        append(s, shadowGroup(g, true, 0, red, redSwatch));
    for (Group g : {Group::UpperAbcBg, Group::LowerAbcBg})
        append(s, shadowGroup(g, true, -1, red, redSwatch));
    for (Group g : {Group::UpperKey, Group::LowerKey, Group::Pelmora})
        append(s, shadowGroup(g, true, 0, red, redSwatch));
    append(s, {slider("sliderTextShadowKeyboardBg", 4), slider("sliderTextShadowKeyboardBg_2", 4)});
    for (Group g : {Group::OddKeys, Group::EvenKeys})
        append(s, shadowGroup(g, true, -1, red, redSwatch));
    append(s, textColours("color: #00d3d3;"));
    append(s, {setText(keyBackgroundGradientColor, "#00d3d3"),
               setText(keyBackgroundColor, "#00d3d3"),
               setText(keyBackgroundGradientColorName, "#00d3d3"),
               setText(keyBackgroundColorName, "#00d3d3"),
               setNumber(keyBackgroundKind, 0), setText(keyGradientStop, "0"),
               sliderTo("hoSlider1", keyBackgroundKind),
               build(keyBackgroundCss,
                     radial(keyBackgroundGradientColorName, keyGradientStop,
                            keyBackgroundColorName)),
               setText(keyBorderCss, "border: none;"),
               // Wallpaper
               setText(wallpaperBackgroundGradientColor, "#00d3d3"),
               setText(wallpaperBackgroundColor, "#00d3d3"),
               setText(wallpaperBackgroundGradientColorName, "#00d3d3"),
               setText(wallpaperBackgroundColorName, "#00d3d3"),
               setNumber(wallpaperBackgroundKind, 0),
               setText(wallpaperGradientStop, "0"),
               sliderTo("hoSlider7", wallpaperBackgroundKind),
               build(wallpaperBackgroundCss,
                     diagonalLinear(wallpaperBackgroundGradientColor,
                                    wallpaperGradientStop, wallpaperBackgroundColor)),
               setText(wallpaperBorderGradientColor, "#00d3d3"),
               setText(wallpaperBorderColor, "#00d3d3"),
               setNumber(wallpaperBorderKind, 1),
               build(wallpaperBorderCss,
                     verticalLinearBorder(wallpaperBorderWidth,
                                          wallpaperBorderGradientColor,
                                          wallpaperGradientStop, wallpaperBorderColor)),
               wallpaperLabel()});
    append(s, keyPreviews());
    append(s, {// Game Play fields
               setText(gamePlayBackgroundGradientColor, "#00d3d3"),
               setText(gamePlayBackgroundColor, "#00d3d3"),
               setText(gamePlayBackgroundGradientColorName, "#00d3d3"),
               setText(gamePlayBackgroundColorName, "#00d3d3"),
               setText(gamePlayGradientStop, "0"),
               setNumber(gamePlayBackgroundKind, 0),
               sliderTo("hoSlider27", gamePlayBackgroundKind),
               build(gamePlayBackgroundCss,
                     radial(gamePlayBackgroundGradientColorName,
                            gamePlayGradientStop, gamePlayBackgroundColorName)),
               setText(gamePlayBorderCss, "border: none;"),
               // Key press
               setText(&pelmora::keypressUpperColorCss, "color: #00d3d3;"),
               setText(&pelmora::keypressLowerColorCss, "color: #00d3d3;"),
               setText(keypressBackgroundGradientColor, "#e60000"),
               setText(keypressBackgroundColor, "#00d3d3"),
               setText(keypressGradientStop, "1"),
               setNumber(keypressBackgroundKind, 5),
               sliderTo("hoSlider2", keypressBackgroundKind),
               build(keypressBackgroundCss,
                     verticalLinear(keypressBackgroundGradientColor,
                                    keypressGradientStop, keypressBackgroundColor)),
               keypressPreview(),
               // Mouse-over
               setText(&pelmora::mouseoverUpperColorCss, "color: #e60000;"),
               setText(&pelmora::mouseoverLowerColorCss, "color: #e60000;"),
               setText(mouseoverBackgroundGradientColor, "#00d3d3"),
               setText(mouseoverBackgroundColor, "#00d3d3"),
               setText(mouseoverGradientStop, ".5"),
               setNumber(mouseoverBackgroundKind, 0),
               sliderTo("hoSlider3", mouseoverBackgroundKind),
               build(mouseoverBackgroundCss,
                     verticalLinear(mouseoverBackgroundGradientColor,
                                    mouseoverGradientStop, mouseoverBackgroundColor))});
    append(s, mouseoverPreviews(true));
    append(s, {// Highlight
               setText(&pelmora::upperHighlightColorCss, "color: #00d3d3;"),
               setText(&pelmora::lowerHighlightColorCss, "color: #00d3d3;"),
               setText(highlightBackgroundGradientColor, "#00d3d3"),
               setText(highlightBackgroundColor, "#e60000"),
               setText(highlightBackgroundGradientColorName, "#00d3d3"),
               setText(highlightBackgroundColorName, "#e60000"),
               setText(highlightGradientStop, "1"),
               setText(highlightBorderCss, "border: none;"),
               setNumber(highlightBackgroundKind, 4),
               sliderTo("hoSlider4", highlightBackgroundKind),
               build(highlightBackgroundCss,
                     radial(highlightBackgroundGradientColorName,
                            highlightGradientStop, highlightBackgroundColorName))});
    append(s, highlightPreviews(true));
    append(s, {// Finished keys
               setText(&pelmora::finishedColorCss, "color: #00d3d3;"),
               setText(finishedBackgroundGradientColor, "#00ffff"),
               setText(finishedBackgroundColor, "#00ffff"),
               setText(finishedGradientStop, ".8"), slider("hoSlider5", 0),
               build(finishedBackgroundCss,
                     verticalLinear(finishedBackgroundGradientColor,
                                    finishedGradientStop, finishedBackgroundColor)),
               call(demoLetters), setText(&pelmora::targetColorCss, "color: #00d3d3;"),
               setText(&pelmora::entryColorCss, "color: #00d3d3;"), call(fieldRestyle),
               check("gamePlayCb", false),
               style("matchThisBg", {L("background-color: #00d3d3;")}),
               style("yourEntryBg", {L("background-color: #00d3d3;")})});
    append(s, fieldBackgrounds());
    append(s, {style("matchThis", {L("color: #aa0000;  font: 12pt 'MS Shell Dlg 2';")}),
               style("yourEntry", {L("color: #aa0000;  font: 12pt 'MS Shell Dlg 2';")}),
               call(wholeKeyboard), call(underscores), call(doneKeys), call(gold)});
    return s;
}

// --- Preset themes -------------------------------------------------------------

// The border half of themes 1 and 2; the background half that follows
// restyles the keys.
Steps themeBorder(int theme)
{
    Steps s = {call(clearShadows), setFlag(&pelmora::rainbowBorderOn, false),
               setText(keyBorderGradientColor, "#ffd700"),
               setText(keyBorderColor, "black"),
               setText(keyBorderGradientColorName, "#ffd700"),
               setText(keyBorderColorName, "black")};
    if (theme == 1)
        s.push_back(setText(keyBorderWidth, "10"));
    else
        s.push_back(slider("sliderBorderWidth1", 6));
    append(s, {slider("slider1", 8), setText(keyGradientStop, ".8"),
               setNumber(keyBorderKind, theme == 1 ? 5 : 4),
               sliderTo("hoSlider1", keyBorderKind)});
    if (theme == 1) {
        append(s, {slider("sliderBorderWidth1", 10),
                   build(keyBorderCss,
                         {L("border-style:solid; border-width:"), M(keyBorderWidth),
                          L("px; border-color: qradialgradient(spread:repeat, cx:  .5, cy:  .5, "
                            "radius: .1,fx:0.5, fy:0.5,   stop : 0 "),
                          M(keyBorderGradientColorName), L(", stop: .8 "),
                          M(keyBorderColorName), L(");")})});
    } else {
        s.push_back(build(keyBorderCss,
                          radialBorder(keyBorderWidth, keyBorderGradientColorName,
                                       keyGradientStop, keyBorderColorName)));
    }
    s.push_back(build(paintBorderCss, {M(keyBorderCss)}));
    return s;
}

struct ThemeBackground
{
    int theme;
    int stopPosition;
    const char *stop;
    int kind;
    const char *gradientColour;
    const char *upper, *lower, *pelmora;
};

const ThemeBackground kThemeBackgrounds[3] = {
    {1, 10, "1", 1, "#ffd700", " color: white;", "color: white;", " color: white;"},
    {2, 6, ".6", 4, "#ffd700", " color: yellow;", "color: yellow;", " color: yellow;"},
    {3, 3, ".3", 4, "blue", " color: #65307f;", "color: #00557f;", " color: #65307f;"},
};

Steps themeBackground(const ThemeBackground &t)
{
    const bool third = t.theme == 3;
    Steps s;
    if (third)
        s.push_back(call(clearShadows));
    append(s, {setFlag(&pelmora::rainbowBackgroundOn, false), setFlag(&pelmora::rainbowPelmoraOn, false),
               setFlag(&pelmora::rainbowLowercaseOn, false), setFlag(&pelmora::rainbowUppercaseOn, false)});
    if (third)
        s.push_back(setFlag(&pelmora::rainbowBorderOn, false));
    append(s, {slider("slider1", t.stopPosition), setText(keyGradientStop, t.stop),
               setNumber(keyBackgroundKind, t.kind)});
    if (t.theme != 1)
        s.push_back(sliderTo("hoSlider1", keyBackgroundKind));
    append(s, {setText(keyBackgroundGradientColor, t.gradientColour),
               setText(keyBackgroundColor, "black"),
               setText(keyBackgroundGradientColorName, t.gradientColour),
               setText(keyBackgroundColorName, "black")});
    if (third) {
        append(s, {setText(keyBorderGradientColor, "black"),
                   setText(keyBorderColor, "black"),
                   setText(keyBorderGradientColorName, "black"),
                   setText(keyBorderColorName, "black"), slider("sliderBorderWidth1", 0),
                   setText(keyBorderWidth, "0")});
    }
    if (t.theme == 1) {
        s.push_back(build(keyBackgroundCss,
                          {L("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "),
                           M(keyBackgroundGradientColor), L(", stop: 1  "),
                           M(keyBackgroundColor), L(");")}));
    } else {
        s.push_back(build(keyBackgroundCss,
                          radial(keyBackgroundGradientColorName, keyGradientStop,
                                 keyBackgroundColorName)));
    }
    if (third) {
        s.push_back(build(keyBorderCss,
                          radialBorder(keyBorderWidth, keyBorderGradientColorName,
                                       keyGradientStop, keyBorderColorName)));
    }

    // A: upper previews; B: lower previews; C: Pelmora previews.
    const std::vector<Piece> upperPreview = {M(&pelmora::upperColorCss),
                                             M(&pelmora::upperPreviewFontSizeCss),
                                             M(&pelmora::uppercaseFontCss)};
    const std::vector<Piece> upperLine = {L(kTransparent), M(&pelmora::upperColorCss),
                                          M(&pelmora::uppercaseFontCss)};
    append(s, {setText(&pelmora::upperColorCss, t.upper), style("demoLetter1_Uppercase", upperPreview),
               style("demoLetter4Uppercase", upperPreview),
               style("aKeysMap4", {M(&pelmora::upperColorCss), M(&pelmora::uppercaseFontCss)}),
               style("linePosition1Uppercase", upperLine), style("linePosition2Uppercase", upperLine)});
    const std::vector<Piece> lowerPlain = {M(&pelmora::lowerColorCss), M(&pelmora::lowercaseFontCss)};
    const std::vector<Piece> lowerPreview = {M(&pelmora::lowerColorCss),
                                             M(&pelmora::lowerPreviewFontSizeCss),
                                             M(&pelmora::lowercaseFontCss)};
    std::vector<Piece> firstDemo = lowerPreview;
    if (third)
        firstDemo.insert(firstDemo.begin(), L(kTransparent));
    const std::vector<Piece> lowerLine = {L(kTransparent), M(&pelmora::lowerColorCss),
                                          M(&pelmora::lowercaseFontCss)};
    append(s, {setText(&pelmora::lowerColorCss, t.lower), style("underScoreLeft", lowerPlain),
               style("underScoreRight", lowerPlain), style("demoLetter1_Lowercase", firstDemo),
               style("demoLetter4LowerCase", lowerPreview), style("aKeysMap3", lowerPlain),
               style("linePosition1Lowercase", lowerLine), style("linePosition2Lowercase", lowerLine)});
    const std::vector<Piece> pelmoraPreview = {M(&pelmora::pelmoraColorCss),
                                               M(&pelmora::upperPreviewFontSizeCss),
                                               M(&pelmora::pelmoraFontCss)};
    const std::vector<Piece> pelmoraLine = {L(kTransparent), M(&pelmora::pelmoraColorCss),
                                            M(&pelmora::pelmoraFontCss)};
    append(s, {setText(&pelmora::pelmoraColorCss, t.pelmora),
               style("demoLetter1_Pelmora", pelmoraPreview), style("demoLetter4Pelm", pelmoraPreview),
               style("aKeysMapPelm", {M(&pelmora::pelmoraColorCss), M(&pelmora::pelmoraFontCss)}),
               style("linePosition1Pelm", pelmoraLine), style("linePosition2Pelm", pelmoraLine)});

    // Game Play fragments and fields.
    append(s, {setText(gamePlayBackgroundGradientColor, "transparent"),
               setText(gamePlayBackgroundColor, "transparent"),
               build(gamePlayBackgroundCss,
                     verticalLinear(gamePlayBackgroundGradientColor,
                                    gamePlayGradientStop, gamePlayBackgroundColor)),
               setText(&pelmora::targetColorCss, "color: black;"),
               setText(&pelmora::entryColorCss, "color: black;"), call(themeFieldRestyle),
               setText(gamePlayBorderCss, "border: 1px solid #6e6e6e;")});

    // D: key background previews; E: the whole keyboard.
    const std::vector<Piece> sample = {M(&pelmora::keyShapeCss), M(keyBackgroundCss),
                                       M(keyBorderCss)};
    append(s, {style("demoLetter1Bg", {M(&pelmora::demoKeyShapeCss), M(keyBackgroundCss),
                                       M(keyBorderCss)}),
               style("aKeysMap5", sample), style("linePosition1BG", sample),
               style("linePosition2BG", sample), call(themeKeyboard), call(gold)});
    if (third) {
        append(s, {setText(wallpaperBackgroundGradientColor, "#00557f"),
                   setText(wallpaperBackgroundColor, "#34004f"),
                   setText(wallpaperBackgroundGradientColorName, "#00557f"),
                   setText(wallpaperBackgroundColorName, "#34004f"),
                   setText(wallpaperGradientStop, ".3"),
                   setNumber(wallpaperBackgroundKind, 1), slider("hoSlider7", 1),
                   build(wallpaperBackgroundCss,
                         verticalLinear(wallpaperBackgroundGradientColor,
                                        wallpaperGradientStop,
                                        wallpaperBackgroundColor)),
                   wallpaperLabel()});
    }
    s.push_back(call(doneKeys));
    if (third)
        s.push_back(build(paintBorderCss, {M(keyBorderCss)}));
    return s;
}

// Each table is built once and kept.
const Steps &table(int which)
{
    static const Steps tables[] = {shadowPreset1(),
                                   shadowPreset2(),
                                   shadowPreset3(),
                                   shadowPreset4(),
                                   themeBorder(1),
                                   themeBorder(2),
                                   themeBackground(kThemeBackgrounds[0]),
                                   themeBackground(kThemeBackgrounds[1]),
                                   themeBackground(kThemeBackgrounds[2])};
    return tables[which];
}

} // namespace

void pelmora::shadowTh1() { run(*this, table(0)); }
void pelmora::shadowTh2() { run(*this, table(1)); }
void pelmora::shadowTh3() { run(*this, table(2)); }
void pelmora::shadowTh4() { run(*this, table(3)); }
void pelmora::theme1_Border_function() { run(*this, table(4)); }
void pelmora::theme2_Border_function() { run(*this, table(5)); }
void pelmora::theme1_Background_function() { run(*this, table(6)); }
void pelmora::theme2_Background_function() { run(*this, table(7)); }
void pelmora::theme3_Background_function() { run(*this, table(8)); }
