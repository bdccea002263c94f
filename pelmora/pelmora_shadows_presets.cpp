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

// A piece of a style sheet: a literal or the current text of a member.
struct Piece
{
    const char *text = nullptr;
    QString pelmora::*member = nullptr;
};
Piece L(const char *text) { return {text, nullptr}; }
Piece M(QString pelmora::*member) { return {nullptr, member}; }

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
    int pelmora::*number = nullptr;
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
Step setNumber(int pelmora::*member, int value)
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
Step sliderTo(const char *widget, int pelmora::*member)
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
Step build(QString pelmora::*member, std::vector<Piece> pieces)
{
    Step s(Step::Build);
    s.text = member;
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

using Member = QString pelmora::*;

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
        text += p.member ? w.*p.member : QString::fromUtf8(p.text);
    return text;
}

QWidget *widgetNamed(pelmora &w, const char *name)
{
    QWidget *widget = w.findChild<QWidget *>(QLatin1String(name));
    Q_ASSERT_X(widget, "preset", name);
    return widget;
}

void run(pelmora &w, const Steps &steps)
{
    for (const Step &s : steps) {
        switch (s.op) {
        case Step::Flag: w.*s.flag = s.value; break;
        case Step::Text: w.*s.text = QString::fromUtf8(s.pieces.front().text); break;
        case Step::Number: w.*s.number = s.value; break;
        case Step::Check:
            static_cast<QAbstractButton *>(widgetNamed(w, s.widget))->setChecked(s.value);
            break;
        case Step::Slider:
            static_cast<QAbstractSlider *>(widgetNamed(w, s.widget))->setSliderPosition(s.value);
            break;
        case Step::SliderToMember:
            static_cast<QAbstractSlider *>(widgetNamed(w, s.widget))->setSliderPosition(w.*s.number);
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
        case Step::Build: w.*s.text = joined(w, s.pieces); break;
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
        bg->setStyleSheet(w.keyShapeCss + w.keyBackgroundCss + w.keyBorderCss);
    for (QLabel *cell : qAsConst(w.alphabetCellBgs))
        cell->setStyleSheet(w.cellShapeCss + w.keyBackgroundCss);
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
        bg->setStyleSheet(w.keyShapeCss + w.keyBackgroundCss + w.keyBorderCss);
    for (QLabel *cell : qAsConst(w.alphabetCellBgs))
        cell->setStyleSheet(w.cellShapeCss + w.keyBackgroundCss);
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
    const std::vector<Piece> sample = {M(&pelmora::keyShapeCss), M(&pelmora::keyBackgroundCss),
                                       M(&pelmora::keyBorderCss)};
    const std::vector<Piece> upper = {L(kTransparent), M(&pelmora::upperColorCss),
                                      M(&pelmora::uppercaseFontCss)};
    const std::vector<Piece> lower = {L(kTransparent), M(&pelmora::lowerColorCss),
                                      M(&pelmora::lowercaseFontCss)};
    return {style("demoLetter1Bg", {M(&pelmora::demoKeyShapeCss), M(&pelmora::keyBackgroundCss)}),
            style("demoLetter4Bg", {M(&pelmora::demoKeyShapeCss), M(&pelmora::keyBackgroundCss)}),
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
    return style("wallpaper", {M(&pelmora::wallpaperBackgroundCss), M(&pelmora::wallpaperBorderCss)});
}

Step keypressPreview()
{
    return style("demoLetterCenterBG", {M(&pelmora::demoKeyShapeCss),
                                        M(&pelmora::keypressBackgroundCss),
                                        M(&pelmora::keypressBorderCss)});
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
                                        M(&pelmora::mouseoverBackgroundCss),
                                        M(&pelmora::mouseoverBorderCss)}),
            style("demoLetter1_3", upper), style("demoLetter3_3", lower)};
}

