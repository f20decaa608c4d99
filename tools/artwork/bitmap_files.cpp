/*
 * Serialises Qt images field by field through little-endian data streams. The BMP and ICO writers
 * share the header, stride and mask helpers and store their rows bottom-up, while ReadyPixels and
 * PixelRuns go from the top row down. Sizes and offsets are worked out by arithmetic apart from
 * the writes they describe, so a change to a layout must be made in both places.
 */
#include "tools/artwork/bitmap_files.h"

#include <QBuffer>
#include <QDataStream>
#include <QIODevice>
#include <vector>

namespace drawmate::artwork {

namespace {

// QDataStream is big-endian by default, so each new stream passes through here before its first
// integer.
QDataStream& LittleEndian(QDataStream& s) {
  s.setByteOrder(QDataStream::LittleEndian);
  return s;
}

// 72 dots per inch, which the header wants in pixels per metre: 72 / 0.0254.
constexpr qint32 kPixelsPerMetre = 2835;

// The leading 40 is the header's own size. Icon callers pass twice the image's height, since the
// field covers the colour rows and the mask rows together.
void InfoHeader(QDataStream& s, int width, int height, int bits, int colours, int image_size) {
  s << quint32(40) << qint32(width) << qint32(height) << quint16(1) << quint16(bits) << quint32(0)
    << quint32(image_size) << kPixelsPerMetre << kPixelsPerMetre << quint32(colours) << quint32(0);
}

void Palette(QDataStream& s, const QVector<QRgb>& colours, int entries) {
  for (int i = 0; i < entries; ++i) {
    // Entries beyond the image's colour table are written as black, so the palette always has the
    // length that the offsets count on.
    const QRgb c = i < colours.size() ? colours[i] : 0;
    s << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
  }
}

void WriteBytes(QDataStream& s, const QByteArray& bytes) {
  s.writeRawData(bytes.constData(), static_cast<int>(bytes.size()));
}

// Bytes in a row, rounded up to a multiple of four: 33 pixels at 1 bit give (33 + 31) / 32 = 2
// words, so 8 bytes.
int Stride(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

// An icon image's 1-bit mask, bottom-up: set where the pixel does not show.
void WriteMask(QDataStream& s, const QImage& alpha) {
  const int mask_stride = Stride(alpha.width(), 1);
  for (int y = alpha.height() - 1; y >= 0; --y) {
    QByteArray row(mask_stride, '\0');
    for (int x = 0; x < alpha.width(); ++x) {
      const bool transparent = !ShowsInIcon(alpha.pixel(x, y));
      // The leftmost pixel is the highest bit: x = 10 sets 0x80 >> 2 = 0x20 in byte 1.
      if (transparent) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    }
    WriteBytes(s, row);
  }
}

// One image of a true-colour icon as the ICO holds it: a PNG at 256 x 256, as
// the desktop reads the largest size; below that 32-bit colour with its alpha,
// bottom-up, then the mask for systems that read no alpha.
QByteArray IconImage(const QImage& image) {
  QByteArray data;
  if (image.width() >= 256) {
    QBuffer png(&data);
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    return data;
  }
  const int w = image.width(), h = image.height(), row_bytes = 4 * w;
  QDataStream s(&data, QIODevice::WriteOnly);
  LittleEndian(s);
  InfoHeader(s, w, 2 * h, 32, 0, (row_bytes + Stride(w, 1)) * h);
  for (int y = h - 1; y >= 0; --y) {
    // The row is copied as it lies in memory, so the image must already be ARGB32; at four bytes a
    // pixel it needs no padding.
    s.writeRawData(reinterpret_cast<const char*>(image.constScanLine(y)), row_bytes);
  }
  WriteMask(s, image);
  return data;
}

}  // namespace

QByteArray EncodeBmp8(const QImage& image) {
  const int stride = Stride(image.width(), 8);
  const int pixels_size = stride * image.height();
  // File header, info header and palette: 14 + 40 + 1024 = 1078 bytes before the first pixel.
  const int offset = 14 + 40 + 256 * 4;
  QByteArray out;
  QDataStream s(&out, QIODevice::WriteOnly);
  LittleEndian(s);
  s.writeRawData("BM", 2);
  s << quint32(offset + pixels_size) << quint16(0) << quint16(0) << quint32(offset);
  InfoHeader(s, image.width(), image.height(), 8, 256, pixels_size);
  Palette(s, image.colorTable(), 256);
  // Only the image's width is copied from each scanline, and zeros fill the rest: a width of 5 has
  // a stride of 8 and 3 bytes of padding.
  const QByteArray padding(stride - image.width(), '\0');
  for (int y = image.height() - 1; y >= 0; --y) {
    s.writeRawData(reinterpret_cast<const char*>(image.constScanLine(y)), image.width());
    WriteBytes(s, padding);
  }
  return out;
}

QByteArray EncodeIco4(const QImage& pixels, const QImage& alpha) {
  const int w = pixels.width(), h = pixels.height();
  const int colour_stride = Stride(w, 4), mask_stride = Stride(w, 1);
  // For 32 x 32 the strides are 16 and 4, so this is 40 + 64 + 20 * 32 = 744 bytes.
  const int data_size = 40 + 16 * 4 + (colour_stride + mask_stride) * h;
  QByteArray out;
  QDataStream s(&out, QIODevice::WriteOnly);
  LittleEndian(s);
  s << quint16(0) << quint16(1) << quint16(1);  // ICONDIR: reserved, type icon, one image
  s << quint8(w) << quint8(h) << quint8(16) << quint8(0) << quint16(1) << quint16(4)
    << quint32(data_size) << quint32(6 + 16);
  InfoHeader(s, w, 2 * h, 4, 16, (colour_stride + mask_stride) * h);
  Palette(s, pixels.colorTable(), 16);
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row(colour_stride, '\0');
    for (int x = 0; x < w; ++x) {
      const int index = pixels.pixelIndex(x, y) & 0x0f;
      // Two pixels share a byte, the left one in the high half: indices 3 and 10 make 0x3A.
      row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
    }
    WriteBytes(s, row);
  }
  WriteMask(s, alpha);
  return out;
}

QByteArray EncodeIcoArgb(const QList<QImage>& images) {
  QList<QByteArray> data;
  for (const QImage& image : images) {
    // Every image is encoded first, because the directory states the sizes and offsets ahead of
    // the data.
    data.append(IconImage(image.convertToFormat(QImage::Format_ARGB32)));
  }
  QByteArray out;
  QDataStream s(&out, QIODevice::WriteOnly);
  LittleEndian(s);
  s << quint16(0) << quint16(1) << quint16(images.size());  // ICONDIR: reserved, icon, count
  // A size of 256 is written as 0, which the byte cannot hold.
  const auto side = [](int pixels) { return quint8(pixels >= 256 ? 0 : pixels); };
  // The data starts after the 6-byte header and one 16-byte entry per image: at 54 for three
  // images.
  quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
  for (qsizetype i = 0; i < images.size(); ++i) {
    s << side(images[i].width()) << side(images[i].height()) << quint8(0) << quint8(0) << quint16(1)
      << quint16(32) << quint32(data[i].size()) << offset;
    offset += static_cast<quint32>(data[i].size());
  }
  for (const QByteArray& image : data) WriteBytes(s, image);
  return out;
}

QByteArray ReadyPixels(const QImage& image) {
  QByteArray out;
  QDataStream s(&out, QIODevice::WriteOnly);
  LittleEndian(s);
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) s << quint32(row[x]);
  }
  return out;
}

