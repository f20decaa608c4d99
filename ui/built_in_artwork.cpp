#include "ui/built_in_artwork.h"

#include <QPixmap>
#include <QResource>
#include <algorithm>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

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
  return QImage(resource.data(), width, height, width * 4, format);
}

}  // namespace

const QImage& FlagPicture() {
  static const QImage picture = OverResource(":/drawmate/flag.rgb32", kFlagPictureWidth,
                                             kFlagPictureHeight, QImage::Format_RGB32);
  return picture;
}

void LetFlagRowsGo(int first, int count) {
#ifdef __linux__
  const QImage& picture = FlagPicture();
  first = std::max(first, 0);
  const int end_row = std::min(first + count, picture.height());
  if (end_row <= first) return;
  // Only the pages wholly inside the rows: a page shared with a row that is
  // still wanted stays.
  static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(picture.constScanLine(first));
  const auto end = reinterpret_cast<std::uintptr_t>(picture.constScanLine(end_row - 1)) +
                   static_cast<std::uintptr_t>(picture.bytesPerLine());
  const std::uintptr_t from = (begin + page - 1) & ~(page - 1), to = end & ~(page - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
#else
  (void)first;
  (void)count;
#endif
}

QIcon ProgramIcon() {
  static const QImage icon = OverResource(":/drawmate/icon.argb32", kIconSize, kIconSize,
                                          QImage::Format_ARGB32_Premultiplied);
  return QIcon(QPixmap::fromImage(icon));
}

}  // namespace drawmate
