// The shadow presets and the preset themes as data: each is a table of steps
// in the order the look is put together (set a member, set one side of a
// gradient target, move a slider, set a box or radio, run a shadow group,
// restyle a widget, call a service), and one function runs a table. Where
// two presets order the same steps differently, their tables differ, not the
// code.

#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "keylooks.h"
#include "logic/gradients.h"
#include "restyle.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <vector>

using shadowrules::Group;

namespace {

using gradients::Diagonal;
using gradients::Radial;
using gradients::Solid;
using gradients::Vertical;
using keylooks::Ground;
using keylooks::sampleLetter;
using SampleRow = pelmora::SampleRow;

// The gradient targets the presets set, by number.
enum Target { Keys = 1, Keypress = 2, Mouseover = 3, Highlight = 4, Finished = 5,
              Wallpaper = 7, GamePlay = 27 };
enum Side { Background, Border };

// The target numbers pass straight to gradientTarget(), and applyLook() uses the same numbers to
// index ui->hoSlider, so each enum value must match the window's own numbering. The reference
// points into the window's state, so writing through it changes the window directly. Any side
// other than Border gives the background.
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
    // A default look is what every non-Look Step carries in its look field; run() applies a look
    // only for a Look step, so that default is never used.
    GradientLook() = default;
    GradientLook(Target t, Side s) : target(t), side(s) {}

    // Each text part left null, and each number left at -1, is a part the look does not name, and
    // applyLook() leaves that part of the window as it stands. A look can therefore touch a single
    // part, as lookups like look(Finished, Background).stopAt(".5") do.
    int target = 0;
    Side side = Background;
    const char *width = nullptr;
    const char *gradientColor = nullptr;
    const char *color = nullptr;
    // Set only by coloursAndNames(), which sets both colour texts in the same call, so the name
    // copies made in applyLook() never read a null text.
    bool names = false;
    const char *stop = nullptr;
    // Kind 0 is a real kind (kindShown(0) appears in presets 1 and 4), so -1 is the "not named"
    // mark, not 0.
    int kind = -1;
    // When true, applyLook() moves the target's shape slider to the side's kind after storing it,
    // and the slider's slot then runs with the side already updated.
    bool kindOnSlider = false;
    // A position given on its own, for targets like Finished whose look keeps no kind; it is
    // applied after any kindOnSlider move.
    int sliderPosition = -1;
    // Holds a gradients::Kind as an int, so that -1 can mean "build no fragment".
    int builtAs = -1;
    // A given fragment is applied last in applyLook(), so it replaces one built in the same look.
    const char *css = nullptr;

    // Every setter returns the look itself, so a preset writes a side as one chain, for example
    // look(Keys, Border).stopAt(".8").kindShown(4).built(Radial).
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
    // Both parameters deduce T, so the value must already have the field's exact type. This is why
    // built() casts its Kind to int and why names is passed true rather than an int.
    template<typename T>
    GradientLook &set(T &field, T value)
    {
        field = value;
        return *this;
    }
};

// A short factory so that table entries read as look(Target, Side) followed by the chain of parts.
GradientLook look(Target target, Side side)
{
    return GradientLook(target, side);
}

