// Pictures on the keys and the wallpaper: the picture slots and their
// controls.

#include "pelmora.h"

#include "forms/ui_pelmora.h"

void pelmora::setUpPictureSlots()
{
    ui->radioLineKeys->show();
    ui->radioLineKeypress->hide();
    ui->radioLineHighlight->hide();
    ui->radioLineMouseover->hide();
    ui->radioLineKeys->setStyleSheet(QStringLiteral("border: 1px solid blue;"));
    ui->displayKeys->setStyleSheet(QStringLiteral("border: 1px solid blue;"));
    ui->normalGif->setChecked(true);
    ui->setToFit->setChecked(true);
    ui->stretchNo->setChecked(true);
    ui->repeatNo->setChecked(true);
    ui->radioLineMain->lower();
    ui->framePhotosMain->hide();
    ui->radioNone->setChecked(true);
    ui->bridge[1]->hide();
    ui->bridge[2]->hide();
    ui->wallpaperEditor.backgroundRadio->setChecked(true);
    ui->backgroundHi->setChecked(true);
}

void pelmora::hideWallpaperFrame()
{
    ui->frameWallpaper->hide();
    ui->swapGradient[7]->hide();
}

void pelmora::clearWallpaperPicture()
{
    wallpaperImageCss =
        QStringLiteral("background-image: url(") + wallpaperImagePath + QStringLiteral(");");
}
