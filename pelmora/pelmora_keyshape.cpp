// Key shapes: the whole keyboard, and everything drawn like a key, as
// rounded squares (Normal) or circles (Circle).

#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "keylooks.h"
#include "logic/charmap.h"
#include "restyle.h"

namespace {

struct ShapeRect
{
    int x, y, w, h;
    QRect rect() const { return QRect(x, y, w, h); }
};

// A special key's four layers in both shapes.
struct SpecialKeyShape
{
    int key;
    ShapeRect circleBg, normalBg;           // background and cover
    ShapeRect circleCaption, normalCaption;
    ShapeRect circlePicture, normalPicture;
};

const SpecialKeyShape kSpecialKeys[] = {
    {charmap::BackSpace, {950, 390, 62, 62}, {954, 394, 102, 54}, {952, 390, 62, 62},
     {954, 394, 102, 54}, {955, 394, 52, 52}, {954, 394, 102, 54}},
    {charmap::Tab, {176, 450, 62, 62}, {148, 454, 86, 54}, {176, 450, 62, 62},
     {148, 454, 86, 54}, {180, 454, 52, 52}, {148, 454, 86, 54}},
    {charmap::CapsLock, {208, 510, 62, 62}, {148, 514, 118, 54}, {208, 510, 62, 62},
     {148, 514, 118, 54}, {212, 514, 52, 52}, {148, 514, 118, 54}},
    {charmap::Enter, {952, 510, 62, 62}, {956, 514, 102, 54}, {952, 510, 62, 62},
     {956, 514, 102, 54}, {957, 514, 52, 52}, {956, 514, 102, 54}},
    {charmap::ShiftLeft, {238, 570, 62, 62}, {148, 574, 148, 54}, {238, 570, 62, 62},
     {148, 574, 148, 54}, {242, 574, 52, 52}, {148, 574, 148, 54}},
    {charmap::ShiftRight, {920, 570, 62, 62}, {924, 574, 133, 54}, {920, 570, 62, 62},
     {924, 574, 133, 54}, {925, 574, 52, 52}, {924, 574, 133, 54}},
    {charmap::Spacebar, {548, 632, 62, 62}, {474, 634, 228, 54}, {548, 632, 62, 62},
     {474, 634, 228, 54}, {553, 636, 52, 52}, {474, 634, 228, 54}},
};

// The sample keys of the key map and of the line highlight panel.
struct SampleShape
{
    ShapeRect circle, normal;
};
const SampleShape kSamples[3] = {
    {{1107, 400, 62, 62}, {1111, 404, 52, 52}}, // aKeysMap5
    {{710, 202, 62, 62}, {714, 206, 52, 52}},   // linePosition1BG
    {{794, 202, 62, 62}, {798, 206, 52, 52}},   // linePosition2BG
};

// The theme sample keys of the Themes page keep fixed looks behind the corner.
struct ThemeSampleShape
{
    ShapeRect circle, normal;
    const char *circleCorner;
    const char *look;
};
const ThemeSampleShape kThemeSamples[4] = {
    {{120, 66, 62, 62}, {124, 70, 54, 54}, "border-radius: 31px;",
     " background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 gold, stop: 1 "
     "black);border-width:10px;  border-style: solid;border-color:  qradialgradient(spread:repeat, "
     "cx:  .5,    cy:  .5,    radius: .1,fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 "
     "black);"},
    {{442, 66, 62, 62}, {446, 70, 54, 54}, "border-radius: 31px;",
     " background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5,stop: 0  "
     "gold, stop: .6  black);border-width: 6px; border-style: solid;border-color:  qradialgradient( "
     "cx:  .5,    cy:  .5,    radius: .5, fx:0.5,     fy:0.5,  stop: 0 gold,      stop: 1 black);"},
    {{762, 66, 62, 62}, {768, 70, 54, 54}, "border-radius: 31px;",
     " background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5 stop : 0 "
     "blue, stop: .3  black);"},
    {{754, 58, 78, 78}, {760, 62, 70, 70}, "border-radius: 39px;",
     " background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 #00557f,  stop:  .3 "
     "#34004f );  color: #00557f;"},
};

struct SpecialKeyWidgets
{
    QLabel *bg, *caption, *picture;
};

SpecialKeyWidgets specialKey(Ui_pelmora *ui, int key)
{
    switch (key) {
    case charmap::BackSpace: return {ui->bgBackSpace, ui->labelBackSpace, ui->imgBackSpace};
    case charmap::Tab: return {ui->bgTab, ui->labelTab, ui->imgTab};
    case charmap::CapsLock: return {ui->bgCapsLock, ui->labelCapsLock, ui->imgCapsLock};
    case charmap::Enter: return {ui->bgEnter, ui->labelEnter, ui->imgEnter};
    case charmap::ShiftLeft: return {ui->bgShiftLeft, ui->labelShiftLeft, ui->imgShiftLeft};
    case charmap::ShiftRight: return {ui->bgShiftRight, ui->labelShiftRight, ui->imgShiftRight};
    default: return {ui->bgSpacebar, ui->labelSpacebar, ui->imgSpacebar};
    }
}

constexpr int BackslashKey = 42;

} // namespace

