// The shadow presets and the preset themes as data: each is a table of steps
// in the order the look is put together (set a member, set one side of a
// gradient target, move a slider, set a box or radio, run a shadow group,
// restyle a widget, call a service), and one function runs a table. Where
// two presets order the same steps differently, their tables differ, not the
// code.

#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "logic/gradients.h"
#include "restyle.h"

#include <QHash>
#include <QPointer>

#include <vector>

using shadowrules::Group;

namespace {

using gradients::Diagonal;
using gradients::Radial;
using gradients::Solid;
using gradients::Vertical;

// The gradient targets the presets set, by number.
enum Target { Keys = 1, Keypress = 2, Mouseover = 3, Highlight = 4, Finished = 5,
              Wallpaper = 7, GamePlay = 27 };
enum Side { Background, Border };

GradientSide &sideOf(pelmora &w, int target, Side side)
{
    GradientTarget &t = w.gradientTarget(target);
    return side == Border ? t.border : t.background;
}

// What a preset sets on one side of a gradient target. applyLook() sets the
// parts a look names in this order: the border width, the colours at 0 and
// at the stop, their names (the same texts), the stop, the kind, the shape
// slider (to the kind, or to a position for a target that keeps no kind),
// and last the fragment, built in a kind's form from what the side holds
// then, or given. Moving the shape slider runs its builder, so a preset that
// sets parts on both sides of a slider's move writes its look in parts.
struct GradientLook
{
    GradientLook() = default;
    GradientLook(Target t, Side s) : target(t), side(s) {}

    int target = 0;
    Side side = Background;
    const char *width = nullptr;
    const char *gradientColor = nullptr;
    const char *color = nullptr;
    bool names = false;
    const char *stop = nullptr;
    int kind = -1;
    bool kindOnSlider = false;
    int sliderPosition = -1;
    int builtAs = -1;
    const char *css = nullptr;

