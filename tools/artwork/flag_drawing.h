// The state flag of Zuvivad, drawn at any size: a white field crossed corner
// to corner by a red saltire, the state seal in a yellow ring at the centre,
// and a thin black frame.
#pragma once

#include <QImage>
#include <QRectF>

namespace drawmate::artwork {

// Paints the flag into `area` of an ARGB image. Small pictures of few colours
// come out crisper without anti-aliasing.
void DrawFlag(QImage& image, const QRectF& area, bool antialiased = true);

// The colours the flag is made of, with the blends that anti-aliasing makes
// between them: a palette of at most 256 entries for the 8-bit picture.
QVector<QRgb> FlagPalette();

// The 16 colours of the icon.
QVector<QRgb> IconPalette();

}  // namespace drawmate::artwork
