#include "ui/qt/flag_picture.h"

#include <QPixmap>
#include <QResource>
#include <QtEndian>
#include <algorithm>
#include <cstddef>
#include <cstring>

// The pixels live in this library's resources, which a static library must
// register itself.
static void RegisterArtwork() { Q_INIT_RESOURCE(resources); }

namespace drawmate::qt {

namespace {

constexpr int kIconSize = 32;

// A resource's bytes where they lie: the resource file stores them uncompressed.
const uchar* ResourceBytes(const char* path, [[maybe_unused]] qint64 expected_size) {
  static const bool registered = (RegisterArtwork(), true);
  (void)registered;
  const QResource resource(QString::fromLatin1(path));
  Q_ASSERT(resource.compressionAlgorithm() == QResource::NoCompression);
  Q_ASSERT(expected_size < 0 || resource.size() == expected_size);
  return resource.data();
}

// The picture's runs (see PixelRuns in the artwork generator): a table of
// where each row starts, then each row's runs. The bytes may lie at any
// address, so every number is read as bytes.
const uchar* FlagRuns() {
  static const uchar* runs = ResourceBytes(":/drawmate/flag.runs", -1);
  return runs;
}

}  // namespace

void FlagRows(int top, int count, QImage& into) {
  Q_ASSERT(into.format() == QImage::Format_RGB32 && into.width() == kFlagPictureWidth);
  Q_ASSERT(top >= 0 && count <= into.height() && top + count <= kFlagPictureHeight);
  const uchar* runs = FlagRuns();
  constexpr quint16 kOneColour = 0x8000;
  for (int y = 0; y < count; ++y) {
    const uchar* at = runs + qFromLittleEndian<quint32>(runs + std::ptrdiff_t{4} * (top + y));
    auto* pixel = reinterpret_cast<QRgb*>(into.scanLine(y));
    QRgb* const row_end = pixel + kFlagPictureWidth;
    while (pixel < row_end) {
      const quint16 head = qFromLittleEndian<quint16>(at);
      const int length = head & ~kOneColour;
      Q_ASSERT(length > 0 && length <= row_end - pixel);
      at += 2;
      if (head & kOneColour) {
        std::fill_n(pixel, length, qFromLittleEndian<quint32>(at));
        at += 4;
      } else if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        std::memcpy(pixel, at, std::size_t(length) * 4);
        at += std::size_t(length) * 4;
      } else {
        for (int i = 0; i < length; ++i, at += 4) pixel[i] = qFromLittleEndian<quint32>(at);
      }
      pixel += length;
    }
  }
}

QImage FlagPicture() {
  QImage picture(kFlagPictureWidth, kFlagPictureHeight, QImage::Format_RGB32);
  FlagRows(0, kFlagPictureHeight, picture);
  return picture;
}

QIcon ProgramIcon() {
  static const QImage icon(
      ResourceBytes(":/drawmate/icon.argb32", qint64{kIconSize} * kIconSize * 4), kIconSize,
      kIconSize, qsizetype{kIconSize} * 4, QImage::Format_ARGB32_Premultiplied);
  return QIcon(QPixmap::fromImage(icon));
}

}  // namespace drawmate::qt