// The one place a preset's look of a gradient side is put together.
void applyLook(pelmora &w, const GradientLook &look)
{
    // The border width and the stop belong to the target, not to a side, so a look on either side
    // changes them for both sides.
    GradientTarget &target = w.gradientTarget(look.target);
    GradientSide &side = sideOf(w, look.target, look.side);
    if (look.width)
        target.borderWidth = QString::fromUtf8(look.width);
    if (look.gradientColor)
        side.gradientColor = QString::fromUtf8(look.gradientColor);
    if (look.color)
        side.color = QString::fromUtf8(look.color);
    // The names take the very texts this look gives as colours; they are not read back from the
    // side.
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
    // Built after any slider move, so this fragment replaces whatever the slider's slot wrote for
    // this side. It reads the colours, names and stop as they stand now, including parts set by
    // earlier looks in the same table.
    if (look.builtAs >= 0) {
        const gradients::SideColours colours = {side.gradientColor, side.color,
                                                side.gradientColorName, side.colorName};
        const QString &stop = target.stop;
        // Only the border form takes the target's width; the background form is built from the
        // colours and the stop alone.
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
    // A literal is a piece whose member and target are both unset; joined() tests the target
    // first, then the member, and falls back to this text.
    const char *text = nullptr;
    // Read when the step runs, not when the table is built, so the piece picks up whatever an
    // earlier step in the same run stored in that member.
    QString pelmora::*member = nullptr;
    // Target 0 means "not a gradient fragment"; the enum starts at 1, so every real target is
    // nonzero.
    int target = 0;
    Side side = Background;
};
// L gives a literal, M gives a member's text at run time, and css gives a gradient side's fragment
// at run time.
Piece L(const char *text) { return {text, nullptr, 0, Background}; }
Piece M(QString pelmora::*member) { return {nullptr, member, 0, Background}; }
Piece css(Target target, Side side) { return {nullptr, nullptr, target, side}; }

// One tagged record serves every kind of step: op says which fields run() reads, and the rest stay
// at their defaults.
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
    // A bool for Flag, Check and GroupBox steps, and a slider position for Slider and GroupSlider
    // steps.
    int value = 0;
    // Only the group ops and RunGroup read this field; UpperAbc merely fills it for every other
    // step.
    Group group = Group::UpperAbc;
    // Text, GroupColour and GroupSwatch steps read only the first piece's literal; a Style step
    // joins all the pieces.
    std::vector<Piece> pieces;
    // A style built by its look's formula when the step runs.
    std::function<QString(pelmora &)> lookOf;
    GradientLook look;
    // A plain function pointer with no captures, so services are written as free functions such as
    // paintOff or gold.
    void (*service)(pelmora &) = nullptr;
};

Step setFlag(bool pelmora::*flag, bool on)
{
    Step s(Step::Flag);
    s.flag = flag;
    s.value = on;
    return s;
}
// The text is stored as a single literal piece, which run() reads back with front().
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
// A null text leaves pieces empty; only the box and slider steps pass null, and run() reads
// front() only for colour and swatch steps.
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
// A function or lambda that takes a const pelmora & converts to this type too, as upperLetter and
// the wallpaper lambda do.
Step style(const char *widget, std::function<QString(pelmora &)> lookOf)
{
    Step s(Step::Style);
    s.widget = widget;
    s.lookOf = std::move(lookOf);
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

// The style is built at the moment the step runs. For example, the caption
// {M(&pelmora::targetColorCss), L(" background-color: transparent; ...")}, with targetColorCss
// holding "color: black;", gives "color: black; background-color: transparent; ...".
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
    // The hash is keyed by the name pointer, not its text, and lives for the whole program. Each
    // table literal is found once, and QPointer drops an entry's widget when that widget is
    // destroyed.
    static QHash<const char *, QPointer<QWidget>> found;
    // operator[] inserts a null QPointer the first time a name is seen, and that null entry fails
    // the test below and triggers the search.
    QPointer<QWidget> &widget = found[name];
    // An entry holding a widget of another window is searched again, so a second pelmora window
    // refills the entry with its own widget.
    if (!widget || widget->window() != &w)
        widget = w.findChild<QWidget *>(QLatin1String(name));
    // The check runs only in debug builds and reports the missing widget's name.
    Q_ASSERT_X(widget, "preset", name);
    return widget;
}

