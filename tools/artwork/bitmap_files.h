// Writers for the two classic bitmap files the window is built with, and for
// the same pictures as ready pixels: the words of Qt's 32-bit raster formats,
// which the program paints without decoding anything.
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

// Whether a pixel of the icon shows, by the alpha it was drawn with: the ICO's
// mask and the ready icon both follow this.
inline bool ShowsInIcon(QRgb drawn) { return qAlpha(drawn) >= 128; }

// The scanlines of a 32-bit image, top row first, each pixel one little-endian
// word 0xAARRGGBB: for the picture QImage::Format_RGB32, for the icon
// Format_ARGB32_Premultiplied (where a hidden pixel is 0).
// Precondition: image.depth() == 32.
QByteArray ReadyPixels(const QImage& image);

}  // namespace drawmate::artwork
