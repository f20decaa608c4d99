#include "ui/built_in_artwork.h"

#include <QPixmap>
#include <QResource>

// The pixels live in this library's resources, which a static library must
// register itself.
static void RegisterArtwork() { Q_INIT_RESOURCE(resources); }

namespace drawmate {

namespace {

constexpr int kIconSize = 32;

// An image over a resource's bytes, which the resource file stores
// uncompressed: the pixels are never copied.
QImage OverResource(const char* path, int width, int height, QImage::Format format) {
  static const bool registered = (RegisterArtwork(), true);
  (void)registered;
  const QResource resource(QString::fromLatin1(path));
  Q_ASSERT(resource.compressionAlgorithm() == QResource::NoCompression);
  Q_ASSERT(resource.size() == qint64(width) * height * 4);
  return QImage(resource.data(), width, height, static_cast<qsizetype>(width) * 4, format);
}

}  // namespace

const QImage& FlagPicture() {
  static const QImage picture = OverResource(":/drawmate/flag.rgb32", kFlagPictureWidth,
                                             kFlagPictureHeight, QImage::Format_RGB32);
  return picture;
}

QIcon ProgramIcon() {
  static const QImage icon = OverResource(":/drawmate/icon.argb32", kIconSize, kIconSize,
                                          QImage::Format_ARGB32_Premultiplied);
  return QIcon(QPixmap::fromImage(icon));
}

}  // namespace drawmate