// The steps run strictly in table order, because later steps read members, fragments and slider
// results left by earlier ones.
void run(pelmora &w, const Steps &steps)
{
    // Many steps restyle the same keys and previews: each gets its last
    // sheet once, at the end.
    RestyleBatch batch;
    for (const Step &s : steps) {
        switch (s.op) {
        // The stored int is converted back to bool.
        case Step::Flag: w.*s.flag = s.value; break;
        case Step::Text: w.*s.text = QString::fromUtf8(s.pieces.front().text); break;
        case Step::Look: applyLook(w, s.look); break;
        case Step::Check:
            // The cast relies on each Check step naming a button widget; setChecked() may run that
            // button's own slots.
            static_cast<QAbstractButton *>(widgetNamed(w, s.widget))->setChecked(s.value);
            break;
        case Step::Slider:
            static_cast<QAbstractSlider *>(widgetNamed(w, s.widget))->setSliderPosition(s.value);
            break;
        // This runs the group with whatever box, slider and colour the preceding group steps left
        // in place.
        case Step::RunGroup: w.applyShadowGroup(s.group); break;
        case Step::GroupBox: w.shadowControls(s.group).box->setChecked(s.value); break;
        case Step::GroupSlider:
            w.shadowControls(s.group).distance->setSliderPosition(s.value);
            break;
        case Step::GroupColour:
            // The colour is written into the group's record, which is why shadowGroup() puts this
            // step before RunGroup.
            w.shadowRecord(s.group).color = QString::fromUtf8(s.pieces.front().text);
            break;
        case Step::GroupSwatch:
            restyle(w.shadowControls(s.group).display, QString::fromUtf8(s.pieces.front().text));
            break;
        case Step::Style:
            // A lookOf formula wins over pieces. Either way the sheet is computed now, from the
            // state at this step.
            restyle(widgetNamed(w, s.widget), s.lookOf ? s.lookOf(w) : joined(w, s.pieces));
            break;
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

// Turns off the five rainbow flags; the themes clear the same flags through setFlag steps instead.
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
    // Only these eight groups get the corner here; Pelmora and the four Game Play groups keep
    // whatever corner they had.
    for (Group g : {Group::UpperAbc, Group::LowerAbc, Group::UpperAbcBg, Group::LowerAbcBg,
                    Group::UpperKey, Group::LowerKey, Group::OddKeys, Group::EvenKeys})
        w.shadowControls(g).bottomRight->setChecked(true);
}

void bottomRightOfTwelve(pelmora &w)
{
    // Twelve means the eight corners above plus the four Game Play groups.
    bottomRightOfEight(w);
    for (Group g : {Group::TargetText, Group::TargetBg, Group::EntryText, Group::EntryBg})
        w.shadowControls(g).bottomRight->setChecked(true);
}

// The target and entry fields by the Game Play colour radios: "Match This",
// "Your Entry" or both.
void fieldRestyle(pelmora &w)
{
    // "Match This" is tested first. When neither radio is checked, both fields are restyled.
    if (w.ui->matchThisCm->isChecked()) {
        w.set_Match_StyleSheet();
    } else if (w.ui->yourEntryCm->isChecked()) {
        w.set_User_StyleSheet();
    } else {
        w.set_Match_StyleSheet();
        w.set_User_StyleSheet();
    }
}

// Every key, cell and legend from the fragments; the shadow presets restyle
// the character keys' Pelmora labels, the preset themes all 54.
void wholeKeyboard(pelmora &w)
{
    w.restyleKeyboardPlain(47);
}

void themeKeyboard(pelmora &w)
{
    w.restyleKeyboardPlain(54);
}

// Done characters get their finished look back (Forward or Reverse only).
void doneKeys(pelmora &w)
{
    // When no characters are correct yet, nothing is restored. The two radios are tested
    // independently, and when neither is checked no finished look is applied.
    if (w.game.correctCount != 0) {
        if (w.ui->rbForward_2->isChecked())
            w.forwardIsKeyPressed_CSS();
        if (w.ui->rbReverse_2->isChecked())
            w.reverseIsKeyPressed_CSS();
    }
}

void gold(pelmora &w)
{
    // Applies the gold highlight only while its flag is on; otherwise the keys keep what the
    // keyboard restyle gave them.
    if (w.goldHighlightOn)
        w.goldHighOn();
}

void underscores(pelmora &w)
{
    // One sheet, built from the lower colour and font on a clear ground, serves both underscore
    // legends.
    const QString look = keylooks::legend(w.lowerColorCss, w.lowercaseFontCss, Ground::Clear);
    restyle(w.ui->underScoreRight, look);
    restyle(w.ui->underScoreLeft, look);
}

// The themes' Game Play text: the chosen fields, and their captions while
// "Include Header" is on.
void themeFieldRestyle(pelmora &w)
{
    // "Include Header" is read once; when it is off, only the fields are restyled and the captions
    // keep their current sheets.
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
            // Both captions take targetColorCss, the same as the single-caption branches above.
            const QString caption =
                QStringLiteral("background-color: transparent; font: 12pt 'MS Shell Dlg 2';")
                + w.targetColorCss;
            restyle(w.ui->matchThis, caption);
            restyle(w.ui->yourEntry, caption);
        }
    }
}

