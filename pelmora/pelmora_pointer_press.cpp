// Labels that act as buttons. A press that no child widget takes reaches the
// main window's mouse press handler, which walks one table of rows in press
// order: a row fires when the left button alone is held and one of its labels
// is under the pointer (an inverted row: none of them). Every row is tested
// on every press; no row ends the walk.
//
// Each area declares its rows beside its slots (this file the pointer area's:
// the Pelmora row, the guide lines, the sound and pulse thumbnails, the font
// boxes, the key GIFs and the display modes); the table collects them once
// and orders them by number.

#include "pelmora.h"

#include "forms/ui_pelmora.h"

#include <QMouseEvent>

#include <algorithm>

QList<pelmora::PressRow> pelmora::pointerPressRows()
{
    auto slotRow = [this](int number, QList<QWidget *> labels, void (pelmora::*slot)()) {
        return PressRow{number, std::move(labels), [this, slot] { (this->*slot)(); }};
    };
    auto movieRow = [this](int number, QWidget *label, int gif) {
        return PressRow{number, {label}, [this, gif] { movie(gif); }};
    };
    return {
        // The Pelmora row hidden or shown, with the check mark of the choice.
        {1, {ui->pelmHide},
         [this] {
             pelmHide_function();
             ui->checkShow->hide();
             ui->checkHide->show();
             pelmoraRowHidden = true;
         }},
        {2, {ui->pelmShow},
         [this] {
             pelmShow_function();
             ui->checkShow->show();
             ui->checkHide->hide();
             pelmoraRowHidden = false;
         }},
        // Guide lines below the keys, or above them.
        slotRow(3, {ui->linePositionLowercase[1]}, &pelmora::lineHighlightLower),
        slotRow(4, {ui->linePositionLowercase[2], ui->lhVertDisplay_2, ui->liHordisplay_3},
                &pelmora::lineHighlightRaise),
        // The key-sound file dialog, from two thumbnails and its folder icon.
        slotRow(9, {ui->tnAngryE}, &pelmora::openAudio_Function),
        slotRow(10, {ui->tnBirdsDancing}, &pelmora::openAudio_Function),
        // Two pulse animations, chosen without their radio buttons.
        slotRow(11, {ui->tnButterfly}, &pelmora::finishedButterfly),
        slotRow(12, {ui->tnExplode}, &pelmora::finishedExplosion),
        slotRow(13, {ui->openFolderAudio}, &pelmora::openAudio_Function),
        // A press away from a font box takes its keyboard focus; a press over
        // it lets the wheel give it the focus too.
        {102, {ui->fontComboBoxUppercase}, [this] { ui->fontComboBoxUppercase->clearFocus(); },
         true},
        {103, {ui->fontComboBoxUppercase},
         [this] { ui->fontComboBoxUppercase->setFocusPolicy(Qt::WheelFocus); }},
        {187, {ui->fontComboBoxLowercase}, [this] { ui->fontComboBoxLowercase->clearFocus(); },
         true},
        {188, {ui->fontComboBoxLowercase},
         [this] { ui->fontComboBoxLowercase->setFocusPolicy(Qt::WheelFocus); }},
        // The built-in key GIFs into the chosen picture slot.
        movieRow(189, ui->tnSwirl1, 1),
        movieRow(190, ui->tnKittyWalk, 2),
        movieRow(191, ui->tnPulsingLight, 3),
        movieRow(192, ui->tnSnow, 4),
        movieRow(193, ui->tnRain, 5),
        movieRow(194, ui->tnSheep, 6),
        movieRow(195, ui->tnMarbleTransparent, 7),
        movieRow(196, ui->tnSnowFall, 8),
        // Display modes: the caption or the square above it.
        slotRow(197, {ui->both, ui->rcBoth}, &pelmora::displayBoth),
        slotRow(198, {ui->english, ui->rcEnglish}, &pelmora::displayEnglish),
        slotRow(199, {ui->russian2, ui->rcRussian}, &pelmora::displayDevanagari),
        slotRow(200, {ui->none, ui->rcNone}, &pelmora::displayNone),
    };
}

const QList<pelmora::PressRow> &pelmora::pressRows()
{
    Q_ASSERT(isBuilt());
    // The labels are the form's; it never replaces them, so the table is
    // collected once.
    if (pressTable.isEmpty()) {
        pressTable << pointerPressRows() << shadowPressRows() << picturePressRows()
                   << colourPressRows();
        std::stable_sort(pressTable.begin(), pressTable.end(),
                         [](const PressRow &a, const PressRow &b) { return a.number < b.number; });
    }
    return pressTable;
}

void pelmora::runPressRows(const QList<PressRow> &rows)
{
    for (const PressRow &row : rows) {
        const bool under = std::any_of(row.labels.cbegin(), row.labels.cend(),
                                       [](const QWidget *label) { return label->underMouse(); });
        if (under != row.inverted)
            row.action();
    }
}

void pelmora::mousePressEvent(QMouseEvent *event)
{
    // Only the left button alone presses a label, and only once the labels
    // exist.
    if (event->buttons() != Qt::LeftButton || !isBuilt())
        return;
    runPressRows(pressRows());
}

QList<QPair<int, QStringList>> pelmora::pressRowLabels(const QList<PressRow> &rows)
{
    QList<QPair<int, QStringList>> labels;
    for (const PressRow &row : rows) {
        QStringList names;
        for (const QWidget *label : row.labels)
            names << label->objectName();
        labels.append({row.number, names});
    }
    return labels;
}
