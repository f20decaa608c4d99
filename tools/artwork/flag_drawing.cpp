/*
 * Paints the flag in layers with QPainter and builds the colour tables for its indexed copies.
 * DrawFlag lays down the field, the saltire, the seal and the frame in that order, each over what
 * is already there, with measures taken from the area so that one drawing serves any size. The key
 * colours above feed both the drawing and FlagPalette, so a new colour in the drawing belongs in
 * the palette's key list too.
 */
#include "tools/artwork/flag_drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace drawmate::artwork {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(200, 16, 46);
const QColor kYellow(255, 200, 0);
const QColor kGold(214, 160, 20);
const QColor kNavy(18, 40, 100);
const QColor kBlack(0, 0, 0);

// Alternates outer and inner vertices, starting at -90 degrees, which points up because y grows
// downwards. Five points give ten vertices, 36 degrees apart.
QPainterPath Star(QPointF centre, double outer, double inner, int points) {
  QPainterPath path;
  for (int i = 0; i < 2 * points; ++i) {
    const double angle = -M_PI / 2 + i * M_PI / points;
    const double r = i % 2 == 0 ? outer : inner;
    const QPointF p(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    i == 0 ? path.moveTo(p) : path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

// Discs go from largest to smallest, each leaving only a rim of the one before: yellow stays
// visible from 0.80 to 0.95 of the radius. The painter keeps the changed pen and brush on return.
void DrawSeal(QPainter& p, QPointF c, double radius) {
  // The yellow ring with a fine gold edge inside and out.
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  p.drawEllipse(c, radius, radius);
  p.setBrush(kYellow);
  p.drawEllipse(c, radius * 0.95, radius * 0.95);
  p.setBrush(kGold);
  p.drawEllipse(c, radius * 0.80, radius * 0.80);
  // The seal: a navy disc with a ring of small stars around a large one.
  p.setBrush(kNavy);
  p.drawEllipse(c, radius * 0.76, radius * 0.76);
  p.setBrush(kYellow);
  p.drawPath(Star(c, radius * 0.42, radius * 0.17, 5));
  const int small_stars = 12;
  for (int i = 0; i < small_stars; ++i) {
    const double angle = i * 2 * M_PI / small_stars;
    // Small stars reach from 0.52 to 0.68 of the radius, between the large star's tips at 0.42 and
    // the navy edge at 0.76.
    const QPointF at(c.x() + radius * 0.6 * std::cos(angle),
                     c.y() + radius * 0.6 * std::sin(angle));
    p.setBrush(kWhite);
    p.drawPath(Star(at, radius * 0.08, radius * 0.035, 5));
  }
  // Ring stitching: dots on the yellow band.
  p.setBrush(kGold);
  for (int i = 0; i < 36; ++i) {
    const double angle = i * 2 * M_PI / 36;
    const QPointF at(c.x() + radius * 0.875 * std::cos(angle),
                     c.y() + radius * 0.875 * std::sin(angle));
    p.drawEllipse(at, radius * 0.018, radius * 0.018);
  }
}

}  // namespace

void DrawFlag(QImage& image, const QRectF& area, bool antialiased) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, antialiased);
  p.fillRect(area, kWhite);

  // The saltire: two red bands from corner to corner, clipped to the field.
  p.save();
  p.setClipRect(area);
  // At 632 x 412 the diagonal is about 754, giving a band of about 64; the minimum of 3 keeps the
  // saltire visible at icon sizes.
  const double band = std::max(3.0, std::hypot(area.width(), area.height()) * 0.085);
  QPen red(kRed, band, Qt::SolidLine, Qt::FlatCap);
  p.setPen(red);
  // Flat caps ending exactly at the corners would leave parts of them white, so the lines run past
  // and the clip trims them. Scaling the vertical extension by height / width keeps the slope; the
  // width must not be zero.
  const QRectF far = area.adjusted(-band, -band * area.height() / area.width(), band,
                                   band * area.height() / area.width());
  p.drawLine(far.topLeft(), far.bottomRight());
  p.drawLine(far.bottomLeft(), far.topRight());
  p.restore();

  DrawSeal(p, area.center(), std::min(area.width(), area.height()) * 0.19);

  // The thin black frame, inside the edge.
  const double frame = std::max(1.0, area.height() / 206.0);
  p.setPen(QPen(kBlack, frame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.setRenderHint(QPainter::Antialiasing, false);
  // A pen stroke straddles its path, so insetting by half its width puts the outer edge on the
  // area's edge.
  p.drawRect(area.adjusted(frame / 2, frame / 2, -frame / 2, -frame / 2));
}

QVector<QRgb> FlagPalette() {
  const QColor keys[] = {kWhite, kRed, kYellow, kGold, kNavy, kBlack};
  QVector<QRgb> palette;
  auto add = [&palette](QColor c) {
    if (!palette.contains(c.rgb()) && palette.size() < 256) palette.push_back(c.rgb());
  };
  for (const QColor& c : keys) add(c);
  // Sixteen steps between every pair of key colours (15 pairs): 6 + 15 * 15 = 231.
  for (std::size_t a = 0; a < std::size(keys); ++a) {
    for (std::size_t b = a + 1; b < std::size(keys); ++b) {
      // Steps 0 and 16 would only repeat the key colours.
      for (int step = 1; step < 16; ++step) {
        const float t = static_cast<float>(step) / 16.0f;
        add(QColor::fromRgbF(keys[a].redF() * (1 - t) + keys[b].redF() * t,
                             keys[a].greenF() * (1 - t) + keys[b].greenF() * t,
                             keys[a].blueF() * (1 - t) + keys[b].blueF() * t));
      }
    }
  }
  while (palette.size() < 256) palette.push_back(qRgb(0, 0, 0));  // unused entries
  return palette;
}

QVector<QRgb> IconPalette() {
  // The classic 16-colour display palette; the flag maps onto it closely.
  return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
          qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
          qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
          qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

}  // namespace drawmate::artwork