QByteArray PixelRuns(const QImage& image) {
  // A run of one colour shorter than this costs more as a run of its own than
  // inside the pixels as they are around it.
  constexpr int kShortestRun = 3;
  const int width = image.width();
  QByteArray runs;
  QDataStream s(&runs, QIODevice::WriteOnly);
  LittleEndian(s);
  std::vector<quint32> row_starts;
  // The runs are built apart from the table, so each offset adds the table's length: 12 bytes for
  // a height of 2.
  const auto table_size = static_cast<quint32>(4 * (image.height() + 1));
  for (int y = 0; y < image.height(); ++y) {
    row_starts.push_back(table_size + static_cast<quint32>(runs.size()));
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    auto run_end = [&](int x) {
      int end = x + 1;
      while (end < width && row[end] == row[x]) ++end;
      return end;
    };
    for (int x = 0; x < width;) {
      if (run_end(x) - x >= kShortestRun) {
        const int end = run_end(x);
        // Five equal pixels give the head 0x8005, then their colour once.
        s << quint16(0x8000 | (end - x)) << quint32(row[x]);
        x = end;
        continue;
      }
      // Gathers short runs until a long one starts or the row ends: A A B C C C C becomes a head
      // of 3 with A A B, then 0x8004 with C. The first run here is known to be short, so the count
      // is never 0.
      int end = x;
      while (end < width && run_end(end) - end < kShortestRun) end = run_end(end);
      s << quint16(end - x);
      for (; x < end; ++x) s << quint32(row[x]);
    }
  }
  // The closing offset lets the last row's length be found as the others are, by subtracting its
  // start from the next entry.
  row_starts.push_back(table_size + static_cast<quint32>(runs.size()));
  QByteArray table;
  QDataStream t(&table, QIODevice::WriteOnly);
  LittleEndian(t);
  for (quint32 start : row_starts) t << start;
  return table + runs;
}

}  // namespace drawmate::artwork
