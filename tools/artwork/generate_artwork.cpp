// drawmate-artwork: draws the window's background picture and icon and writes
// the files that are committed under ui/resources/ (and the larger icons for
// the desktop, from the same drawing): each as the classic bitmap file and as
// the ready pixels (for the picture, runs of them) the program paints, and the
// Windows program's icon in the sizes the desktop shows.
//
//   drawmate-artwork OUTPUT_FOLDER
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <cmath>
#include <cstdio>

#include "tools/artwork/bitmap_files.h"
#include "tools/artwork/flag_drawing.h"

namespace {

using namespace drawmate::artwork;

constexpr int kPictureWidth = 632, kPictureHeight = 412;
constexpr int kIconSize = 32;

bool Save(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The flag at the icon's width with transparent bands above and below.
QImage IconArgb(int size, bool antialiased) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  const double flag_height = std::round(size * double(kPictureHeight) / kPictureWidth);
  DrawFlag(image, QRectF(0, std::round((size - flag_height) / 2), size, flag_height), antialiased);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  if (argc != 2 || QString(argv[1]).startsWith("-")) {
    std::fputs(
        "usage: drawmate-artwork OUTPUT_FOLDER\n"
        "Writes flag.bmp (632 x 412, 8-bit palettised), icon.ico (32 x 32, 16 colours),\n"
        "the same as runs of ready 32-bit pixels in flag.runs and as ready pixels in\n"
        "icon.argb32, icon-N.png for N = 32 (the icon itself), 48, 64, 128, 256,\n"
        "and program.ico (16, 24, 32, 48 and 256, 32-bit colour).\n",
        argc == 2 && QString(argv[1]) == "--help" ? stdout : stderr);
    return argc == 2 && QString(argv[1]) == "--help" ? 0 : 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(out.path());

  QImage picture(kPictureWidth, kPictureHeight, QImage::Format_ARGB32);
  DrawFlag(picture, QRectF(0, 0, kPictureWidth, kPictureHeight));
  const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, FlagPalette(),
                                                 Qt::ThresholdDither | Qt::AvoidDither);
  bool ok = Save(out.filePath("flag.bmp"), EncodeBmp8(indexed));
  ok = Save(out.filePath("flag.runs"), PixelRuns(indexed.convertToFormat(QImage::Format_RGB32))) &&
       ok;

  const QImage icon = IconArgb(kIconSize, /*antialiased=*/false);
  QImage opaque_icon(icon.size(), QImage::Format_RGB32);
  opaque_icon.fill(Qt::white);
  QPainter(&opaque_icon).drawImage(0, 0, icon);
  const QImage icon16 = opaque_icon.convertToFormat(QImage::Format_Indexed8, IconPalette(),
                                                    Qt::ThresholdDither | Qt::AvoidDither);
  ok = Save(out.filePath("icon.ico"), EncodeIco4(icon16, icon)) && ok;
  QImage ready_icon(icon.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      ready_icon.setPixel(x, y,
                          ShowsInIcon(icon.pixel(x, y)) ? icon16.pixel(x, y) | 0xff000000u : 0);
    }
  }
  ok = Save(out.filePath("icon.argb32"), ReadyPixels(ready_icon)) && ok;

  // At 32 x 32 the desktop shows the icon's own 16 colours and transparency;
  // the larger sizes are drawn afresh from the same flag.
  QImage icon32 = icon16.convertToFormat(QImage::Format_ARGB32);
  icon32.setAlphaChannel(icon.convertToFormat(QImage::Format_Alpha8));
  ok = icon32.save(out.filePath("icon-32.png")) && ok;
  for (int size : {48, 64, 128, 256}) {
    ok =
        IconArgb(size, /*antialiased=*/true).save(out.filePath(QString("icon-%1.png").arg(size))) &&
        ok;
  }
  // The Windows program's own icon, in the sizes Explorer and the Start menu
  // show: the desktop icons' 32, 48 and 256, and 16 and 24 drawn the same way.
  QList<QImage> program_icon;
  for (int size : {16, 24}) program_icon.append(IconArgb(size, /*antialiased=*/true));
  program_icon.append(icon32);
  for (int size : {48, 256}) program_icon.append(IconArgb(size, /*antialiased=*/true));
  ok = Save(out.filePath("program.ico"), EncodeIcoArgb(program_icon)) && ok;
  if (!ok) std::fprintf(stderr, "drawmate-artwork: cannot write into %s\n", argv[1]);
  return ok ? 0 : 1;
}
