// The flag picture and the program's icon, built into the program as ready
// pixels in the formats Qt paints straight onto a window: nothing to decode
// at start, and no image plug-in to load. The picture is kept as runs of its
// ready pixels, which fill and copy rows of it in far less memory than all
// its pixels would hold.
//
//   FlagRows(top, band.height(), band);   // rows top.. of the picture, as they are
//   painter.drawImage(QPoint(0, top), band);
//   window.setWindowIcon(ProgramIcon());
#pragma once

#include <QIcon>
#include <QImage>

namespace drawmate::qt {

inline constexpr int kFlagPictureWidth = 632, kFlagPictureHeight = 412;

// Writes `count` rows of the picture from row `top` on into the first rows of
// `into`, which is QImage::Format_RGB32 and kFlagPictureWidth wide.
// Precondition: 0 <= top, count <= into.height(), top + count <= kFlagPictureHeight.
void FlagRows(int top, int count, QImage& into);

// The whole picture, 632 x 412 in QImage::Format_RGB32, in memory of its own:
// for scaling it to another size.
QImage FlagPicture();

// The 32 x 32 icon in its 16 colours, with transparent bands above and below.
QIcon ProgramIcon();

}  // namespace drawmate::qt
