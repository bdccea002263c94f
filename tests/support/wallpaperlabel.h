#ifndef WALLPAPERLABEL_H
#define WALLPAPERLABEL_H

// The wallpaper label as the picture road sees it: its size and contents
// (the main window's, less its border), the largest key picture, and the
// nine positions its radios give it, in their order.

#include "pictureroad/pictureroad.h"

#include <QList>
#include <QSize>

namespace wallpaperlabel {

const QSize window(1211, 695);
const pictureroad::WallpaperView view{window, QSize(1209, 693)};
const pictureroad::KeyView keyView{QSize(228, 54), window};
const QList<Qt::Alignment> nineAlignments{
    Qt::AlignLeft,                   Qt::AlignHCenter | Qt::AlignTop,
    Qt::AlignRight | Qt::AlignTop,   Qt::AlignLeft | Qt::AlignVCenter,
    Qt::AlignCenter,                 Qt::AlignRight | Qt::AlignVCenter,
    Qt::AlignLeft | Qt::AlignBottom, Qt::AlignHCenter | Qt::AlignBottom,
    Qt::AlignRight | Qt::AlignBottom,
};

} // namespace wallpaperlabel

#endif
