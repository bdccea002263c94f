// The pointer over the window's watched widgets: sound previews, the custom
// tab and display-mode hover looks, focus for the border-width spin boxes,
// the mouse-over look of keys and Alphabet Bar cells and, while a paint
// dialog is open, the paint brush on keys and cells.

#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "keylooks.h"
#include "logic/charmap.h"
#include "restyle.h"

#include <QEvent>
#include <QScopedValueRollback>

namespace {

enum HoverFamily {
    SoundPreview,
    CustomTab,
    BorderSpinBox,
    ModeSelector,
    SpecialKeyCaption,
    KeyShield,
    AlphabetCell
};

// The sound previews, in the order of their play icons.
using Preview = void (pelmora::*)();
constexpr Preview previews[] = {
    &pelmora::audioPlayBark,      &pelmora::audioPlayBubble,
    &pelmora::audioPlayChime1,    &pelmora::audioPlayExplosion,
    &pelmora::audioPlayMeow,      &pelmora::audioPlayPhoton,
    &pelmora::audioPlayPhoton2,   &pelmora::audioPlayQuack,
    &pelmora::audioPlayTypewriter, &pelmora::audioUploadedAudio,
    &pelmora::audioUploadedAudioPulse, &pelmora::audioPlayWhistle,
    &pelmora::audioPlayMinigun};

QList<QLabel *> playIcons(const Ui_pelmora *ui)
{
    return {ui->playBark,      ui->playBubble,  ui->playChime1,          ui->playExplosion,
            ui->playMeow,      ui->playPhoton,  ui->playPhoton2,         ui->playQuack,
            ui->playTypewriter, ui->playUploadedAudio, ui->playUploadedAudioPulse,
            ui->playWhistle,   ui->playMinigun};
}

// The display-mode selectors None, Lowercase, Uppercase, Both: the caption
// under each and its two looks. The texts differ in their blanks.
struct ModeCaptionLooks
{
    const char *entered;
    const char *left;
};
constexpr ModeCaptionLooks modeCaptionLooks[] = {
    {" color:blue; font: 9pt 'MS Shell Dlg 2' ; ", " color:black;  font: 9pt 'MS Shell Dlg 2' ; "},
    {" color:blue; font: 9pt 'MS Shell Dlg 2' ; ", " color:black; font: 9pt 'MS Shell Dlg 2' ; "},
    {" color:blue; font: 9pt 'MS Shell Dlg 2' ; ", " color:black; font: 9pt 'MS Shell Dlg 2' ; "},
    {" color:blue;  font: 9pt 'MS Shell Dlg 2' ; ", " color:black; font: 9pt 'MS Shell Dlg 2' ; "}};

QLabel *modeSelector(const Ui_pelmora *ui, int mode)
{
    QLabel *const selectors[] = {ui->rcNone, ui->rcRussian, ui->rcEnglish, ui->rcBoth};
    return selectors[mode];
}

QLabel *modeCaption(const Ui_pelmora *ui, int mode)
{
    QLabel *const captions[] = {ui->none, ui->russian2, ui->english, ui->both};
    return captions[mode];
}

// Special keys 48..54 (key-number order): caption, which the pointer meets,
// and background.
QLabel *specialCaption(const Ui_pelmora *ui, int key)
{
    QLabel *const captions[] = {ui->labelBackSpace,  ui->labelTab,        ui->labelCapsLock,
                                ui->labelEnter,      ui->labelShiftLeft, ui->labelShiftRight,
                                ui->labelSpacebar};
    return captions[key - charmap::BackSpace];
}

QLabel *specialBackground(const Ui_pelmora *ui, int key)
{
    QLabel *const backgrounds[] = {ui->bgBackSpace,  ui->bgTab,        ui->bgCapsLock,
                                   ui->bgEnter,      ui->bgShiftLeft, ui->bgShiftRight,
                                   ui->bgSpacebar};
    return backgrounds[key - charmap::BackSpace];
}

constexpr int borderSpinBoxes[] = {1, 2, 3, 4, 5, 27};

// The F and J keys carry a home-row mark under their legend.
QLabel *homeMark(const Ui_pelmora *ui, int key)
{
    return key == 6 ? ui->underScoreLeft : key == 10 ? ui->underScoreRight : nullptr;
}

// On these keys the lower character is restored first when the pointer
// leaves; the order decides which picture wins when the two restores differ.
bool restoresLowerFirst(int key)
{
    return key == 1 || key == 2 || key == 4 || key == 20;
}

// The alphabet position of a letter character (1..52), 0 for the others.
int letterPosition(int n)
{
    return n <= 26 ? n : n <= 52 ? n - 26 : 0;
}

// --- Mouse-over look ---------------------------------------------------------

QString hoverKey(const pelmora &w)
{
    return keylooks::face(w.keyShapeCss, w.mouseoverGradient.background.css,
                          w.mouseoverGradient.border.css);
}

QString hoverCell(const pelmora &w)
{
    return keylooks::cell(w.cellShapeCss, w.mouseoverGradient.background.css);
}

QString hoverLegend(const pelmora &w, int n)
{
    return charmap::isLowerBank(n)
               ? keylooks::legend(w.mouseoverLowerColorCss, w.lowercaseFontCss)
               : keylooks::legend(w.mouseoverUpperColorCss, w.uppercaseFontCss);
}

// Shows the letter's number for letters and clears the display otherwise.
void showLetterNumber(pelmora &w, int position)
{
    if (position > 0) {
        w.letterNumberText = QString::number(position);
        w.letterOAlphabet();
    } else {
        w.letterOAlphabetNone();
    }
}

// The mouse-over picture plays on the key; without one the key shows none.
void hoverPicture(pelmora &w, int key)
{
    QLabel *img = w.ui->img[key];
    if (w.pictures().holds(PictureFace::Mouseover)) {
        img->show();
        img->setMovie(&w.pictures().movie(PictureFace::Mouseover));
    } else {
        img->hide();
    }
}

void hoverCharacter(pelmora &w, int n)
{
    restyle(w.ui->rbg[n], hoverCell(w));
    const QString legend = hoverLegend(w, n);
    restyle(w.ui->r[n], legend);
    restyle(w.ui->r_2[n], legend);
}

void keyHover(pelmora &w, int key, QEvent::Type type)
{
    const int lower = charmap::lowerCharacterOfKey(key);
    const int upper = charmap::upperCharacterOfKey(key);
    if (type == QEvent::Leave) {
        if (restoresLowerFirst(key)) {
            w.changeColorBack(lower);
            w.changeColorBack(upper);
        } else {
            w.changeColorBack(upper);
            w.changeColorBack(lower);
        }
        return;
    }
    showLetterNumber(w, key <= 26 ? key : 0);
    hoverCharacter(w, lower);
    hoverCharacter(w, upper);
    restyle(w.ui->bg[key], hoverKey(w));
    if (w.ui->rbLive->isChecked())
        restyle(w.ui->u[key], keylooks::pelmoraLabel(w.pelmoraMouseoverColorCss, w.pelmoraFontCss,
                                                     w.pelmoraFontSizeCss));
    // Both marks take the upper bank's mouse-over colour in the lower font.
    if (QLabel *mark = homeMark(w.ui, key))
        restyle(mark, keylooks::legend(w.mouseoverUpperColorCss, w.lowercaseFontCss));
    hoverPicture(w, key);
}

void cellHover(pelmora &w, int n, QEvent::Type type)
{
    if (type == QEvent::Leave) {
        w.changeColorBack(n);
        return;
    }
    const int key = charmap::keyOfCharacter(n);
    showLetterNumber(w, letterPosition(n));
    hoverCharacter(w, n);
    restyle(w.ui->bg[key], hoverKey(w));
    hoverPicture(w, key);
}

// --- Paint brush -------------------------------------------------------------

// The key part of a stroke on key `key` (1..54): border, background or both,
// by the paint targets; a background stroke also paints the key's two cells.
void paintKeyPart(pelmora &w, int key)
{
    const bool both = w.ui->rainbowBoth->isChecked();
    const bool border = both || w.ui->rainbowBorder->isChecked();
    const bool background =
        both || (!border && w.ui->rainbowBackground->isChecked());
    if (!border && !background)
        return;
    QString &keyBorder = w.keyPaintBorders[key - 1];
    QString &keyBackground = w.keyPaintBackgrounds[key - 1];
    if (border)
        keyBorder = w.paintGradient.border.css;
    if (background)
        keyBackground = w.paintGradient.background.css;

    const QString face = keylooks::face(w.keyShapeCss, keyBackground, keyBorder);
    if (key > charmap::CharacterKeyCount) {
        restyle(specialBackground(w.ui, key), face);
        return;
    }
    restyle(w.ui->bg[key], face);
    if (background) {
        const QString cell = keylooks::cell(w.cellShapeCss, keyBackground);
        restyle(w.ui->rbg[charmap::lowerCharacterOfKey(key)], cell);
        restyle(w.ui->rbg[charmap::upperCharacterOfKey(key)], cell);
    }
    // Key 1's look is repeated by the samples of the key row.
    if (key == 1)
        w.restyleSamples(pelmora::SampleRow::Keys, face);
}

// Paints character n's legend and cell with its bank's current colour when
// its bank's target is chosen. The key brush also paints the home-row mark of
// the lower characters of F and J; the cells do not.
void paintCharacter(pelmora &w, int n, bool withMark)
{
    const bool lower = charmap::isLowerBank(n);
    if (!(lower ? w.ui->rainbowLowercase : w.ui->rainbowUppercase)->isChecked())
        return;
    const QString &colour = lower ? w.lowerColorCss : w.upperColorCss;
    const QString &font = lower ? w.lowercaseFontCss : w.uppercaseFontCss;
    QString &entry = w.characterPaintTexts[n - 1];
    entry = colour;
    const QString legend = keylooks::legend(entry, font);
    restyle(w.ui->r_2[n], legend);
    restyle(w.ui->r[n], legend);

    if (n == 1 || n == 27)
        w.restyleSamples(lower ? pelmora::SampleRow::Lower : pelmora::SampleRow::Upper, entry);
    const int key = charmap::keyOfCharacter(n);
    QLabel *mark = homeMark(w.ui, key);
    if (withMark && lower && mark) {
        QString &markEntry = w.underScorePaintTexts[key == 6 ? 0 : 1];
        markEntry = w.lowerColorCss;
        restyle(mark, keylooks::legend(markEntry, w.lowercaseFontCss));
    }
}

void paintPelmoraLabel(pelmora &w, int key)
{
    if (!w.ui->rainbowPelmora->isChecked())
        return;
    QString &entry = w.pelmoraPaintTexts[key - 1];
    entry = w.pelmoraColorCss;
    const QString label = keylooks::pelmoraLabel(entry, w.pelmoraFontCss, w.pelmoraFontSizeCss);
    restyle(w.ui->u[key], label);
    if (key == 1) {
        restyle(w.ui->aKeysMapPelm, label);
        const QString sample =
            keylooks::legend(entry, w.pelmoraFontCss, keylooks::Ground::Clear);
        restyle(w.ui->linePositionPelm[1], sample);
        restyle(w.ui->linePositionPelm[2], sample);
    }
}

void brushKey(pelmora &w, int key)
{
    paintKeyPart(w, key);
    paintPelmoraLabel(w, key);
    paintCharacter(w, charmap::lowerCharacterOfKey(key), true);
    paintCharacter(w, charmap::upperCharacterOfKey(key), true);
}

void brushSpecialKey(pelmora &w, int key)
{
    paintKeyPart(w, key);
    if (!w.ui->rainbowLowercase->isChecked())
        return;
    // The captions' entries follow the 94 characters, in key-number order.
    QString &entry = w.characterPaintTexts[key + 46];
    entry = w.lowerColorCss;
    restyle(specialCaption(w.ui, key), keylooks::legend(entry, w.lowercaseFontCss));
}

void brushCell(pelmora &w, int n)
{
    paintKeyPart(w, charmap::keyOfCharacter(n));
    paintCharacter(w, n, false);
}

// --- Controls ------------------------------------------------------------------

void tabHover(pelmora &w, int tab, QEvent::Type type)
{
    // The selected tab keeps its look under the pointer.
    if (w.tabSelectedFlags[tab - 1] != QLatin1String("0"))
        return;
    const bool odd = tab % 2 == 1;
    const int look = type == QEvent::Enter ? (odd ? 3 : 4) : (odd ? 1 : 2);
    w.ui->labelTabs[tab]->setStyleSheet(w.tabStyles[look]);
}

void spinBoxHover(pelmora &w, int target, QEvent::Type type)
{
    QSpinBox *box = w.ui->spinBox[target];
    if (type == QEvent::Enter)
        box->setFocus(Qt::MouseFocusReason);
    else
        box->clearFocus();
}

void modeSelectorHover(pelmora &w, int mode, QEvent::Type type)
{
    const ModeCaptionLooks &looks = modeCaptionLooks[mode];
    modeCaption(w.ui, mode)->setStyleSheet(
        QLatin1String(type == QEvent::Enter ? looks.entered : looks.left));
}

} // namespace