void pelmora::makeCircle(int)
{
    // Every key, cell and sample changes shape: each takes its last sheet
    // once, whatever the steps below set on the way.
    RestyleBatch batch;
    const bool circle = ui->sliderKeyShape->sliderPosition() == 1;

    // 1. The corner fragments every key, cell and field style begins with.
    keyShapeCss = QString::fromLatin1(circle ? "border-radius: 31px;" : "border-radius: 10px;");
    cellShapeCss = QString::fromLatin1(circle ? "border-radius: 14px;" : "border-radius: 10px;");
    demoKeyShapeCss = QString::fromLatin1(circle ? "border-radius: 39px;" : "border-radius: 10px;");
    demoCellShapeCss = QString::fromLatin1(circle ? "border-radius: 17px;" : "border-radius: 10px;");
    gamePlayShapeCss = QString::fromLatin1(circle ? "border-radius: 30px;" : "border-radius: 10px;");

    // 2-4. Character keys: each background, cover and shield lies on the key's
    // square of the form (kept at the first change, which is always to
    // Circle), the circle centred on it. The backslash key is the wide one.
    if (keyFormSquares.isEmpty()) {
        for (int k = 1; k <= charmap::CharacterKeyCount; ++k)
            keyFormSquares << QRect(ui->bg[k]->pos(), QSize(k == BackslashKey ? 74 : 54, 54));
    }
    for (int k = 1; k <= charmap::CharacterKeyCount; ++k) {
        const QRect square = keyFormSquares.at(k - 1);
        const QRect face = circle ? QRect(square.topLeft() - QPoint(4, 4), QSize(62, 62)) : square;
        ui->bg[k]->setGeometry(face);
        ui->displayNone[k]->setGeometry(face);
        ui->shield[k]->setGeometry(face);
    }
    for (QLabel *cover : qAsConst(keyNoneLabels))
        restyle(cover, keyShapeCss + QStringLiteral("background-color: black;"));
    const int lower = charmap::lowerCharacterOfKey(BackslashKey);
    const int upper = charmap::upperCharacterOfKey(BackslashKey);
    const QSize backslashInner = circle ? QSize(54, 54) : QSize(74, 54);
    for (QLabel *layer : {ui->img[BackslashKey], ui->r_2[lower], ui->r_2[upper]})
        layer->resize(backslashInner);

    // 5-6. Special keys: captions and all four layers.
    for (const SpecialKeyShape &s : kSpecialKeys) {
        const SpecialKeyWidgets w = specialKey(ui, s.key);
        const QRect bg = (circle ? s.circleBg : s.normalBg).rect();
        w.bg->setGeometry(bg);
        ui->displayNone[s.key]->setGeometry(bg);
        w.caption->setGeometry((circle ? s.circleCaption : s.normalCaption).rect());
        w.picture->setGeometry((circle ? s.circlePicture : s.normalPicture).rect());
    }
    if (circle) {
        ui->labelCapsLock->setText(QStringLiteral("Caps\nLock"));
        ui->labelSpacebar->setText(QStringLiteral("Space"));
        ui->labelEnter->setText(QStringLiteral("Enter"));
        ui->labelBackSpace->setText(QStringLiteral("Back\nspace"));
    } else {
        ui->labelCapsLock->setText(QStringLiteral("Caps Lock"));
        ui->labelSpacebar->setText(QStringLiteral("Spacebar"));
        ui->labelBackSpace->setText(QStringLiteral("Backspace"));
    }

    // 7-8. Sample keys and theme samples.
    QLabel *const samples[3] = {ui->aKeysMap5, ui->linePositionBG[1], ui->linePositionBG[2]};
    for (int i = 0; i < 3; ++i)
        samples[i]->setGeometry((circle ? kSamples[i].circle : kSamples[i].normal).rect());
    QLabel *const themeSamples[4] = {ui->themeBg[1], ui->themeBg[2], ui->themeBg[3], ui->theme3_7};
    for (int i = 0; i < 4; ++i) {
        const ThemeSampleShape &t = kThemeSamples[i];
        themeSamples[i]->setGeometry((circle ? t.circle : t.normal).rect());
        restyle(themeSamples[i], QLatin1String(circle ? t.circleCorner : "border-radius: 10px;")
                                     + QLatin1String(t.look));
    }

    // 9. Game Play fields, and their headers while "Include Header" is on.
    const QString fieldCorner = circle ? gamePlayShapeCss : QStringLiteral("border-radius:  10px; ");
    const QString field =
        keylooks::face(fieldCorner, gamePlayGradient.background.css, gamePlayGradient.border.css);
    restyle(ui->leMatchBg, field);
    restyle(ui->leUserBg, field);
    if (ui->gamePlayCb->isChecked()) {
        if (ui->matchThisCm->isChecked()) {
            restyle(ui->matchThisBg, gamePlayGradient.background.css + gamePlayGradient.border.css);
        } else if (ui->yourEntryCm->isChecked()) {
            restyle(ui->yourEntryBg, gamePlayGradient.background.css);
        } else {
            restyle(ui->matchThisBg, gamePlayGradient.background.css);
            restyle(ui->yourEntryBg, gamePlayGradient.background.css);
        }
    }

    // 10. The demonstration keys and every key's resting look in the new shape.
    auto demoFace = [this](const GradientTarget &target) {
        return keylooks::face(demoKeyShapeCss, target.background.css, target.border.css);
    };
    restyle(ui->demoLetter1Bg, demoFace(keyGradient));
    restyle(ui->demoLetterCenterBG, demoFace(keypressGradient));
    restyle(ui->demoLetterRightBg, demoFace(mouseoverGradient));
    set_dem_StyleSheet();
    restyle(ui->demoLetter4Bg, demoFace(paintGradient));
    restyle(ui->demoLetterHiBg, demoFace(highlightGradient));
    allChangeColorBack();
    if (rainbowLowercaseOn) {
        // The captions' paint entries follow the 94 characters, in key order.
        for (int key : charmap::specialKeysInKeyOrder)
            restyle(specialKey(ui, key).caption,
                    keylooks::legend(characterPaintTexts[charmap::CharacterCount + key - 48],
                                     lowercaseFontCss));
    }
    // Painted keys in their own entries; key 1's stand for the samples.
    auto restingFace = [this](int key) {
        return keylooks::restingKey(keyShapeCss, keyGradient.background.css,
                                    keyGradient.border.css, keyPaintBackgrounds[key - 1],
                                    keyPaintBorders[key - 1], rainbowBackgroundOn, rainbowBorderOn);
    };
    for (int key : charmap::specialKeysInKeyOrder)
        restyle(specialKey(ui, key).bg, restingFace(key));
    restyleSamples(SampleRow::Keys, restingFace(1));
    if (goldHighlightOn)
        goldHighOn();
    set_Match_StyleSheet();
}
