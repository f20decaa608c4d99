// Writers for the two classic bitmap files the window is built with, and for
// the same pictures as ready pixels: the words of Qt's 32-bit raster formats,
// which the program paints without looking up or converting any colour.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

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

// A true-colour ICO of several sizes, each image 32-bit with its alpha (the
// 256 x 256 one as PNG) and a 1-bit mask where ShowsInIcon says it is hidden.
//
//   QFile("program.ico").write(EncodeIcoArgb({icon16, icon24, icon32, icon48, icon256}));
QByteArray EncodeIcoArgb(const QList<QImage>& images);

// Whether a pixel of the icon shows, by the alpha it was drawn with: the ICO's
// mask and the ready icon both follow this.
inline bool ShowsInIcon(QRgb drawn) { return qAlpha(drawn) >= 128; }

// The scanlines of a 32-bit image, top row first, each pixel one little-endian
// word 0xAARRGGBB: for the icon QImage::Format_ARGB32_Premultiplied (where a
// hidden pixel is 0).
// Precondition: image.depth() == 32.
QByteArray ReadyPixels(const QImage& image);

// A picture of large areas of one colour as runs of ready pixels, which the
// program fills and copies a band of rows at a time into what it paints, in far
// less memory than every pixel kept. All numbers are little-endian:
// first height + 1 32-bit offsets from the file's start, to each row's runs
// and to the end; then each row as runs that cover its width, each a 16-bit
// head (low 15 bits a count of pixels, the top bit set for one colour) and
// either one 32-bit pixel word (one colour) or `count` of them (as they are).
// Pixel words are those of ReadyPixels.
// Precondition: image.depth() == 32 and image.width() < 32768.
QByteArray PixelRuns(const QImage& image);

}  // namespace drawmate::artwork
