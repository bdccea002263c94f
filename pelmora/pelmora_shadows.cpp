// Drop shadows of the keys, legends, Alphabet Bar and Game Play fields: the
// thirteen shadow groups as one table and the one procedure that runs a group.

#include "pelmora.h"

#include "effects.h"
#include "forms/ui_pelmora.h"
#include "logic/charmap.h"
#include "restyle.h"

using shadowrules::Group;

namespace {

// The Game Play groups shadow a field and, by the caption rule, its caption.
enum class Side { None, Target, Entry };

// One row per shadow group: its panel controls, its settings record on the window, the base for
// the distance rule, the slot that reruns it, its Game Play side (None for the others) and, for
// the two key-background groups, the tricks selector.
struct ShadowGroupEntry
{
    Group group;
    ShadowGroup Ui_pelmoraPanels::*controls;
    ShadowSettings pelmora::*record;
    // Passed first to shadowrules::distance together with the slider position and the stored
    // distance; the table uses 1 for the Alphabet Bar background groups and the Game Play text
    // groups, and 2 for the rest.
    int base;
    // The same slot is wired to the group's box, slider and four radios in connectShadows and is
    // called by shadowThClear.
    void (pelmora::*slot)();
    Side side;
    // When null, applyShadowGroup leaves tricks at 0, so every target of the group takes the plain
    // offset.
    TricksSelector Ui_pelmoraPanels::*tricks; // key-background groups only
};

// In the order of shadowrules::Group.
const ShadowGroupEntry kGroups[shadowrules::GroupCount] = {
    {Group::UpperAbc, &Ui_pelmoraPanels::shadowDevAbc, &pelmora::upperAbcShadow, 2,
     &pelmora::textShadowDevanagariAbc_function, Side::None, nullptr},
    {Group::LowerAbc, &Ui_pelmoraPanels::shadowDevLowAbc, &pelmora::lowerAbcShadow, 2,
     &pelmora::textShadowDevanagariLowAbc_function, Side::None, nullptr},
    {Group::UpperKey, &Ui_pelmoraPanels::shadowDevKey, &pelmora::upperKeyShadow, 2,
     &pelmora::textShadowDevanagari_function, Side::None, nullptr},
    {Group::LowerKey, &Ui_pelmoraPanels::shadowDevLowKey, &pelmora::lowerKeyShadow, 2,
     &pelmora::textShadowDevanagariLow_function, Side::None, nullptr},
    {Group::Pelmora, &Ui_pelmoraPanels::shadowEng, &pelmora::pelmoraShadow, 2,
     &pelmora::textShadowEnglish_function, Side::None, nullptr},
    {Group::UpperAbcBg, &Ui_pelmoraPanels::shadowAbc, &pelmora::upperAbcBgShadow, 1,
     &pelmora::textShadowDevanagariAbcBg_function, Side::None, nullptr},
    {Group::LowerAbcBg, &Ui_pelmoraPanels::shadowLowAbc, &pelmora::lowerAbcBgShadow, 1,
     &pelmora::textShadowDevanagariLowAbcBg_function, Side::None, nullptr},
    {Group::OddKeys, &Ui_pelmoraPanels::shadowOdd, &pelmora::oddKeyShadow, 2,
     &pelmora::shadowKeys_function, Side::None, &Ui_pelmoraPanels::tricksOdd},
    {Group::EvenKeys, &Ui_pelmoraPanels::shadowEven, &pelmora::evenKeyShadow, 2,
     &pelmora::shadowKeys_2_function, Side::None, &Ui_pelmoraPanels::tricksEven},
    {Group::TargetText, &Ui_pelmoraPanels::shadowGpText, &pelmora::targetTextShadow, 1,
     &pelmora::tsGamePlayText_function, Side::Target, nullptr},
    {Group::TargetBg, &Ui_pelmoraPanels::shadowGpBg, &pelmora::targetBgShadow, 2,
     &pelmora::tsGamePlayBg_function, Side::Target, nullptr},
    {Group::EntryText, &Ui_pelmoraPanels::shadowGpText_2, &pelmora::entryTextShadow, 1,
     &pelmora::tsGamePlayText_2_function, Side::Entry, nullptr},
    {Group::EntryBg, &Ui_pelmoraPanels::shadowGpBg_2, &pelmora::entryBgShadow, 2,
     &pelmora::tsGamePlayBg_2_function, Side::Entry, nullptr},
};

// Indexes kGroups by the enum's integer value, so group must be below shadowrules::GroupCount.
const ShadowGroupEntry &groupEntry(Group group)
{
    return kGroups[int(group)];
}

ShadowGroup &controlsOf(Ui_pelmora *ui, Group group)
{
    // The member pointers in kGroups belong to Ui_pelmoraPanels, so the form is viewed as that
    // type before a pointer is applied.
    return static_cast<Ui_pelmoraPanels &>(*ui).*groupEntry(group).controls;
}

QCheckBox *captionBoxOf(Ui_pelmora *ui, Side side)
{
    // Any side other than Target gives the entry box; applyShadowGroup calls this only when the
    // side is Target or Entry.
    return side == Side::Target ? ui->matchThisCb : ui->yourEntryCb;
}

// The four corner radios in the order the procedure tests them.
std::array<QRadioButton *, 4> cornerRadios(const ShadowGroup &c)
{
    // This order sets the corner index: 0 is topRight, 1 topLeft, 2 bottomRight, 3 bottomLeft, for
    // both checkedCorner and the offset rules.
    return {c.topRight, c.topLeft, c.bottomRight, c.bottomLeft};
}

// Key backgrounds of a row group in installing order: the character keys in
// ascending key number, the key-map sample (Odd only), the special keys in
// ascending key number. Null stands for the sample key.
QList<int> keyBackgroundOrder(shadowrules::KeyRow row)
{
    // applyShadowGroup pairs this list with shadowTargets by index, so the Odd and Even cases
    // there must build their targets from this same order.
    QList<int> keys;
    for (int k = 1; k <= charmap::CharacterKeyCount; ++k) {
        if (shadowrules::keyRow(k) == row)
            keys << k;
    }
    // Only the Odd row carries the sample, marked by 0 because real keys start at 1.
    if (row == shadowrules::KeyRow::Odd)
        keys << 0;
    for (int k = charmap::CharacterKeyCount + 1; k <= charmap::KeyCount; ++k) {
        if (shadowrules::keyRow(k) == row)
            keys << k;
    }
    return keys;
}

QLabel *keyBackground(Ui_pelmora *ui, int key)
{
    // Character keys index ui->bg directly by key number; key 0, the sample, must be handled by
    // the caller, because here it would return bg[0].
    if (key <= charmap::CharacterKeyCount)
        return ui->bg[key];
    switch (key) {
    case charmap::BackSpace: return ui->bgBackSpace;
    case charmap::Tab: return ui->bgTab;
    case charmap::CapsLock: return ui->bgCapsLock;
    case charmap::Enter: return ui->bgEnter;
    case charmap::ShiftLeft: return ui->bgShiftLeft;
    case charmap::ShiftRight: return ui->bgShiftRight;
    // Any special key number not listed above falls through to the spacebar background.
    default: return ui->bgSpacebar;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Targets

QList<QWidget *> pelmora::shadowTargets(Group group) const
{
    // The order of the list matters: for the Game Play groups, index 0 is the field and index 1
    // its caption, and for the key groups, index i matches entry i of keyBackgroundOrder.
    QList<QWidget *> targets;
    switch (group) {
    case Group::UpperAbc:
        for (QLabel *cell : alphabetUpperCells)
            targets << cell;
        break;
    case Group::LowerAbc:
        for (QLabel *cell : alphabetLowerCells)
            targets << cell;
        break;
    case Group::UpperKey:
        for (QLabel *legend : keyUpperLabels)
            targets << legend;
        targets << ui->aKeysMap4;
        break;
    case Group::LowerKey:
        // The lower legends in key order, then the key-map sample, then the seven wide-key
        // captions.
        for (int k = 1; k <= charmap::CharacterKeyCount; ++k)
            targets << keyLowerLabels.at(k - 1);
        targets << ui->aKeysMap3;
        for (QLabel *caption : {ui->labelCapsLock, ui->labelSpacebar, ui->labelEnter,
                                ui->labelBackSpace, ui->labelTab, ui->labelShiftRight,
                                ui->labelShiftLeft})
            targets << caption;
        break;
    case Group::Pelmora:
        // The sample is placed after the 26th legend, before the rest of the character keys.
        for (int k = 1; k <= 26; ++k)
            targets << keyPelmoraLabels.at(k - 1);
        targets << ui->aKeysMapPelm;
        for (int k = 27; k <= charmap::CharacterKeyCount; ++k)
            targets << keyPelmoraLabels.at(k - 1);
        break;
    case Group::UpperAbcBg:
    case Group::LowerAbcBg:
        for (int k = 1; k <= charmap::CharacterKeyCount; ++k) {
            // The list runs in key order while rbg is indexed by character number, so key k takes
            // the cell of its upper or lower character.
            const int n = group == Group::UpperAbcBg ? charmap::upperCharacterOfKey(k)
                                                     : charmap::lowerCharacterOfKey(k);
            targets << ui->rbg[n];
        }
        break;
    case Group::OddKeys:
    case Group::EvenKeys:
        for (int key : keyBackgroundOrder(group == Group::OddKeys ? shadowrules::KeyRow::Odd
                                                                  : shadowrules::KeyRow::Even))
            targets << (key ? static_cast<QWidget *>(keyBackground(ui, key)) : ui->aKeysMap5);
        break;
    // Field first, caption second, as the caption rule reads them by index.
    case Group::TargetText: targets << ui->leMatch << ui->matchThis; break;
    case Group::TargetBg: targets << ui->leMatchBg << ui->matchThisBg; break;
    case Group::EntryText: targets << ui->leUser << ui->yourEntry; break;
    case Group::EntryBg: targets << ui->leUserBg << ui->yourEntryBg; break;
    }
    return targets;
}

// ---------------------------------------------------------------------------
// The procedure

void pelmora::applyShadowGroup(Group group)
{
    const ShadowGroupEntry &g = groupEntry(group);
    const ShadowGroup &c = controlsOf(ui, group);
    ShadowSettings &s = this->*g.record;

    // The result is stored back into the record, so it stands even when no corner is checked.
    s.distance = shadowrules::distance(g.base, c.distance->sliderPosition(), s.distance);
    const auto radios = cornerRadios(c);
    // A negative result means no corner radio is checked.
    const int corner = shadowrules::checkedCorner(
        {radios[0]->isChecked(), radios[1]->isChecked(), radios[2]->isChecked(),
         radios[3]->isChecked()});
    int tricks = 0;
    // With no corner checked, the stored offsets and trick offsets keep their last values, and the
    // effects below are rebuilt from them.
    if (corner >= 0) {
        const shadowrules::Offset o = shadowrules::cornerOffset(corner, s.distance);
        s.offset[0] = o.dx;
        s.offset[1] = o.dy;
        if (g.tricks) {
            // Only positions 1 and 2 compute alternate offsets; at any other position the
            // alternate keys fall back to the plain offset below.
            tricks = (static_cast<Ui_pelmoraPanels &>(*ui).*g.tricks).slider->sliderPosition();
            if (tricks == 1) {
                const shadowrules::Offset t = shadowrules::tricks1Offset(corner, s.distance);
                s.tricks1Offset[0] = t.dx;
                s.tricks1Offset[1] = t.dy;
            } else if (tricks == 2) {
                const shadowrules::Offset t = shadowrules::tricks2Offset(corner, s.distance);
                s.tricks2Offset[0] = t.dx;
                s.tricks2Offset[1] = t.dy;
            }
        }
    } else if (g.tricks) {
        // The position is read even with no corner checked, so alternate keys go on using the
        // trick offsets already stored.
        tricks = (static_cast<Ui_pelmoraPanels &>(*ui).*g.tricks).slider->sliderPosition();
    }

    const bool on = c.box->isChecked();
    // An unchecked box still installs effects, but in transparent colour, so every target's shadow
    // is replaced by an invisible one rather than removed.
    const QColor colour = on ? QColor(s.color) : QColor(Qt::transparent);
    // colour is captured by reference; the lambda is used only within this call.
    auto newEffect = [this, &colour](QWidget *target, int dx, int dy) {
        auto *effect = new CachedDropShadowEffect(target, this);
        effect->setOffset(dx, dy);
        effect->setColor(colour);
        return effect;
    };

    const QList<QWidget *> targets = shadowTargets(group);
    if (g.side != Side::None) {
        // The caption rule: the caption takes the field's shadow while its
        // "Include Header" box is checked, a transparent one while only the
        // shadow box is, and keeps what it has when both are off.
        const bool header = captionBoxOf(ui, g.side)->isChecked();
        // The field always gets a new effect; QWidget::setGraphicsEffect deletes the effect the
        // widget had before.
        targets.at(0)->setGraphicsEffect(newEffect(targets.at(0), s.offset[0], s.offset[1]));
        if (header || on) {
            QGraphicsDropShadowEffect *caption = newEffect(targets.at(1), s.offset[0], s.offset[1]);
            if (!header)
                caption->setColor(Qt::transparent);
            targets.at(1)->setGraphicsEffect(caption);
        }
        // The Game Play groups end here and never reach the key loop.
        return;
    }

    const bool oddRows = group == Group::OddKeys;
    // keys stays empty for groups without tricks; the g.tricks test below short-circuits, so the
    // empty list is never read.
    QList<int> keys;
    if (g.tricks)
        keys = keyBackgroundOrder(oddRows ? shadowrules::KeyRow::Odd : shadowrules::KeyRow::Even);
    for (int i = 0; i < targets.size(); ++i) {
        int dx = s.offset[0];
        int dy = s.offset[1];
        // The sample (0) never takes trick offsets. Example: with the slider at 2, an alternate
        // key gets tricks2Offset, while a key that is not alternate keeps offset.
        if (g.tricks && keys.at(i) != 0 && shadowrules::isAlternateKey(keys.at(i))) {
            if (tricks == 1) {
                dx = s.tricks1Offset[0];
                dy = s.tricks1Offset[1];
            } else if (tricks == 2) {
                dx = s.tricks2Offset[0];
                dy = s.tricks2Offset[1];
            }
        }
        // Each target gets its own effect object, since one graphics effect serves only one
        // widget.
        targets.at(i)->setGraphicsEffect(newEffect(targets.at(i), dx, dy));
    }
}

ShadowSettings &pelmora::shadowRecord(Group group)
{
    return this->*groupEntry(group).record;
}

const ShadowGroup &pelmora::shadowControls(Group group) const
{
    return controlsOf(ui, group);
}

// ---------------------------------------------------------------------------
// The thirteen slots

void pelmora::textShadowDevanagariAbc_function() { applyShadowGroup(Group::UpperAbc); }
void pelmora::textShadowDevanagariLowAbc_function() { applyShadowGroup(Group::LowerAbc); }
void pelmora::textShadowDevanagari_function() { applyShadowGroup(Group::UpperKey); }
void pelmora::textShadowDevanagariLow_function() { applyShadowGroup(Group::LowerKey); }
void pelmora::textShadowEnglish_function() { applyShadowGroup(Group::Pelmora); }
void pelmora::textShadowDevanagariAbcBg_function() { applyShadowGroup(Group::UpperAbcBg); }
void pelmora::textShadowDevanagariLowAbcBg_function() { applyShadowGroup(Group::LowerAbcBg); }
void pelmora::shadowKeys_function() { applyShadowGroup(Group::OddKeys); }
void pelmora::shadowKeys_2_function() { applyShadowGroup(Group::EvenKeys); }
void pelmora::tsGamePlayText_function() { applyShadowGroup(Group::TargetText); }
void pelmora::tsGamePlayBg_function() { applyShadowGroup(Group::TargetBg); }
void pelmora::tsGamePlayText_2_function() { applyShadowGroup(Group::EntryText); }
void pelmora::tsGamePlayBg_2_function() { applyShadowGroup(Group::EntryBg); }

// Only groups whose shadow box is checked are rerun, so with the box off the caption keeps
// whatever shadow it has.
void pelmora::matchThisCb_function()
{
    if (ui->shadowGpText.box->isChecked())
        tsGamePlayText_function();
    if (ui->shadowGpBg.box->isChecked())
        tsGamePlayBg_function();
}

void pelmora::yourEntryCb_function()
{
    if (ui->shadowGpText_2.box->isChecked())
        tsGamePlayText_2_function();
    if (ui->shadowGpBg_2.box->isChecked())
        tsGamePlayBg_2_function();
}

// The value is ignored; applyShadowGroup reads the slider position itself.
void pelmora::sliderTicks_function(int)
{
    shadowKeys_function();
}

void pelmora::sliderTicks_2_function(int)
{
    shadowKeys_2_function();
}

void pelmora::colorMadnessTabsShadow()
{
    // Tabs 1 to 10 get a fixed 4,4 offset in the effect's default colour, outside the shadow group
    // table.
    for (int t = 1; t <= 10; ++t) {
        auto *effect = new CachedDropShadowEffect(ui->labelTabs[t], this);
        effect->setOffset(4, 4);
        ui->labelTabs[t]->setGraphicsEffect(effect);
    }
}

// All thirteen boxes go off before any group runs, so each rerun installs transparent shadows;
// setChecked does not emit clicked, so the wired slots do not fire here as well.
void pelmora::shadowThClear()
{
    for (const ShadowGroupEntry &g : kGroups)
        controlsOf(ui, g.group).box->setChecked(false);
    for (const ShadowGroupEntry &g : kGroups)
        (this->*g.slot)();
}

// ---------------------------------------------------------------------------
// Connections and press rows

void pelmora::connectShadows()
{
    // The Pelmora row's set first, then the other twelve boxes, their twelve
    // sliders and their forty-eight radios.
    auto connectBox = [this](const ShadowGroupEntry &g) {
        // clicked is emitted only by user clicks or click(), so a box set from code does not rerun
        // its group.
        connect(controlsOf(ui, g.group).box, &QCheckBox::clicked, this, g.slot);
    };
    auto connectSlider = [this](const ShadowGroupEntry &g) {
        // sliderMoved is emitted only while the handle is dragged, so setValue from code does not
        // rerun the group.
        connect(controlsOf(ui, g.group).distance, &QSlider::sliderMoved, this, g.slot);
    };
    auto connectRadios = [this](const ShadowGroupEntry &g) {
        const ShadowGroup &c = controlsOf(ui, g.group);
        // The connect order of the radios differs from cornerRadios; this affects only the wiring,
        // not the corner index.
        for (QRadioButton *radio : {c.topLeft, c.topRight, c.bottomLeft, c.bottomRight})
            connect(radio, &QRadioButton::clicked, this, g.slot);
    };
    // The shadow table of the wiring, the Pelmora row left out.
    const Group others[] = {Group::UpperKey,   Group::LowerKey,   Group::UpperAbc,
                            Group::LowerAbc,   Group::OddKeys,    Group::EvenKeys,
                            Group::UpperAbcBg, Group::LowerAbcBg, Group::TargetText,
                            Group::TargetBg,   Group::EntryText,  Group::EntryBg};
    const ShadowGroupEntry &pelmoraRow = groupEntry(Group::Pelmora);
    connectBox(pelmoraRow);
    connectSlider(pelmoraRow);
    connectRadios(pelmoraRow);
    // Together with the Pelmora row, this connects 13 boxes, 13 sliders and 52 radios, each once.
    for (Group g : others)
        connectBox(groupEntry(g));
    for (Group g : others)
        connectSlider(groupEntry(g));
    for (Group g : others)
        connectRadios(groupEntry(g));
}

void pelmora::connectKeyShapeAndTricks()
{
    // Unlike the distance sliders, these use valueChanged, so a value set from code also reruns
    // the odd or even key group.
    connect(ui->sliderKeyShape, &QSlider::valueChanged, this, &pelmora::makeCircle);
    connect(ui->tricksOdd.slider, &QSlider::valueChanged, this, &pelmora::sliderTicks_function);
    connect(ui->tricksEven.slider, &QSlider::valueChanged, this, &pelmora::sliderTicks_2_function);
}

void pelmora::connectShadowCaptionBoxes()
{
    connect(ui->yourEntryCb, &QCheckBox::clicked, this, &pelmora::yourEntryCb_function);
    connect(ui->matchThisCb, &QCheckBox::clicked, this, &pelmora::matchThisCb_function);
}

// The press rows of the shadow presets (5..8), the corner labels (15..66)
// and the preset themes (68..70).
QList<pelmora::PressRow> pelmora::shadowPressRows()
{
    QList<PressRow> rows;
    // Press numbers 5 to 8 take the shadow themes in reverse, 5 being shadowTheme[4].
    rows << PressRow{5, {ui->shadowTheme[4]}, [this] { shadowTh4(); }}
         << PressRow{6, {ui->shadowTheme[3]}, [this] { shadowTh3(); }}
         << PressRow{7, {ui->shadowTheme[2]}, [this] { shadowTh2(); }}
         << PressRow{8, {ui->shadowTheme[1]}, [this] { shadowTh1(); }};
    // The corner labels, group by group, each corner topLeft .. bottomRight.
    const Group corners[] = {Group::EntryText,  Group::EntryBg,    Group::TargetText,
                             Group::TargetBg,   Group::Pelmora,    Group::LowerAbc,
                             Group::UpperAbc,   Group::UpperKey,   Group::LowerKey,
                             Group::UpperAbcBg, Group::LowerAbcBg, Group::OddKeys,
                             Group::EvenKeys};
    // The corner rows are numbered 15 + 4 × group position + corner position. Example: EntryBg
    // topLeft is 15 + 4 + 0 = 19, and EvenKeys bottomRight is 15 + 48 + 3 = 66.
    int number = 15;
    for (Group group : corners) {
        const ShadowGroup &c = controlsOf(ui, group);
        const std::pair<QLabel *, QRadioButton *> pairs[] = {{c.topLeftLab, c.topLeft},
                                                             {c.topRightLab, c.topRight},
                                                             {c.bottomLeftLab, c.bottomLeft},
                                                             {c.bottomRightLab, c.bottomRight}};
        for (const auto &pair : pairs) {
            QRadioButton *radio = pair.second;
            // radio and group are captured by value; setChecked emits no clicked, so the group is
            // applied here directly.
            rows << PressRow{number++, {pair.first}, [this, radio, group] {
                                 radio->setChecked(true);
                                 applyShadowGroup(group);
                             }};
        }
    }
    // A theme's two halves restyle the keys each: they are set once.
    rows << PressRow{68, {ui->themePelm[1]}, [this] {
                         // The batch object lives until the lambda returns, so it spans both
                         // halves of the theme.
                         RestyleBatch batch;
                         theme1_Border_function();
                         theme1_Background_function();
                         // Set only after both halves have run.
                         theme1BorderPending = QStringLiteral("0");
                     }}
         << PressRow{69, {ui->themePelm[2]}, [this] {
                         RestyleBatch batch;
                         theme2_Border_function();
                         theme2_Background_function();
                         theme2BorderPending = QStringLiteral("0");
                     }}
         << PressRow{70, {ui->themePelm[3]}, [this] { theme3_Background_function(); }};
    return rows;
}

void pelmora::lowerShadowSamples()
{
    // lower() sends each widget to the bottom of its siblings; shadow1_2 is lowered last, so it
    // ends up below shadow1_3.
    ui->shadow1_3->lower();
    ui->shadow1_2->lower();
}
