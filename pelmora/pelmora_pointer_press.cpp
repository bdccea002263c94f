// Labels as buttons: a press that no child widget takes reaches the main
// window, which runs every row whose label lies under the pointer, in the
// table's order. No row ends the press.

#include "pelmora.h"

#include "forms/ui_pelmora.h"

#include <QMouseEvent>

namespace {

using Labels = QList<QWidget *> (*)(const Ui_pelmora &);
using Action = void (*)(pelmora &);

// One row: its number in the press order, the labels that fire it (any one
// under the pointer), whether it fires when none of them is, and its action.
struct PointerPressRow
{
    int number;
    Labels labels;
    bool inverted;
    Action action;
};

// Rows that only name their labels and call one slot of the window.
#define LABELS(...) [](const Ui_pelmora &ui) -> QList<QWidget *> { return {__VA_ARGS__}; }
#define SLOT_ROW(number, slot, ...) {number, LABELS(__VA_ARGS__), false, [](pelmora &w) { w.slot(); }}
#define MOVIE_ROW(number, gif, label) {number, LABELS(label), false, [](pelmora &w) { w.movie(gif); }}

// The rows in press order.
const QVector<PointerPressRow> &pressRows()
{
    static const QVector<PointerPressRow> rows = {
        // The Pelmora row hidden or shown, with the check mark of the choice.
        {1, LABELS(ui.pelmHide), false,
         [](pelmora &w) {
             w.pelmHide_function();
             w.ui->checkShow->hide();
             w.ui->checkHide->show();
             w.pelmoraRowHidden = true;
             w.pelmoraRowShown = false;
         }},
        {2, LABELS(ui.pelmShow), false,
         [](pelmora &w) {
             w.pelmShow_function();
             w.ui->checkShow->show();
             w.ui->checkHide->hide();
             w.pelmoraRowHidden = false;
             w.pelmoraRowShown = true;
         }},
        // Guide lines below the keys, or above them.
        SLOT_ROW(3, lineHighlightLower, ui.linePositionLowercase[1]),
        SLOT_ROW(4, lineHighlightRaise, ui.linePositionLowercase[2], ui.lhVertDisplay_2,
                 ui.liHordisplay_3),
        // The key-sound file dialog, from two thumbnails and its folder icon.
        SLOT_ROW(9, openAudio_Function, ui.tnAngryE),
        SLOT_ROW(10, openAudio_Function, ui.tnBirdsDancing),
        // Two pulse animations, chosen without their radio buttons.
        SLOT_ROW(11, finishedButterfly, ui.tnButterfly),
        SLOT_ROW(12, finishedExplosion, ui.tnExplode),
        SLOT_ROW(13, openAudio_Function, ui.openFolderAudio),
        // A press away from a font box takes its keyboard focus; a press over
        // it lets the wheel give it the focus too.
        {102, LABELS(ui.fontComboBoxUppercase), true,
         [](pelmora &w) { w.ui->fontComboBoxUppercase->clearFocus(); }},
        {103, LABELS(ui.fontComboBoxUppercase), false,
         [](pelmora &w) { w.ui->fontComboBoxUppercase->setFocusPolicy(Qt::WheelFocus); }},
        {187, LABELS(ui.fontComboBoxLowercase), true,
         [](pelmora &w) { w.ui->fontComboBoxLowercase->clearFocus(); }},
        {188, LABELS(ui.fontComboBoxLowercase), false,
         [](pelmora &w) { w.ui->fontComboBoxLowercase->setFocusPolicy(Qt::WheelFocus); }},
        // The built-in key GIFs into the chosen picture slot.
        MOVIE_ROW(189, 1, ui.tnSwirl1),
        MOVIE_ROW(190, 2, ui.tnKittyWalk),
        MOVIE_ROW(191, 3, ui.tnPulsingLight),
        MOVIE_ROW(192, 4, ui.tnSnow),
        MOVIE_ROW(193, 5, ui.tnRain),
        MOVIE_ROW(194, 6, ui.tnSheep),
        MOVIE_ROW(195, 7, ui.tnMarbleTransparent),
        MOVIE_ROW(196, 8, ui.tnSnowFall),
        // Display modes: the caption or the square above it.
        SLOT_ROW(197, displayBoth, ui.both, ui.rcBoth),
        SLOT_ROW(198, displayEnglish, ui.english, ui.rcEnglish),
        SLOT_ROW(199, displayDevanagari, ui.russian2, ui.rcRussian),
        SLOT_ROW(200, displayNone, ui.none, ui.rcNone),
    };
    return rows;
}

#undef MOVIE_ROW
#undef SLOT_ROW
#undef LABELS

bool anyUnderMouse(const QList<QWidget *> &labels)
{
    for (QWidget *label : labels) {
        if (label->underMouse())
            return true;
    }
    return false;
}

} // namespace

void pelmora::mousePressEvent(QMouseEvent *event)
{
    // Only the left button alone presses a label, and only once the labels
    // exist.
    if (event->buttons() != Qt::LeftButton || !isBuilt())
        return;
    for (const PointerPressRow &row : pressRows()) {
        if (anyUnderMouse(row.labels(*ui)) != row.inverted)
            row.action(*this);
    }
    // The rows of the shadow and colour areas, which keep their own tables;
    // every row is tested on every press, none ends the walk.
    for (const ShadowPressRow &row : shadowPressRows()) {
        if (row.label->underMouse())
            row.action();
    }
    pressColourLabels();
}

QList<QPair<int, QStringList>> pelmora::pressRowLabels() const
{
    QList<QPair<int, QStringList>> labels;
    for (const PointerPressRow &row : pressRows()) {
        QStringList names;
        for (QWidget *label : row.labels(*ui))
            names << label->objectName();
        labels.append({row.number, names});
    }
    return labels;
}