Steps highlightPreviews(bool goldenLast)
{
    const Step background = style("demoLetterHiBg", {M(&pelmora::demoKeyShapeCss),
                                                     M(&pelmora::highlightBackgroundCss),
                                                     M(&pelmora::highlightBorderCss)});
    const Step golden = style("goldenHighlight", {M(&pelmora::keyShapeCss),
                                                  M(&pelmora::highlightBackgroundCss),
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
    const std::vector<Piece> field = {M(&pelmora::gamePlayBackgroundCss), M(&pelmora::gamePlayBorderCss)};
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
    append(s, {setText(&pelmora::wallpaperBackgroundGradientColor, "#ffff00"),
               setText(&pelmora::wallpaperBackgroundColor, "#ffff00"),
               setNumber(&pelmora::wallpaperBackgroundKind, 1),
               sliderTo("hoSlider7", &pelmora::wallpaperBackgroundKind),
               build(&pelmora::wallpaperBackgroundCss,
                     verticalLinear(&pelmora::wallpaperBackgroundGradientColor,
                                    &pelmora::wallpaperGradientStop, &pelmora::wallpaperBackgroundColor)),
               setText(&pelmora::wallpaperBorderGradientColor, "#ffff00"),
               setText(&pelmora::wallpaperBorderColor, "#ffff00"),
               setNumber(&pelmora::wallpaperBorderKind, 1),
               build(&pelmora::wallpaperBorderCss,
                     verticalLinearBorder(&pelmora::wallpaperBorderWidth,
                                          &pelmora::wallpaperBorderGradientColor,
                                          &pelmora::wallpaperGradientStop, &pelmora::wallpaperBorderColor)),
               wallpaperLabel(), setText(&pelmora::keyBackgroundCss, "background-color: #ffff00;")});
    append(s, keyPreviews());
    append(s, {setText(&pelmora::keyBorderCss, "border: none;"),
               setText(&pelmora::gamePlayBackgroundCss, "background-color: #ffff00;"),
               // Key press
               setText(&pelmora::keypressUpperColorCss, "color: #ffff00;"),
               setText(&pelmora::keypressLowerColorCss, "color: #ffff00;"),
               setText(&pelmora::keypressBackgroundGradientColor, "#ffff00"),
               setText(&pelmora::keypressBackgroundColor, "#ffff00"),
               setNumber(&pelmora::keypressBackgroundKind, 1),
               sliderTo("hoSlider2", &pelmora::keypressBackgroundKind),
               build(&pelmora::keypressBackgroundCss,
                     verticalLinear(&pelmora::keypressBackgroundGradientColor,
                                    &pelmora::keypressGradientStop, &pelmora::keypressBackgroundColor)),
               keypressPreview(),
               // Finished keys
               setText(&pelmora::finishedColorCss, "color: #ffff00;"),
               setText(&pelmora::finishedBackgroundGradientColor, "#550000"),
               setText(&pelmora::finishedBackgroundColor, "#550000"), slider("hoSlider5", 1),
               build(&pelmora::finishedBackgroundCss,
                     verticalLinear(&pelmora::finishedBackgroundGradientColor,
                                    &pelmora::finishedGradientStop, &pelmora::finishedBackgroundColor)),
               call(demoLetters),
               // Mouse-over
               setText(&pelmora::mouseoverUpperColorCss, "color: blue;"),
               setText(&pelmora::mouseoverLowerColorCss, "color: blue;"),
               setText(&pelmora::mouseoverBackgroundGradientColor, "gold"),
               setText(&pelmora::mouseoverBackgroundColor, "gold"),
               setText(&pelmora::mouseoverGradientStop, ".5"),
               setNumber(&pelmora::mouseoverBackgroundKind, 1),
               sliderTo("hoSlider3", &pelmora::mouseoverBackgroundKind),
               build(&pelmora::mouseoverBackgroundCss,
                     verticalLinear(&pelmora::mouseoverBackgroundGradientColor,
                                    &pelmora::mouseoverGradientStop, &pelmora::mouseoverBackgroundColor))});
    append(s, mouseoverPreviews(false));
    append(s, {// Highlight: the kind slider shows the border kind, then the background's.
               setText(&pelmora::upperHighlightColorCss, "color: #005500;"),
               setText(&pelmora::lowerHighlightColorCss, "color: #005500;"),
               setText(&pelmora::highlightBorderWidth, "4"),
               setText(&pelmora::highlightBorderGradientColor, "#ffff00"),
               setText(&pelmora::highlightBorderColor, "#aa0000"),
               setText(&pelmora::highlightGradientStop, ".8"),
               setNumber(&pelmora::highlightBorderKind, 3),
               sliderTo("hoSlider4", &pelmora::highlightBorderKind),
               setNumber(&pelmora::highlightBackgroundKind, 0),
               sliderTo("hoSlider4", &pelmora::highlightBackgroundKind),
               setText(&pelmora::highlightBackgroundColor, "#ffff00"),
               build(&pelmora::highlightBackgroundCss, solid(&pelmora::highlightBackgroundColor)),
               build(&pelmora::highlightBorderCss,
                     diagonalLinearBorder(&pelmora::highlightBorderWidth,
                                          &pelmora::highlightBorderGradientColor,
                                          &pelmora::highlightGradientStop, &pelmora::highlightBorderColor))});
    append(s, highlightPreviews(false));
    append(s, {check("gamePlayCb", true), setText(&pelmora::targetColorCss, "color: #aa0000;"),
               setText(&pelmora::entryColorCss, "color: #aa0000;"), call(fieldRestyle),
               setText(&pelmora::gamePlayBorderCss, "border: none;")});
    append(s, fieldBackgrounds());
    append(s, {style("matchThis",
                     {L("color: #aa0000; background-color: transparent; font: 12pt 'MS Shell Dlg 2';")}),
               style("yourEntry",
                     {L("color: #aa0000; background-color: transparent; font: 12pt 'MS Shell Dlg 2';")}),
               style("matchThisBg", {M(&pelmora::gamePlayBackgroundCss)}),
               style("yourEntryBg", {M(&pelmora::gamePlayBackgroundCss)}), call(wholeKeyboard),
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
    append(s, {setText(&pelmora::keyBackgroundGradientColor, "#aa0000"),
               setText(&pelmora::keyBackgroundColor, "black"),
               setText(&pelmora::keyBackgroundGradientColorName, "#aa0000"),
               setText(&pelmora::keyBackgroundColorName, "black"),
               setNumber(&pelmora::keyBackgroundKind, 4), setText(&pelmora::keyGradientStop, "1"),
               sliderTo("hoSlider1", &pelmora::keyBackgroundKind),
               build(&pelmora::keyBackgroundCss,
                     radial(&pelmora::keyBackgroundGradientColorName, &pelmora::keyGradientStop,
                            &pelmora::keyBackgroundColorName)),
               setText(&pelmora::keyBorderCss, "border: none;"),
               // Wallpaper
               setText(&pelmora::wallpaperBackgroundGradientColor, "#aa0000"),
               setText(&pelmora::wallpaperBackgroundColor, "black"),
               setNumber(&pelmora::wallpaperBackgroundKind, 3),
               setText(&pelmora::wallpaperGradientStop, ".5"),
               sliderTo("hoSlider7", &pelmora::wallpaperBackgroundKind),
               build(&pelmora::wallpaperBackgroundCss,
                     diagonalLinear(&pelmora::wallpaperBackgroundGradientColor,
                                    &pelmora::wallpaperGradientStop, &pelmora::wallpaperBackgroundColor)),
               setText(&pelmora::wallpaperBorderGradientColor, "#aa0000"),
               setText(&pelmora::wallpaperBorderColor, "black"),
               setNumber(&pelmora::wallpaperBorderKind, 1),
               build(&pelmora::wallpaperBorderCss,
                     verticalLinearBorder(&pelmora::wallpaperBorderWidth,
                                          &pelmora::wallpaperBorderGradientColor,
                                          &pelmora::wallpaperGradientStop, &pelmora::wallpaperBorderColor)),
               wallpaperLabel()});
    append(s, keyPreviews());
    append(s, {// Game Play fields
               setText(&pelmora::gamePlayBackgroundGradientColor, "#aa0000"),
               setText(&pelmora::gamePlayBackgroundColor, "black"),
               setText(&pelmora::gamePlayBackgroundGradientColorName, "#aa0000"),
               setText(&pelmora::gamePlayBackgroundColorName, "black"),
               setText(&pelmora::gamePlayGradientStop, "1"),
               setNumber(&pelmora::gamePlayBackgroundKind, 4),
               sliderTo("hoSlider27", &pelmora::gamePlayBackgroundKind),
               build(&pelmora::gamePlayBackgroundCss,
                     radial(&pelmora::gamePlayBackgroundGradientColorName,
                            &pelmora::gamePlayGradientStop, &pelmora::gamePlayBackgroundColorName)),
               setText(&pelmora::gamePlayBorderCss, "border: none;"),
               // Key press
               setText(&pelmora::keypressUpperColorCss, "color: black;"),
               setText(&pelmora::keypressLowerColorCss, "color: black;"),
               setText(&pelmora::keypressBackgroundGradientColor, "#aa0000"),
               setText(&pelmora::keypressBackgroundColor, "black"),
               setText(&pelmora::keypressGradientStop, ".5"),
               setNumber(&pelmora::keypressBackgroundKind, 4),
               sliderTo("hoSlider2", &pelmora::keypressBackgroundKind),
               build(&pelmora::keypressBackgroundCss,
                     verticalLinear(&pelmora::keypressBackgroundGradientColor,
                                    &pelmora::keypressGradientStop, &pelmora::keypressBackgroundColor)),
               keypressPreview(),
               // Mouse-over
               setText(&pelmora::mouseoverUpperColorCss, "color: #aa0000;"),
               setText(&pelmora::mouseoverLowerColorCss, "color: #aa0000;"),
               setText(&pelmora::mouseoverBackgroundGradientColor, "black"),
               setText(&pelmora::mouseoverBackgroundColor, "black"),
               setText(&pelmora::mouseoverGradientStop, ".5"),
               setNumber(&pelmora::mouseoverBackgroundKind, 1),
               sliderTo("hoSlider3", &pelmora::mouseoverBackgroundKind),
               build(&pelmora::mouseoverBackgroundCss,
                     verticalLinear(&pelmora::mouseoverBackgroundGradientColor,
                                    &pelmora::mouseoverGradientStop, &pelmora::mouseoverBackgroundColor))});
    append(s, mouseoverPreviews(true));
    append(s, {// Highlight
               setText(&pelmora::upperHighlightColorCss, "color: #ffd700;"),
               setText(&pelmora::lowerHighlightColorCss, "color: #ffd700;"),
               setText(&pelmora::highlightBackgroundGradientColor, "#ffd700"),
               setText(&pelmora::highlightBackgroundColor, "black"),
               setText(&pelmora::highlightBackgroundGradientColorName, "#ffd700"),
               setText(&pelmora::highlightBackgroundColorName, "black"),
               setText(&pelmora::highlightGradientStop, ".7"),
               setText(&pelmora::highlightBorderCss, "border: none;"),
               setNumber(&pelmora::highlightBackgroundKind, 4),
               sliderTo("hoSlider4", &pelmora::highlightBackgroundKind),
               build(&pelmora::highlightBackgroundCss,
                     radial(&pelmora::highlightBackgroundGradientColorName,
                            &pelmora::highlightGradientStop, &pelmora::highlightBackgroundColorName))});
    append(s, highlightPreviews(false));
    append(s, {// Finished keys
               setText(&pelmora::finishedColorCss, "color: black;"),
               setText(&pelmora::finishedBackgroundGradientColor, "black"),
               setText(&pelmora::finishedBackgroundColor, "#aa0000"),
               setText(&pelmora::finishedGradientStop, ".8"), slider("hoSlider5", 4),
               build(&pelmora::finishedBackgroundCss,
                     verticalLinear(&pelmora::finishedBackgroundGradientColor,
                                    &pelmora::finishedGradientStop, &pelmora::finishedBackgroundColor)),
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
    append(s, {setText(&pelmora::wallpaperBackgroundGradientColor, "#3e3e3e"),
               setText(&pelmora::wallpaperBackgroundColor, "#3e3e3e"),
               setNumber(&pelmora::wallpaperBackgroundKind, 1),
               sliderTo("hoSlider7", &pelmora::wallpaperBackgroundKind),
               build(&pelmora::wallpaperBackgroundCss,
                     verticalLinear(&pelmora::wallpaperBackgroundGradientColor,
                                    &pelmora::wallpaperGradientStop, &pelmora::wallpaperBackgroundColor)),
               setText(&pelmora::wallpaperBorderGradientColor, "#3e3e3e"),
               setText(&pelmora::wallpaperBorderColor, "#3e3e3e"),
               setNumber(&pelmora::wallpaperBorderKind, 1),
               build(&pelmora::wallpaperBorderCss,
                     verticalLinearBorder(&pelmora::wallpaperBorderWidth,
                                          &pelmora::wallpaperBorderGradientColor,
                                          &pelmora::wallpaperGradientStop, &pelmora::wallpaperBorderColor)),
               wallpaperLabel(), setText(&pelmora::keyBackgroundCss, "background-color: black;")});
    append(s, keyPreviews());
    append(s, {setText(&pelmora::keyBorderCss, "border: none;"),
               // Key press
               setText(&pelmora::keypressUpperColorCss, "color: blue;"),
               setText(&pelmora::keypressLowerColorCss, "color: blue;"),
               setText(&pelmora::keypressBackgroundGradientColor, "black"),
               setText(&pelmora::keypressBackgroundColor, "black"),
               setNumber(&pelmora::keypressBackgroundKind, 1),
               sliderTo("hoSlider2", &pelmora::keypressBackgroundKind),
               build(&pelmora::keypressBackgroundCss,
                     verticalLinear(&pelmora::keypressBackgroundGradientColor,
                                    &pelmora::keypressGradientStop, &pelmora::keypressBackgroundColor)),
               setText(&pelmora::keypressBorderCss, "border: none;"), keypressPreview(),
               // Finished keys
               setText(&pelmora::finishedColorCss, "color: black;"),
               setText(&pelmora::finishedBackgroundGradientColor, "#fefefe"),
               setText(&pelmora::finishedBackgroundColor, "#3e3e3e"),
               setText(&pelmora::finishedBackgroundGradientColorName, "#fefefe"),
               setText(&pelmora::finishedBackgroundColorName, "#3e3e3e"), slider("hoSlider5", 4),
               setText(&pelmora::finishedGradientStop, ".5"), slider("slider5", 5),
               build(&pelmora::finishedBackgroundCss,
                     radial(&pelmora::finishedBackgroundGradientColorName,
                            &pelmora::finishedGradientStop, &pelmora::finishedBackgroundColorName)),
               call(demoLetters),
               // Mouse-over
               setText(&pelmora::mouseoverUpperColorCss, "color: black;"),
               setText(&pelmora::mouseoverLowerColorCss, "color: black;"),
               setText(&pelmora::mouseoverBackgroundGradientColor, "white"),
               setText(&pelmora::mouseoverBackgroundColor, "white"),
               setText(&pelmora::mouseoverGradientStop, ".5"),
               setNumber(&pelmora::mouseoverBackgroundKind, 1),
               sliderTo("hoSlider3", &pelmora::mouseoverBackgroundKind),
               build(&pelmora::mouseoverBackgroundCss,
                     verticalLinear(&pelmora::mouseoverBackgroundGradientColor,
                                    &pelmora::mouseoverGradientStop, &pelmora::mouseoverBackgroundColor))});
    append(s, mouseoverPreviews(true));
    append(s, {// Highlight
               setText(&pelmora::lowerHighlightColorCss, "color: black;"),
               setText(&pelmora::upperHighlightColorCss, "color: black;"),
               setText(&pelmora::highlightBorderWidth, "0"),
               setText(&pelmora::highlightBorderGradientColor, "yellow"),
               setText(&pelmora::highlightBorderColor, "yellow"),
               setText(&pelmora::highlightGradientStop, ".5"),
               setNumber(&pelmora::highlightBorderKind, 1),
               sliderTo("hoSlider4", &pelmora::highlightBorderKind),
               setNumber(&pelmora::highlightBackgroundKind, 1),
               sliderTo("hoSlider4", &pelmora::highlightBackgroundKind),
               setText(&pelmora::highlightBackgroundColor, "yellow"),
               build(&pelmora::highlightBackgroundCss, solid(&pelmora::highlightBackgroundColor)),
               build(&pelmora::highlightBorderCss,
                     diagonalLinearBorder(&pelmora::highlightBorderWidth,
                                          &pelmora::highlightBorderGradientColor,
                                          &pelmora::highlightGradientStop, &pelmora::highlightBorderColor))});
    append(s, highlightPreviews(false));
    append(s, {// Game Play fields: background, then a one-pixel white border
               setText(&pelmora::gamePlayBackgroundGradientColor, "#3e3e3e"),
               setText(&pelmora::gamePlayBackgroundColor, "#3e3e3e"),
               setText(&pelmora::gamePlayGradientStop, "0"),
               setNumber(&pelmora::gamePlayBackgroundKind, 1),
               sliderTo("hoSlider27", &pelmora::gamePlayBackgroundKind),
               build(&pelmora::gamePlayBackgroundCss,
                     verticalLinear(&pelmora::gamePlayBackgroundGradientColor,
                                    &pelmora::gamePlayGradientStop, &pelmora::gamePlayBackgroundColor)),
               slider("sliderBorderWidth27", 1), setText(&pelmora::gamePlayBorderWidth, "1"),
               setText(&pelmora::gamePlayBorderGradientColor, "white"),
               setText(&pelmora::gamePlayBorderColor, "white"),
               setNumber(&pelmora::gamePlayBorderKind, 1),
               sliderTo("hoSlider27", &pelmora::gamePlayBorderKind),
               build(&pelmora::gamePlayBorderCss,
                     verticalLinearBorder(&pelmora::gamePlayBorderWidth,
                                          &pelmora::gamePlayBorderGradientColor,
                                          &pelmora::gamePlayGradientStop, &pelmora::gamePlayBorderColor)),
               check("gamePlayCb", false), setText(&pelmora::targetColorCss, "color: black;"),
               setText(&pelmora::entryColorCss, "color: black;"), call(fieldRestyle)});
    append(s, fieldBackgrounds());
    const std::vector<Piece> caption = {
        M(&pelmora::targetColorCss), L(" background-color: transparent; font: 12pt 'MS Shell Dlg 2';")};
    append(s, {style("matchThis", caption), style("yourEntry", caption),
               style("matchThisBg", {M(&pelmora::gamePlayBackgroundCss)}),
               style("yourEntryBg", {M(&pelmora::gamePlayBackgroundCss)}), call(wholeKeyboard),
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
    append(s, {setText(&pelmora::keyBackgroundGradientColor, "#00d3d3"),
               setText(&pelmora::keyBackgroundColor, "#00d3d3"),
               setText(&pelmora::keyBackgroundGradientColorName, "#00d3d3"),
               setText(&pelmora::keyBackgroundColorName, "#00d3d3"),
               setNumber(&pelmora::keyBackgroundKind, 0), setText(&pelmora::keyGradientStop, "0"),
               sliderTo("hoSlider1", &pelmora::keyBackgroundKind),
               build(&pelmora::keyBackgroundCss,
                     radial(&pelmora::keyBackgroundGradientColorName, &pelmora::keyGradientStop,
                            &pelmora::keyBackgroundColorName)),
               setText(&pelmora::keyBorderCss, "border: none;"),
               // Wallpaper
               setText(&pelmora::wallpaperBackgroundGradientColor, "#00d3d3"),
               setText(&pelmora::wallpaperBackgroundColor, "#00d3d3"),
               setText(&pelmora::wallpaperBackgroundGradientColorName, "#00d3d3"),
               setText(&pelmora::wallpaperBackgroundColorName, "#00d3d3"),
               setNumber(&pelmora::wallpaperBackgroundKind, 0),
               setText(&pelmora::wallpaperGradientStop, "0"),
               sliderTo("hoSlider7", &pelmora::wallpaperBackgroundKind),
               build(&pelmora::wallpaperBackgroundCss,
                     diagonalLinear(&pelmora::wallpaperBackgroundGradientColor,
                                    &pelmora::wallpaperGradientStop, &pelmora::wallpaperBackgroundColor)),
               setText(&pelmora::wallpaperBorderGradientColor, "#00d3d3"),
               setText(&pelmora::wallpaperBorderColor, "#00d3d3"),
               setNumber(&pelmora::wallpaperBorderKind, 1),
               build(&pelmora::wallpaperBorderCss,
                     verticalLinearBorder(&pelmora::wallpaperBorderWidth,
                                          &pelmora::wallpaperBorderGradientColor,
                                          &pelmora::wallpaperGradientStop, &pelmora::wallpaperBorderColor)),
               wallpaperLabel()});
    append(s, keyPreviews());
    append(s, {// Game Play fields
               setText(&pelmora::gamePlayBackgroundGradientColor, "#00d3d3"),
               setText(&pelmora::gamePlayBackgroundColor, "#00d3d3"),
               setText(&pelmora::gamePlayBackgroundGradientColorName, "#00d3d3"),
               setText(&pelmora::gamePlayBackgroundColorName, "#00d3d3"),
               setText(&pelmora::gamePlayGradientStop, "0"),
               setNumber(&pelmora::gamePlayBackgroundKind, 0),
               sliderTo("hoSlider27", &pelmora::gamePlayBackgroundKind),
               build(&pelmora::gamePlayBackgroundCss,
                     radial(&pelmora::gamePlayBackgroundGradientColorName,
                            &pelmora::gamePlayGradientStop, &pelmora::gamePlayBackgroundColorName)),
               setText(&pelmora::gamePlayBorderCss, "border: none;"),
               // Key press
               setText(&pelmora::keypressUpperColorCss, "color: #00d3d3;"),
               setText(&pelmora::keypressLowerColorCss, "color: #00d3d3;"),
               setText(&pelmora::keypressBackgroundGradientColor, "#e60000"),
               setText(&pelmora::keypressBackgroundColor, "#00d3d3"),
               setText(&pelmora::keypressGradientStop, "1"),
               setNumber(&pelmora::keypressBackgroundKind, 5),
               sliderTo("hoSlider2", &pelmora::keypressBackgroundKind),
               build(&pelmora::keypressBackgroundCss,
                     verticalLinear(&pelmora::keypressBackgroundGradientColor,
                                    &pelmora::keypressGradientStop, &pelmora::keypressBackgroundColor)),
               keypressPreview(),
               // Mouse-over
               setText(&pelmora::mouseoverUpperColorCss, "color: #e60000;"),
               setText(&pelmora::mouseoverLowerColorCss, "color: #e60000;"),
               setText(&pelmora::mouseoverBackgroundGradientColor, "#00d3d3"),
               setText(&pelmora::mouseoverBackgroundColor, "#00d3d3"),
               setText(&pelmora::mouseoverGradientStop, ".5"),
               setNumber(&pelmora::mouseoverBackgroundKind, 0),
               sliderTo("hoSlider3", &pelmora::mouseoverBackgroundKind),
               build(&pelmora::mouseoverBackgroundCss,
                     verticalLinear(&pelmora::mouseoverBackgroundGradientColor,
                                    &pelmora::mouseoverGradientStop, &pelmora::mouseoverBackgroundColor))});
    append(s, mouseoverPreviews(true));
    append(s, {// Highlight
               setText(&pelmora::upperHighlightColorCss, "color: #00d3d3;"),
               setText(&pelmora::lowerHighlightColorCss, "color: #00d3d3;"),
               setText(&pelmora::highlightBackgroundGradientColor, "#00d3d3"),
               setText(&pelmora::highlightBackgroundColor, "#e60000"),
               setText(&pelmora::highlightBackgroundGradientColorName, "#00d3d3"),
               setText(&pelmora::highlightBackgroundColorName, "#e60000"),
               setText(&pelmora::highlightGradientStop, "1"),
               setText(&pelmora::highlightBorderCss, "border: none;"),
               setNumber(&pelmora::highlightBackgroundKind, 4),
               sliderTo("hoSlider4", &pelmora::highlightBackgroundKind),
               build(&pelmora::highlightBackgroundCss,
                     radial(&pelmora::highlightBackgroundGradientColorName,
                            &pelmora::highlightGradientStop, &pelmora::highlightBackgroundColorName))});
    append(s, highlightPreviews(true));
    append(s, {// Finished keys
               setText(&pelmora::finishedColorCss, "color: #00d3d3;"),
               setText(&pelmora::finishedBackgroundGradientColor, "#00ffff"),
               setText(&pelmora::finishedBackgroundColor, "#00ffff"),
               setText(&pelmora::finishedGradientStop, ".8"), slider("hoSlider5", 0),
               build(&pelmora::finishedBackgroundCss,
                     verticalLinear(&pelmora::finishedBackgroundGradientColor,
                                    &pelmora::finishedGradientStop, &pelmora::finishedBackgroundColor)),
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
               setText(&pelmora::keyBorderGradientColor, "#ffd700"),
               setText(&pelmora::keyBorderColor, "black"),
               setText(&pelmora::keyBorderGradientColorName, "#ffd700"),
               setText(&pelmora::keyBorderColorName, "black")};
    if (theme == 1)
        s.push_back(setText(&pelmora::keyBorderWidth, "10"));
    else
        s.push_back(slider("sliderBorderWidth1", 6));
    append(s, {slider("slider1", 8), setText(&pelmora::keyGradientStop, ".8"),
               setNumber(&pelmora::keyBorderKind, theme == 1 ? 5 : 4),
               sliderTo("hoSlider1", &pelmora::keyBorderKind)});
    if (theme == 1) {
        append(s, {slider("sliderBorderWidth1", 10),
                   build(&pelmora::keyBorderCss,
                         {L("border-style:solid; border-width:"), M(&pelmora::keyBorderWidth),
                          L("px; border-color: qradialgradient(spread:repeat, cx:  .5, cy:  .5, "
                            "radius: .1,fx:0.5, fy:0.5,   stop : 0 "),
                          M(&pelmora::keyBorderGradientColorName), L(", stop: .8 "),
                          M(&pelmora::keyBorderColorName), L(");")})});
    } else {
        s.push_back(build(&pelmora::keyBorderCss,
                          radialBorder(&pelmora::keyBorderWidth, &pelmora::keyBorderGradientColorName,
                                       &pelmora::keyGradientStop, &pelmora::keyBorderColorName)));
    }
    s.push_back(build(&pelmora::paintBorderCss, {M(&pelmora::keyBorderCss)}));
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
    append(s, {slider("slider1", t.stopPosition), setText(&pelmora::keyGradientStop, t.stop),
               setNumber(&pelmora::keyBackgroundKind, t.kind)});
    if (t.theme != 1)
        s.push_back(sliderTo("hoSlider1", &pelmora::keyBackgroundKind));
    append(s, {setText(&pelmora::keyBackgroundGradientColor, t.gradientColour),
               setText(&pelmora::keyBackgroundColor, "black"),
               setText(&pelmora::keyBackgroundGradientColorName, t.gradientColour),
               setText(&pelmora::keyBackgroundColorName, "black")});
    if (third) {
        append(s, {setText(&pelmora::keyBorderGradientColor, "black"),
                   setText(&pelmora::keyBorderColor, "black"),
                   setText(&pelmora::keyBorderGradientColorName, "black"),
                   setText(&pelmora::keyBorderColorName, "black"), slider("sliderBorderWidth1", 0),
                   setText(&pelmora::keyBorderWidth, "0")});
    }
    if (t.theme == 1) {
        s.push_back(build(&pelmora::keyBackgroundCss,
                          {L("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "),
                           M(&pelmora::keyBackgroundGradientColor), L(", stop: 1  "),
                           M(&pelmora::keyBackgroundColor), L(");")}));
    } else {
        s.push_back(build(&pelmora::keyBackgroundCss,
                          radial(&pelmora::keyBackgroundGradientColorName, &pelmora::keyGradientStop,
                                 &pelmora::keyBackgroundColorName)));
    }
    if (third) {
        s.push_back(build(&pelmora::keyBorderCss,
                          radialBorder(&pelmora::keyBorderWidth, &pelmora::keyBorderGradientColorName,
                                       &pelmora::keyGradientStop, &pelmora::keyBorderColorName)));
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
    append(s, {setText(&pelmora::gamePlayBackgroundGradientColor, "transparent"),
               setText(&pelmora::gamePlayBackgroundColor, "transparent"),
               build(&pelmora::gamePlayBackgroundCss,
                     verticalLinear(&pelmora::gamePlayBackgroundGradientColor,
                                    &pelmora::gamePlayGradientStop, &pelmora::gamePlayBackgroundColor)),
               setText(&pelmora::targetColorCss, "color: black;"),
               setText(&pelmora::entryColorCss, "color: black;"), call(themeFieldRestyle),
               setText(&pelmora::gamePlayBorderCss, "border: 1px solid #6e6e6e;")});

    // D: key background previews; E: the whole keyboard.
    const std::vector<Piece> sample = {M(&pelmora::keyShapeCss), M(&pelmora::keyBackgroundCss),
                                       M(&pelmora::keyBorderCss)};
    append(s, {style("demoLetter1Bg", {M(&pelmora::demoKeyShapeCss), M(&pelmora::keyBackgroundCss),
                                       M(&pelmora::keyBorderCss)}),
               style("aKeysMap5", sample), style("linePosition1BG", sample),
               style("linePosition2BG", sample), call(themeKeyboard), call(gold)});
    if (third) {
        append(s, {setText(&pelmora::wallpaperBackgroundGradientColor, "#00557f"),
                   setText(&pelmora::wallpaperBackgroundColor, "#34004f"),
                   setText(&pelmora::wallpaperBackgroundGradientColorName, "#00557f"),
                   setText(&pelmora::wallpaperBackgroundColorName, "#34004f"),
                   setText(&pelmora::wallpaperGradientStop, ".3"),
                   setNumber(&pelmora::wallpaperBackgroundKind, 1), slider("hoSlider7", 1),
                   build(&pelmora::wallpaperBackgroundCss,
                         verticalLinear(&pelmora::wallpaperBackgroundGradientColor,
                                        &pelmora::wallpaperGradientStop,
                                        &pelmora::wallpaperBackgroundColor)),
                   wallpaperLabel()});
    }
    s.push_back(call(doneKeys));
    if (third)
        s.push_back(build(&pelmora::paintBorderCss, {M(&pelmora::keyBorderCss)}));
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