    GradientLook &borderWidth(const char *text) { return set(width, text); }
    GradientLook &colours(const char *atZero, const char *atStop)
    {
        gradientColor = atZero;
        return set(color, atStop);
    }
    GradientLook &coloursAndNames(const char *atZero, const char *atStop)
    {
        colours(atZero, atStop);
        return set(names, true);
    }
    GradientLook &colourAtStop(const char *text) { return set(color, text); }
    GradientLook &stopAt(const char *text) { return set(stop, text); }
    GradientLook &ofKind(int k) { return set(kind, k); }
    // The kind, shown on the shape slider.
    GradientLook &kindShown(int k)
    {
        kind = k;
        return set(kindOnSlider, true);
    }
    GradientLook &shapeSlider(int position) { return set(sliderPosition, position); }
    GradientLook &built(gradients::Kind form) { return set(builtAs, int(form)); }
    GradientLook &given(const char *fragment) { return set(css, fragment); }

private:
    template<typename T>
    GradientLook &set(T &field, T value)
    {
        field = value;
        return *this;
    }
};

GradientLook look(Target target, Side side)
{
    return GradientLook(target, side);
}

// The one place a preset's look of a gradient side is put together.
void applyLook(pelmora &w, const GradientLook &look)
{
    GradientTarget &target = w.gradientTarget(look.target);
    GradientSide &side = sideOf(w, look.target, look.side);
    if (look.width)
        target.borderWidth = QString::fromUtf8(look.width);
    if (look.gradientColor)
        side.gradientColor = QString::fromUtf8(look.gradientColor);
    if (look.color)
        side.color = QString::fromUtf8(look.color);
    if (look.names) {
        side.gradientColorName = QString::fromUtf8(look.gradientColor);
        side.colorName = QString::fromUtf8(look.color);
    }
    if (look.stop)
        target.stop = QString::fromUtf8(look.stop);
    if (look.kind >= 0)
        side.kind = look.kind;
    // A new position runs the shape slider's slot.
    if (look.kindOnSlider)
        w.ui->hoSlider[look.target]->setSliderPosition(side.kind);
    if (look.sliderPosition >= 0)
        w.ui->hoSlider[look.target]->setSliderPosition(look.sliderPosition);
    if (look.builtAs >= 0) {
        const gradients::SideColours colours = {side.gradientColor, side.color,
                                                side.gradientColorName, side.colorName};
        const QString &stop = target.stop;
        side.css = look.side == Border
                       ? gradients::borderCss(look.builtAs, colours, stop, target.borderWidth)
                       : gradients::backgroundCss(look.builtAs, colours, stop);
    }
    if (look.css)
        side.css = QString::fromUtf8(look.css);
}

// A piece of a style sheet: a literal, the current text of a member, or the
// current fragment of a gradient side.
struct Piece
{
    const char *text = nullptr;
    QString pelmora::*member = nullptr;
    int target = 0;
    Side side = Background;
};
Piece L(const char *text) { return {text, nullptr, 0, Background}; }
Piece M(QString pelmora::*member) { return {nullptr, member, 0, Background}; }
Piece css(Target target, Side side) { return {nullptr, nullptr, target, side}; }

struct Step
{
    enum Op {
        Flag,
        Text,
        Look,
        Check,
        Slider,
        GroupBox,
        GroupSlider,
        GroupColour,
        GroupSwatch,
        RunGroup,
        Style,
        Call
    };
    explicit Step(Op o) : op(o) {}
    // A gradient look is a step of its own.
    Step(const GradientLook &l) : op(Look), look(l) {}
    Op op;
    const char *widget = nullptr;
    bool pelmora::*flag = nullptr;
    QString pelmora::*text = nullptr;
    int value = 0;
    Group group = Group::UpperAbc;
    std::vector<Piece> pieces;
    GradientLook look;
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

QString joined(pelmora &w, const std::vector<Piece> &pieces)
{
    QString text;
    for (const Piece &p : pieces) {
        if (p.target)
            text += sideOf(w, p.target, p.side).css;
        else
            text += p.member ? w.*p.member : QString::fromUtf8(p.text);
    }
    return text;
}

// Finding a widget by name walks the window's two thousand widgets: each
// name a table gives is looked up once per window and kept.
QWidget *widgetNamed(pelmora &w, const char *name)
{
    static QHash<const char *, QPointer<QWidget>> found;
    QPointer<QWidget> &widget = found[name];
    if (!widget || widget->window() != &w)
        widget = w.findChild<QWidget *>(QLatin1String(name));
    Q_ASSERT_X(widget, "preset", name);
    return widget;
}

void run(pelmora &w, const Steps &steps)
{
    // Many steps restyle the same keys and previews: each gets its last
    // sheet once, at the end.
    RestyleBatch batch;
    for (const Step &s : steps) {
        switch (s.op) {
        case Step::Flag: w.*s.flag = s.value; break;
        case Step::Text: w.*s.text = QString::fromUtf8(s.pieces.front().text); break;
        case Step::Look: applyLook(w, s.look); break;
        case Step::Check:
            static_cast<QAbstractButton *>(widgetNamed(w, s.widget))->setChecked(s.value);
            break;
        case Step::Slider:
            static_cast<QAbstractSlider *>(widgetNamed(w, s.widget))->setSliderPosition(s.value);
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
            restyle(w.shadowControls(s.group).display, QString::fromUtf8(s.pieces.front().text));
            break;
        case Step::Style: restyle(widgetNamed(w, s.widget), joined(w, s.pieces)); break;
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
        restyle(bg, w.keyShapeCss + w.keyGradient.background.css + w.keyGradient.border.css);
    for (QLabel *cell : qAsConst(w.alphabetCellBgs))
        restyle(cell, w.cellShapeCss + w.keyGradient.background.css);
    for (QLabel *legend : qAsConst(w.keyLowerLabels))
        restyle(legend, w.lowerColorCss + w.lowercaseFontCss);
    for (int i = 0; i < 47; ++i) {
        restyle(w.alphabetUpperCells.at(i), w.upperColorCss + w.uppercaseFontCss);
        restyle(w.alphabetLowerCells.at(i), w.lowerColorCss + w.lowercaseFontCss);
        restyle(w.keyUpperLabels.at(i), w.upperColorCss + w.uppercaseFontCss);
        restyle(w.keyPelmoraLabels.at(i),
                w.pelmoraColorCss + w.pelmoraFontCss + w.pelmoraFontSizeCss);
    }
}

// The preset themes' version: all 54 Pelmora labels, the lists one by one.
void themeKeyboard(pelmora &w)
{
    for (QLabel *bg : qAsConst(w.keyBackgrounds))
        restyle(bg, w.keyShapeCss + w.keyGradient.background.css + w.keyGradient.border.css);
    for (QLabel *cell : qAsConst(w.alphabetCellBgs))
        restyle(cell, w.cellShapeCss + w.keyGradient.background.css);
    for (QLabel *pelmoraLabel : qAsConst(w.keyPelmoraLabels))
        restyle(pelmoraLabel, w.pelmoraColorCss + w.pelmoraFontCss + w.pelmoraFontSizeCss);
    for (QLabel *legend : qAsConst(w.keyLowerLabels))
        restyle(legend, w.lowerColorCss + w.lowercaseFontCss);
    for (int i = 0; i < 47; ++i) {
        restyle(w.alphabetUpperCells.at(i), w.upperColorCss + w.uppercaseFontCss);
        restyle(w.alphabetLowerCells.at(i), w.lowerColorCss + w.lowercaseFontCss);
        restyle(w.keyUpperLabels.at(i), w.upperColorCss + w.uppercaseFontCss);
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
    restyle(w.ui->underScoreRight, look);
    restyle(w.ui->underScoreLeft, look);
}

// The themes' Game Play text: the chosen fields, and their captions while
// "Include Header" is on.
void themeFieldRestyle(pelmora &w)
{
    const bool header = w.ui->gamePlayCb->isChecked();
    if (w.ui->matchThisCm->isChecked()) {
        w.set_Match_StyleSheet();
        if (header)
            restyle(w.ui->matchThis,
                    QStringLiteral("background-color: transparent;  font: 12pt 'MS Shell Dlg 2';")
                        + w.targetColorCss);
    } else if (w.ui->yourEntryCm->isChecked()) {
        w.set_User_StyleSheet();
        if (header)
            restyle(w.ui->yourEntry,
                    QStringLiteral("background-color: transparent; font: 12pt 'MS Shell Dlg 2';")
                        + w.targetColorCss);
    } else {
        w.set_Match_StyleSheet();
        w.set_User_StyleSheet();
        if (header) {
            const QString caption =
                QStringLiteral("background-color: transparent; font: 12pt 'MS Shell Dlg 2';")
                + w.targetColorCss;
            restyle(w.ui->matchThis, caption);
            restyle(w.ui->yourEntry, caption);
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
    const std::vector<Piece> sample = {M(&pelmora::keyShapeCss), css(Keys, Background),
                                       css(Keys, Border)};
    const std::vector<Piece> upper = {L(kTransparent), M(&pelmora::upperColorCss),
                                      M(&pelmora::uppercaseFontCss)};
    const std::vector<Piece> lower = {L(kTransparent), M(&pelmora::lowerColorCss),
                                      M(&pelmora::lowercaseFontCss)};
    return {style("demoLetter1Bg", {M(&pelmora::demoKeyShapeCss), css(Keys, Background)}),
            style("demoLetter4Bg", {M(&pelmora::demoKeyShapeCss), css(Keys, Background)}),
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
    return style("wallpaper", {css(Wallpaper, Background), css(Wallpaper, Border)});
}

Step keypressPreview()
{
    return style("demoLetterCenterBG", {M(&pelmora::demoKeyShapeCss),
                                        css(Keypress, Background),
                                        css(Keypress, Border)});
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
                                        css(Mouseover, Background),
                                        css(Mouseover, Border)}),
            style("demoLetter1_3", upper), style("demoLetter3_3", lower)};
}

Steps highlightPreviews(bool goldenLast)
{
    const Step background = style("demoLetterHiBg", {M(&pelmora::demoKeyShapeCss),
                                                     css(Highlight, Background),
                                                     css(Highlight, Border)});
    const Step golden = style("goldenHighlight", {M(&pelmora::keyShapeCss),
                                                  css(Highlight, Background),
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
    const std::vector<Piece> field = {css(GamePlay, Background), css(GamePlay, Border)};
    return {style("leUserBg", field), style("leMatchBg", field)};
}

// Theme 1's key border: a repeating radial gradient with its stop fixed at
// .8 and one blank before the colour, which is not the builder's form.
void theme1KeyBorder(pelmora &w)
{
    GradientTarget &key = w.keyGradient;
    key.border.css = QStringLiteral("border-style:solid; border-width:") + key.borderWidth
                     + QStringLiteral("px; border-color: qradialgradient(spread:repeat, cx:  .5, "
                                      "cy:  .5, radius: .1,fx:0.5, fy:0.5,   stop : 0 ")
                     + key.border.gradientColorName + QStringLiteral(", stop: .8 ")
                     + key.border.colorName + QStringLiteral(");");
}

void paintBorderFollowsKeys(pelmora &w)
{
    w.paintGradient.border.css = w.keyGradient.border.css;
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
    append(s, {look(Wallpaper, Background).colours("#ffff00", "#ffff00").kindShown(1)
                   .built(Vertical),
               look(Wallpaper, Border).colours("#ffff00", "#ffff00").ofKind(1).built(Vertical),
               wallpaperLabel(), look(Keys, Background).given("background-color: #ffff00;")});
    append(s, keyPreviews());
    append(s, {look(Keys, Border).given("border: none;"),
               look(GamePlay, Background).given("background-color: #ffff00;"),
               // Key press
               setText(&pelmora::keypressUpperColorCss, "color: #ffff00;"),
               setText(&pelmora::keypressLowerColorCss, "color: #ffff00;"),
               look(Keypress, Background).colours("#ffff00", "#ffff00").kindShown(1)
                   .built(Vertical),
               keypressPreview(),
               // Finished keys
               setText(&pelmora::finishedColorCss, "color: #ffff00;"),
               look(Finished, Background).colours("#550000", "#550000").shapeSlider(1)
                   .built(Vertical),
               call(demoLetters),
               // Mouse-over
               setText(&pelmora::mouseoverUpperColorCss, "color: blue;"),
               setText(&pelmora::mouseoverLowerColorCss, "color: blue;"),
               look(Mouseover, Background).colours("gold", "gold").stopAt(".5").kindShown(1)
                   .built(Vertical)});
    append(s, mouseoverPreviews(false));
    append(s, {// Highlight: the kind slider shows the border kind, then the background's;
               // both fragments are built after.
               setText(&pelmora::upperHighlightColorCss, "color: #005500;"),
               setText(&pelmora::lowerHighlightColorCss, "color: #005500;"),
               look(Highlight, Border).borderWidth("4").colours("#ffff00", "#aa0000").stopAt(".8")
                   .kindShown(3),
               look(Highlight, Background).kindShown(0),
               look(Highlight, Background).colourAtStop("#ffff00").built(Solid),
               look(Highlight, Border).built(Diagonal)});
    append(s, highlightPreviews(false));
    append(s, {check("gamePlayCb", true), setText(&pelmora::targetColorCss, "color: #aa0000;"),
               setText(&pelmora::entryColorCss, "color: #aa0000;"), call(fieldRestyle),
               look(GamePlay, Border).given("border: none;")});
    append(s, fieldBackgrounds());
    append(s, {style("matchThis",
                     {L("color: #aa0000; background-color: transparent; font: 12pt 'MS Shell Dlg 2';")}),
               style("yourEntry",
                     {L("color: #aa0000; background-color: transparent; font: 12pt 'MS Shell Dlg 2';")}),
               style("matchThisBg", {css(GamePlay, Background)}),
               style("yourEntryBg", {css(GamePlay, Background)}), call(wholeKeyboard),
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
    append(s, {look(Keys, Background).coloursAndNames("#aa0000", "black").stopAt("1").kindShown(4)
                   .built(Radial),
               look(Keys, Border).given("border: none;"),
               look(Wallpaper, Background).colours("#aa0000", "black").stopAt(".5").kindShown(3)
                   .built(Diagonal),
               look(Wallpaper, Border).colours("#aa0000", "black").ofKind(1).built(Vertical),
               wallpaperLabel()});
    append(s, keyPreviews());
    append(s, {look(GamePlay, Background).coloursAndNames("#aa0000", "black").stopAt("1")
                   .kindShown(4).built(Radial),
               look(GamePlay, Border).given("border: none;"),
               // Key press
               setText(&pelmora::keypressUpperColorCss, "color: black;"),
               setText(&pelmora::keypressLowerColorCss, "color: black;"),
               look(Keypress, Background).colours("#aa0000", "black").stopAt(".5").kindShown(4)
                   .built(Vertical),
               keypressPreview(),
               // Mouse-over
               setText(&pelmora::mouseoverUpperColorCss, "color: #aa0000;"),
               setText(&pelmora::mouseoverLowerColorCss, "color: #aa0000;"),
               look(Mouseover, Background).colours("black", "black").stopAt(".5").kindShown(1)
                   .built(Vertical)});
    append(s, mouseoverPreviews(true));
    append(s, {// Highlight: the border goes flat before the shape slider moves, which
               // rebuilds the side the radios choose.
               setText(&pelmora::upperHighlightColorCss, "color: #ffd700;"),
               setText(&pelmora::lowerHighlightColorCss, "color: #ffd700;"),
               look(Highlight, Background).coloursAndNames("#ffd700", "black").stopAt(".7"),
               look(Highlight, Border).given("border: none;"),
               look(Highlight, Background).kindShown(4).built(Radial)});
    append(s, highlightPreviews(false));
    append(s, {// Finished keys
               setText(&pelmora::finishedColorCss, "color: black;"),
               look(Finished, Background).colours("black", "#aa0000").stopAt(".8").shapeSlider(4)
                   .built(Vertical),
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
    append(s, {look(Wallpaper, Background).colours("#3e3e3e", "#3e3e3e").kindShown(1)
                   .built(Vertical),
               look(Wallpaper, Border).colours("#3e3e3e", "#3e3e3e").ofKind(1).built(Vertical),
               wallpaperLabel(), look(Keys, Background).given("background-color: black;")});
    append(s, keyPreviews());
    append(s, {look(Keys, Border).given("border: none;"),
               // Key press
               setText(&pelmora::keypressUpperColorCss, "color: blue;"),
               setText(&pelmora::keypressLowerColorCss, "color: blue;"),
               look(Keypress, Background).colours("black", "black").kindShown(1).built(Vertical),
               look(Keypress, Border).given("border: none;"), keypressPreview(),
               // Finished keys: the shape slider moves before the stop is
               // set, the stop slider after.
               setText(&pelmora::finishedColorCss, "color: black;"),
               look(Finished, Background).coloursAndNames("#fefefe", "#3e3e3e").shapeSlider(4),
               look(Finished, Background).stopAt(".5"), slider("slider5", 5),
               look(Finished, Background).built(Radial),
               call(demoLetters),
               // Mouse-over
               setText(&pelmora::mouseoverUpperColorCss, "color: black;"),
               setText(&pelmora::mouseoverLowerColorCss, "color: black;"),
               look(Mouseover, Background).colours("white", "white").stopAt(".5").kindShown(1)
                   .built(Vertical)});
    append(s, mouseoverPreviews(true));
    append(s, {// Highlight: as in preset 1.
               setText(&pelmora::lowerHighlightColorCss, "color: black;"),
               setText(&pelmora::upperHighlightColorCss, "color: black;"),
               look(Highlight, Border).borderWidth("0").colours("yellow", "yellow").stopAt(".5")
                   .kindShown(1),
               look(Highlight, Background).kindShown(1),
               look(Highlight, Background).colourAtStop("yellow").built(Solid),
               look(Highlight, Border).built(Diagonal)});
    append(s, highlightPreviews(false));
    append(s, {// Game Play fields: background, then a one-pixel white border
               look(GamePlay, Background).colours("#3e3e3e", "#3e3e3e").stopAt("0").kindShown(1)
                   .built(Vertical),
               slider("sliderBorderWidth27", 1),
               look(GamePlay, Border).borderWidth("1").colours("white", "white").kindShown(1)
                   .built(Vertical),
               check("gamePlayCb", false), setText(&pelmora::targetColorCss, "color: black;"),
               setText(&pelmora::entryColorCss, "color: black;"), call(fieldRestyle)});
    append(s, fieldBackgrounds());
    const std::vector<Piece> caption = {
        M(&pelmora::targetColorCss), L(" background-color: transparent; font: 12pt 'MS Shell Dlg 2';")};
    append(s, {style("matchThis", caption), style("yourEntry", caption),
               style("matchThisBg", {css(GamePlay, Background)}),
               style("yourEntryBg", {css(GamePlay, Background)}), call(wholeKeyboard),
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
    append(s, {look(Keys, Background).coloursAndNames("#00d3d3", "#00d3d3").stopAt("0").kindShown(0)
                   .built(Radial),
               look(Keys, Border).given("border: none;"),
               look(Wallpaper, Background).coloursAndNames("#00d3d3", "#00d3d3").stopAt("0")
                   .kindShown(0).built(Diagonal),
               look(Wallpaper, Border).colours("#00d3d3", "#00d3d3").ofKind(1).built(Vertical),
               wallpaperLabel()});
    append(s, keyPreviews());
    append(s, {look(GamePlay, Background).coloursAndNames("#00d3d3", "#00d3d3").stopAt("0")
                   .kindShown(0).built(Radial),
               look(GamePlay, Border).given("border: none;"),
               // Key press
               setText(&pelmora::keypressUpperColorCss, "color: #00d3d3;"),
               setText(&pelmora::keypressLowerColorCss, "color: #00d3d3;"),
               look(Keypress, Background).colours("#e60000", "#00d3d3").stopAt("1").kindShown(5)
                   .built(Vertical),
               keypressPreview(),
               // Mouse-over
               setText(&pelmora::mouseoverUpperColorCss, "color: #e60000;"),
               setText(&pelmora::mouseoverLowerColorCss, "color: #e60000;"),
               look(Mouseover, Background).colours("#00d3d3", "#00d3d3").stopAt(".5").kindShown(0)
                   .built(Vertical)});
    append(s, mouseoverPreviews(true));
    append(s, {// Highlight: as in preset 2.
               setText(&pelmora::upperHighlightColorCss, "color: #00d3d3;"),
               setText(&pelmora::lowerHighlightColorCss, "color: #00d3d3;"),
               look(Highlight, Background).coloursAndNames("#00d3d3", "#e60000").stopAt("1"),
               look(Highlight, Border).given("border: none;"),
               look(Highlight, Background).kindShown(4).built(Radial)});
    append(s, highlightPreviews(true));
    append(s, {// Finished keys
               setText(&pelmora::finishedColorCss, "color: #00d3d3;"),
               look(Finished, Background).colours("#00ffff", "#00ffff").stopAt(".8").shapeSlider(0)
                   .built(Vertical),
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
    Steps s = {call(clearShadows), setFlag(&pelmora::rainbowBorderOn, false)};
    if (theme == 1) {
        append(s, {look(Keys, Border).borderWidth("10").coloursAndNames("#ffd700", "black"),
                   slider("slider1", 8), look(Keys, Border).stopAt(".8").kindShown(5),
                   slider("sliderBorderWidth1", 10), call(theme1KeyBorder)});
    } else {
        append(s, {look(Keys, Border).coloursAndNames("#ffd700", "black"),
                   slider("sliderBorderWidth1", 6), slider("slider1", 8),
                   look(Keys, Border).stopAt(".8").kindShown(4).built(Radial)});
    }
    s.push_back(call(paintBorderFollowsKeys));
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
    s.push_back(slider("slider1", t.stopPosition));
    if (t.theme == 1) {
        // The kind stays off the shape slider.
        s.push_back(look(Keys, Background).coloursAndNames(t.gradientColour, "black").stopAt(t.stop)
                        .ofKind(t.kind).built(Vertical));
    } else {
        // The shape slider moves before the colours change; theme 3 also
        // gives the keys a black border of width 0.
        append(s, {look(Keys, Background).stopAt(t.stop).kindShown(t.kind),
                   look(Keys, Background).coloursAndNames(t.gradientColour, "black")});
        if (third) {
            append(s, {look(Keys, Border).coloursAndNames("black", "black"),
                       slider("sliderBorderWidth1", 0), look(Keys, Border).borderWidth("0")});
        }
        s.push_back(look(Keys, Background).built(Radial));
        if (third)
            s.push_back(look(Keys, Border).built(Radial));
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
    append(s, {look(GamePlay, Background).colours("transparent", "transparent").built(Vertical),
               setText(&pelmora::targetColorCss, "color: black;"),
               setText(&pelmora::entryColorCss, "color: black;"), call(themeFieldRestyle),
               look(GamePlay, Border).given("border: 1px solid #6e6e6e;")});

    // D: key background previews; E: the whole keyboard.
    const std::vector<Piece> sample = {M(&pelmora::keyShapeCss), css(Keys, Background),
                                       css(Keys, Border)};
    append(s, {style("demoLetter1Bg", {M(&pelmora::demoKeyShapeCss), css(Keys, Background),
                                       css(Keys, Border)}),
               style("aKeysMap5", sample), style("linePosition1BG", sample),
               style("linePosition2BG", sample), call(themeKeyboard), call(gold)});
    if (third) {
        append(s, {look(Wallpaper, Background).coloursAndNames("#00557f", "#34004f").stopAt(".3")
                       .kindShown(1).built(Vertical),
                   wallpaperLabel()});
    }
    s.push_back(call(doneKeys));
    if (third)
        s.push_back(call(paintBorderFollowsKeys));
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
