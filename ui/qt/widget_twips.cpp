#include "ui/qt/widget_twips.h"

namespace drawmate::qt {

namespace {

// A widget's place in twips, or a window's twips per pixel, kept in a child
// object of the widget. A dynamic property would do, but reading one looks its
// name up among every property of the widget's classes first, and a result
// row reads and writes its place often enough for that to cost more than
// making the row.
class TwipData final : public QObject {
  Q_OBJECT

 public:
  explicit TwipData(QWidget* owner) : QObject(owner) {}

  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  bool placed = false;
  double twips_per_pixel = 0;  // 0 until the window is given a ratio of its own
};

const TwipData* DataOf(const QWidget* w) {
  return w->findChild<TwipData*>(QString(), Qt::FindDirectChildrenOnly);
}

TwipData& DataFor(QWidget* w) {
  auto* data = w->findChild<TwipData*>(QString(), Qt::FindDirectChildrenOnly);
  return data ? *data : *new TwipData(w);
}

using TwipField = double TwipData::*;

// One number of the widget's place; 0 before it has one.
double PlaceOf(const QWidget* w, TwipField field) {
  const TwipData* data = DataOf(w);
  return data ? data->*field : 0;
}

}  // namespace

double TwipsPerPixelOf(const QWidget* w) {
  const TwipData* data = DataOf(w->window());
  return data && data->twips_per_pixel > 0 ? data->twips_per_pixel : kTwipsPerPixel;
}

void SetTwipsPerPixel(QWidget* window, double twips_per_pixel) {
  DataFor(window).twips_per_pixel = twips_per_pixel;
}

double LeftInTwips(const QWidget* w) { return PlaceOf(w, &TwipData::left); }
double TopInTwips(const QWidget* w) { return PlaceOf(w, &TwipData::top); }
double WidthInTwips(const QWidget* w) { return PlaceOf(w, &TwipData::width); }
double HeightInTwips(const QWidget* w) { return PlaceOf(w, &TwipData::height); }

bool IsPlacedInTwips(const QWidget* w) {
  const TwipData* data = DataOf(w);
  return data && data->placed;
}

void SetLeftInTwips(QWidget* w, double twips) {
  DataFor(w).left = twips;
  w->move(TwipsToPixels(w, twips), w->y());
}

void SetTopInTwips(QWidget* w, double twips) {
  DataFor(w).top = twips;
  w->move(w->x(), TwipsToPixels(w, twips));
}

void PlaceInTwips(QWidget* w, double left, double top, double width, double height) {
  TwipData& data = DataFor(w);
  data.left = left;
  data.top = top;
  data.width = width;
  data.height = height;
  data.placed = true;
  const double ratio = TwipsPerPixelOf(w);
  w->setGeometry(TwipsToPixels(left, ratio), TwipsToPixels(top, ratio), TwipsToPixels(width, ratio),
                 TwipsToPixels(height, ratio));
}

}  // namespace drawmate::qt

#include "widget_twips.moc"