// Wrappers that give these member functions the plain function-pointer form call() needs.
void clearShadows(pelmora &w) { w.shadowThClear(); }
void demoLetters(pelmora &w) { w.set_dem_StyleSheet(); }

// The samples of each row of the keyboard in the row's look as it stands.
void keySamples(pelmora &w)
{
    // The keys' sample row is built from the key shape and the Keys target's background and border
    // fragments as they stand when the step runs.
    w.restyleSamples(SampleRow::Keys, keylooks::face(w.keyShapeCss, w.keyGradient.background.css,
                                                     w.keyGradient.border.css));
}
void upperSamples(pelmora &w) { w.restyleSamples(SampleRow::Upper, w.upperColorCss); }
void lowerSamples(pelmora &w) { w.restyleSamples(SampleRow::Lower, w.lowerColorCss); }
void pelmoraSamples(pelmora &w) { w.restyleSamples(SampleRow::Pelmora, w.pelmoraColorCss); }

// The sample letters of the option pages, each in its colour, size and font.
QString upperLetter(const pelmora &w)
{
    return sampleLetter(w.upperColorCss, w.upperPreviewFontSizeCss, w.uppercaseFontCss);
}
QString lowerLetter(const pelmora &w)
{
    return sampleLetter(w.lowerColorCss, w.lowerPreviewFontSizeCss, w.lowercaseFontCss);
}
QString pelmoraLetter(const pelmora &w)
{
    // The Pelmora letter borrows the upper preview size, since the window keeps no separate
    // Pelmora size member here.
    return sampleLetter(w.pelmoraColorCss, w.upperPreviewFontSizeCss, w.pelmoraFontCss);
}

// A demonstration key in a gradient target's look.
std::function<QString(pelmora &)> demoKey(Target target)
{
    // The target is captured by value, and its fragments are read only when the step runs. A
    // single demoKey(Keypress) step therefore shows the look set by earlier steps in the same
    // table.
    return [target](pelmora &w) {
        const GradientTarget &t = w.gradientTarget(target);
        return keylooks::face(w.demoKeyShapeCss, t.background.css, t.border.css);
    };
}

Steps textColourPreviews()
{
    return {call(pelmoraSamples), style("demoLetter4Pelm", pelmoraLetter),
            style("demoLetter1_Pelmora", pelmoraLetter), style("demoLetter4Uppercase", upperLetter)};
}

Steps keyPreviews()
{
    // The demonstration keys without their border.
    auto keyGround = [](const pelmora &w) {
        // An empty border fragment keeps these two previews without a border, whatever the Keys
        // border holds.
        return keylooks::face(w.demoKeyShapeCss, w.keyGradient.background.css, QString());
    };
    // The sample rows come after the two previews, so they use the upper, lower and key looks
    // already stored by earlier steps.
    return {style("demoLetter1Bg", keyGround), style("demoLetter4Bg", keyGround),
            call(upperSamples), call(lowerSamples), call(keySamples)};
}

Step wallpaperLabel()
{
    // The wallpaper label takes both of the Wallpaper target's fragments, so every preset sets
    // both wallpaper sides before this step.
    return style("wallpaper", [](const pelmora &w) {
        return keylooks::wallpaper(w.wallpaperGradient.background.css,
                                   w.wallpaperGradient.border.css);
    });
}

Step keypressPreview()
{
    return style("demoLetterCenterBG", demoKey(Keypress));
}

// The mouse-over previews; the letters on their own or a clear ground.
Steps mouseoverPreviews(bool transparent)
{
    // A preset that passes true shows the mouse-over letters on a clear ground; one that passes
    // false shows them on their own ground.
    const Ground ground = transparent ? Ground::Clear : Ground::Own;
    return {style("demoLetterRightBg", demoKey(Mouseover)),
            style("demoLetter1_3",
                  [ground](const pelmora &w) {
                      return sampleLetter(w.mouseoverUpperColorCss, w.upperPreviewFontSizeCss,
                                          w.uppercaseFontCss, ground);
                  }),
            style("demoLetter3_3", [ground](const pelmora &w) {
                return sampleLetter(w.mouseoverLowerColorCss, w.lowerPreviewFontSizeCss,
                                    w.lowercaseFontCss, ground);
            })};
}