void pelmora::fillHoverTargets()
{
    const QList<QLabel *> icons = playIcons(ui);
    for (int i = 0; i < icons.size(); ++i)
        hoverTargets.insert(icons.at(i), {SoundPreview, i});
    for (int tab = 1; tab <= 10; ++tab)
        hoverTargets.insert(ui->labelTabs[tab], {CustomTab, tab});
    for (int target : borderSpinBoxes)
        hoverTargets.insert(ui->spinBox[target], {BorderSpinBox, target});
    for (int mode = 0; mode < 4; ++mode)
        hoverTargets.insert(modeSelector(ui, mode), {ModeSelector, mode});
    for (int key = charmap::BackSpace; key <= charmap::Spacebar; ++key)
        hoverTargets.insert(specialCaption(ui, key), {SpecialKeyCaption, key});
    for (int key = 1; key <= charmap::CharacterKeyCount; ++key)
        hoverTargets.insert(ui->shield[key], {KeyShield, key});
    for (int n = 1; n <= charmap::CharacterCount; ++n)
        hoverTargets.insert(ui->r[n], {AlphabetCell, n});
}

bool pelmora::eventFilter(QObject *watched, QEvent *event)
{
    // Every event goes on to the watched widget: the filter only looks.
    const QEvent::Type type = event->type();
    if (type != QEvent::Enter && type != QEvent::Leave)
        return false;
    if (hoverTargets.isEmpty())
        fillHoverTargets();
    const auto found = hoverTargets.constFind(watched);
    if (found == hoverTargets.constEnd())
        return false;
    const int number = found->second;
    // A layer shown or hidden under the pointer while a key is restored makes
    // the toolkit send the widget the pointer was last over the same Leave
    // again (or Enter), before the first is answered: answering it would
    // restore the key again, and so on until the stack runs out.
    if (watched == hoverAnswering)
        return false;
    const QScopedValueRollback<const QObject *> answering(hoverAnswering, watched);
    // While a paint dialog is open a key or cell is painted on Enter and
    // never takes or loses the mouse-over look.
    const bool painting = paintSolidOpen || paintGradientOpen;
    const bool enter = type == QEvent::Enter;

    switch (found->first) {
    case SoundPreview:
        if (enter) {
            // Through a local: GCC 12 with -fsanitize=bounds miscompiles a
            // call through an array element taken inside the call.
            const auto preview = previews[number];
            (this->*preview)();
        }
        break;
    case CustomTab:
        tabHover(*this, number, type);
        break;
    case BorderSpinBox:
        spinBoxHover(*this, number, type);
        break;
    case ModeSelector:
        modeSelectorHover(*this, number, type);
        break;
    case SpecialKeyCaption:
        if (painting && enter)
            brushSpecialKey(*this, number);
        break;
    case KeyShield:
        if (!painting)
            keyHover(*this, number, type);
        else if (enter)
            brushKey(*this, number);
        break;
    case AlphabetCell:
        if (!painting)
            cellHover(*this, number, type);
        else if (enter)
            brushCell(*this, number);
        break;
    }
    return false;
}
