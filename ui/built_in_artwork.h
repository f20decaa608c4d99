// The flag picture and the program's icon, built into the program as ready
// pixels in the formats Qt paints straight onto a window: nothing to decode
// at start, and no image plug-in to load.
//
//   painter.drawImage(QPoint(0, 0), FlagPicture());   // a plain copy of the pixels
//   window.setWindowIcon(ProgramIcon());
#pragma once

#include <QIcon>
#include <QImage>

namespace drawmate {

inline constexpr int kFlagPictureWidth = 632, kFlagPictureHeight = 412;

// 632 x 412, QImage::Format_RGB32, over the program's own read-only data.
const QImage& FlagPicture();

// The 32 x 32 icon in its 16 colours, with transparent bands above and below.
QIcon ProgramIcon();

}  // namespace drawmate