Steps highlightPreviews(bool goldenLast)
{
    const Step background = style("demoLetterHiBg", demoKey(Highlight));
    const Step golden = style("goldenHighlight", [](const pelmora &w) {
        return keylooks::goldSample(w.keyShapeCss, w.highlightGradient.background.css,
                                    w.upperHighlightColorCss);
    });
    const Step upper = style("demoLetterHiE", [](const pelmora &w) {
        return sampleLetter(w.upperHighlightColorCss, w.upperPreviewFontSizeCss,
                            w.uppercaseFontCss, Ground::Clear);
    });
    const Step lower = style("demoLetterHiLowD", [](const pelmora &w) {
        return sampleLetter(w.lowerHighlightColorCss, w.samplePreviewFontSizeCss,
                            w.lowercaseFontCss, Ground::Clear);
    });
    // Preset 4 passes true and restyles the gold sample last; the other presets restyle it second.
    if (goldenLast)
        return {background, upper, lower, golden};
    return {background, golden, upper, lower};
}

Steps textColours(const char *colour)
{
    // The same colour goes to the upper, lower and Pelmora text, and the previews appended after
    // it read those three members.
    Steps steps = {setText(&pelmora::upperColorCss, colour), setText(&pelmora::lowerColorCss, colour),
                   setText(&pelmora::pelmoraColorCss, colour)};
    append(steps, textColourPreviews());
    return steps;
}

Steps fieldBackgrounds()
{
    // Each field's sheet is the GamePlay background fragment followed by its border fragment, read
    // when the step runs. In preset 1 this gives "background-color: #ffff00;border: none;".
    const std::vector<Piece> field = {css(GamePlay, Background), css(GamePlay, Border)};
    return {style("leUserBg", field), style("leMatchBg", field)};
}

// Theme 1's key border: a repeating radial gradient with its stop fixed at
// .8 and one blank before the colour, which is not the builder's form.
void theme1KeyBorder(pelmora &w)
{
    GradientTarget &key = w.keyGradient;
    // Uses the width and names stored by the looks earlier in themeBorder(1). With width "10" and
    // names "#ffd700" and "black", it gives "border-width:10px; ... stop : 0 #ffd700, stop: .8
    // black);". The result is written straight into the fragment, replacing whatever the sliders'
    // slots built.
    key.border.css = QStringLiteral("border-style:solid; border-width:") + key.borderWidth
                     + QStringLiteral("px; border-color: qradialgradient(spread:repeat, cx:  .5, "
                                      "cy:  .5, radius: .1,fx:0.5, fy:0.5,   stop : 0 ")
                     + key.border.gradientColorName + QStringLiteral(", stop: .8 ")
                     + key.border.colorName + QStringLiteral(");");
}

void paintBorderFollowsKeys(pelmora &w)
{
    // The text is copied at this moment, so a later change to the keys' border does not reach the
    // paint target until this step runs again.
    w.paintGradient.border.css = w.keyGradient.border.css;
}

// --- Shadow preset 1 -----------------------------------------------------------

const char *const kGrey = "#484848";
// A complete swatch sheet, used by GroupSwatch steps to restyle a group's colour display.
const char *const kGreySwatch = "background-color: #484848;";
const char *const kRed = "#aa0000";
const char *const kRedSwatch = "background-color: #aa0000;";

