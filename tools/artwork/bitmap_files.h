// Writers for the two classic bitmap files the window is built with.
#pragma once

#include <QByteArray>
#include <QImage>

namespace drawmate::artwork {

// An 8-bit palettised BMP (BITMAPINFOHEADER, 256-entry palette, bottom-up rows).
// Precondition: image.format() == QImage::Format_Indexed8.
//
//   QFile("flag.bmp").write(EncodeBmp8(image.convertToFormat(QImage::Format_Indexed8)));
QByteArray EncodeBmp8(const QImage& image);

// A single-image 16-colour ICO: 4-bit colour plus a 1-bit transparency mask.
// `pixels` is Format_Indexed8 with at most 16 colours; `alpha` is an image of
// the same size whose alpha channel says which pixels show (below half is
// transparent).
//
//   QFile("icon.ico").write(EncodeIco4(pixels, alpha));
QByteArray EncodeIco4(const QImage& pixels, const QImage& alpha);

}  // namespace drawmate::artwork