Steps shadowPreset1()
{
    // EntryBg's box is checked here and checked again by its own shadow group further down.
    Steps s = {call(paintOff), call(bottomRightOfEight), check("yourEntryCb", true),
               groupStep(Step::GroupBox, Group::EntryBg, true, nullptr)};
    // The TargetText group is switched off but still receives distance 3 and the grey colour, so
    // turning its box on later shows that shadow.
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
    // The background moves the shape slider to kind 1, while the border stores kind 1 without
    // moving it. Both sides are built before wallpaperLabel() reads them.
    append(s, {look(Wallpaper, Background).colours("#ffff00", "#ffff00").kindShown(1)
                   .built(Vertical),
               look(Wallpaper, Border).colours("#ffff00", "#ffff00").ofKind(1).built(Vertical),
               wallpaperLabel(), look(Keys, Background).given("background-color: #ffff00;")});
    append(s, keyPreviews());
    // The Finished target moves its shape slider to a position and stores no kind, because it is a
    // target that keeps none.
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
    // The field colours are set before fieldRestyle runs, because the field sheets are built from
    // them.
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
    // Both Game Play boxes start unchecked here; each Game Play group's own box step then switches
    // it back on.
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
    // The Keys background is built as Radial while its slider shows kind 4, and the border is
    // flat.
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
    // The two field grounds get literal black here, and the fragments in fieldBackgrounds() then
    // decide their final sheets.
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
    // The odd and even key groups are set up by hand rather than through shadowGroup(). The order
    // here is box, colour, corner, distance, trick slider, run, swatch, so the colour reaches the
    // record before the corner box is checked.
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
    // No corner step runs in this preset, so the remaining groups keep whatever corners they
    // already had.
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
    // Joined at run time as, for example, "color: black; background-color: transparent; font: 12pt
    // ...".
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
    // Preset 4's own red, used in place of kRed for every group.
    const char *red = "#e60000";
    const char *redSwatch = "background-color: #e60000;";
    // The four Game Play sliders are positioned before their groups run, because shadowGroup() is
    // passed -1 for these groups and leaves their sliders alone.
    Steps s = {call(paintOff), call(bottomRightOfTwelve), check("yourEntryCb", false),
               check("matchThisCb", false), slider("sliderTsGpText", 0), slider("sliderTsGpBg", 2),
               slider("sliderTsGpText_2", 0), slider("sliderTsGpBg_2", 2)};
    for (Group g : {Group::TargetText, Group::EntryText, Group::TargetBg, Group::EntryBg})
        append(s, shadowGroup(g, true, -1, red, redSwatch));
    // These sliders are set before the alphabet groups run, and the keyboard sliders below before
    // the key groups run, so each run sees its slider already in place.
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
    // Kind 0 is shown on the slider for the keys and the wallpaper background, while the wallpaper
    // border stores kind 1 without moving it.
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
    // Unlike the other presets, the gold sample is restyled after the upper and lower highlight
    // letters.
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
    // These captions name no background, unlike the other presets' captions.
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
    // Shadows are cleared and the border rainbow is turned off before any key border is set.
    Steps s = {call(clearShadows), setFlag(&pelmora::rainbowBorderOn, false)};
    if (theme == 1) {
        // Theme 1 sets width "10" on the look, moves slider1 and the width slider, and then
        // replaces the built border with theme1KeyBorder.
        append(s, {look(Keys, Border).borderWidth("10").coloursAndNames("#ffd700", "black"),
                   slider("slider1", 8), look(Keys, Border).stopAt(".8").kindShown(5),
                   slider("sliderBorderWidth1", 10), call(theme1KeyBorder)});
    } else {
        // Theme 2 sets no width on the look and takes its width from the slider at 6. It moves
        // slider1 before giving the stop and kind, then builds a Radial border.
        append(s, {look(Keys, Border).coloursAndNames("#ffd700", "black"),
                   slider("sliderBorderWidth1", 6), slider("slider1", 8),
                   look(Keys, Border).stopAt(".8").kindShown(4).built(Radial)});
    }
    // Both themes end by giving the paint target the keys' finished border.
    s.push_back(call(paintBorderFollowsKeys));
    return s;
}

// One row per theme: everything that theme's background half varies.
struct ThemeBackground
{
    int theme;
    // In each row the stop text is the slider position over ten: 10 gives "1", 6 gives ".6" and 3
    // gives ".3".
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
    // Theme 3 also clears shadows, turns off the border rainbow, sets a zero-width black key
    // border, a wallpaper and the paint border; themes 1 and 2 leave those to their border halves.
    const bool third = t.theme == 3;
    Steps s;
    if (third)
        s.push_back(call(clearShadows));
    append(s, {setFlag(&pelmora::rainbowBackgroundOn, false), setFlag(&pelmora::rainbowPelmoraOn, false),
               setFlag(&pelmora::rainbowLowercaseOn, false), setFlag(&pelmora::rainbowUppercaseOn, false)});
    if (third)
        s.push_back(setFlag(&pelmora::rainbowBorderOn, false));
    // slider1 is moved before any key look, so its slot runs before the looks below set the stop
    // and colours.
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
            // The border looks come before the Radial builds below, so the Keys border is built
            // with width "0" and black on both ends.
            append(s, {look(Keys, Border).coloursAndNames("black", "black"),
                       slider("sliderBorderWidth1", 0), look(Keys, Border).borderWidth("0")});
        }
        // The background is built only after the colours are stored, so the fragment uses the
        // theme's gradient colour and black.
        s.push_back(look(Keys, Background).built(Radial));
        if (third)
            s.push_back(look(Keys, Border).built(Radial));
    }

    // A: upper previews; B: lower previews; C: Pelmora previews.
    append(s, {setText(&pelmora::upperColorCss, t.upper), style("demoLetter1_Uppercase", upperLetter),
               style("demoLetter4Uppercase", upperLetter), call(upperSamples)});
    // The underscore legends use the default ground, unlike underscores(), which puts them on a
    // clear one.
    const auto lowerLegend = [](pelmora &w) {
        return keylooks::legend(w.lowerColorCss, w.lowercaseFontCss);
    };
    // Theme 3's first lower preview stands on a clear ground.
    const Ground firstGround = third ? Ground::Clear : Ground::Own;
    const auto firstLower = [firstGround](pelmora &w) {
        return sampleLetter(w.lowerColorCss, w.lowerPreviewFontSizeCss, w.lowercaseFontCss,
                            firstGround);
    };
    append(s, {setText(&pelmora::lowerColorCss, t.lower), style("underScoreLeft", lowerLegend),
               style("underScoreRight", lowerLegend), style("demoLetter1_Lowercase", firstLower),
               style("demoLetter4LowerCase", lowerLetter), call(lowerSamples)});
    append(s, {setText(&pelmora::pelmoraColorCss, t.pelmora),
               style("demoLetter1_Pelmora", pelmoraLetter), style("demoLetter4Pelm", pelmoraLetter),
               call(pelmoraSamples)});

    // Game Play fragments and fields.
    append(s, {look(GamePlay, Background).colours("transparent", "transparent").built(Vertical),
               setText(&pelmora::targetColorCss, "color: black;"),
               setText(&pelmora::entryColorCss, "color: black;"), call(themeFieldRestyle),
               look(GamePlay, Border).given("border: 1px solid #6e6e6e;")});

    // D: key background previews; E: the whole keyboard.
    append(s, {style("demoLetter1Bg", demoKey(Keys)), call(keySamples), call(themeKeyboard),
               call(gold)});
    if (third) {
        // Theme 3 alone also gets a two-colour vertical wallpaper, and the label is restyled from
        // it.
        append(s, {look(Wallpaper, Background).coloursAndNames("#00557f", "#34004f").stopAt(".3")
                       .kindShown(1).built(Vertical),
                   wallpaperLabel()});
    }
    // The done keys get their finished look back after the whole keyboard has been restyled over
    // them.
    s.push_back(call(doneKeys));
    if (third)
        s.push_back(call(paintBorderFollowsKeys));
    return s;
}

// Each table is built once and kept.
const Steps &table(int which)
{
    // The tables are built on the first call, and the array order fixes the numbers the slots
    // below pass: 0 to 3 are the shadow presets, 4 and 5 the theme borders, 6 to 8 the theme
    // backgrounds.
    static const Steps tables[] = {shadowPreset1(),
                                   shadowPreset2(),
                                   shadowPreset3(),
                                   shadowPreset4(),
                                   themeBorder(1),
                                   themeBorder(2),
                                   themeBackground(kThemeBackgrounds[0]),
                                   themeBackground(kThemeBackgrounds[1]),
                                   themeBackground(kThemeBackgrounds[2])};
    // which must be 0 to 8; every caller below passes a fixed index.
    return tables[which];
}

} // namespace

// Each public slot runs one table against this window, with the table's steps applied in order.
void pelmora::shadowTh1() { run(*this, table(0)); }
void pelmora::shadowTh2() { run(*this, table(1)); }
void pelmora::shadowTh3() { run(*this, table(2)); }
void pelmora::shadowTh4() { run(*this, table(3)); }
void pelmora::theme1_Border_function() { run(*this, table(4)); }
void pelmora::theme2_Border_function() { run(*this, table(5)); }
void pelmora::theme1_Background_function() { run(*this, table(6)); }
void pelmora::theme2_Background_function() { run(*this, table(7)); }
void pelmora::theme3_Background_function() { run(*this, table(8)); }
