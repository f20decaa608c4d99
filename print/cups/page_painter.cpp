/*
 * Paints a held document on a Qt paged device. PaintDocument measures the print font on that
 * device, passes the measurements to LayOutDocument, and lets it draw through a surface that turns
 * its calls into QPainter text and page breaks. Positions and widths are therefore all in device
 * dots.
 */
#include "print/cups/page_painter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

#include "base/twips.h"
#include "print/page_layout.h"

namespace drawmate {

namespace {

class QtPageSurface final : public PageSurface {
 public:
  QtPageSurface(QPainter& painter, QPagedPaintDevice& device, const QFontMetricsF& metrics)
      : painter_(painter), device_(device), metrics_(metrics) {}

  double DrawText(double left, double top, const std::string& text) override {
    const QString line = QString::fromStdString(text);
    // QPainter places text by its baseline, so the ascent is added: a line with top 100 and ascent
    // 80 is drawn at 180.
    painter_.drawText(QPointF(left, top + metrics_.ascent()), line);
    return metrics_.horizontalAdvance(line);
  }
  bool NewPage() override { return device_.newPage(); }

 private:
  QPainter& painter_;
  QPagedPaintDevice& device_;
  const QFontMetricsF& metrics_;
};

}  // namespace

QFont PrinterDefaultFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSizeF(kPrintFontPoints);
  return font;
}

bool PaintDocument(const HeldDocument& document, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setFont(PrinterDefaultFont());

  // Measured against the device, not the screen, so widths match what the painter draws. At 600
  // dpi a twip, 1/1440 inch, is about 0.417 dots.
  const QFontMetricsF font(painter.font(), &device);
  const PageMetrics metrics{
      .x_units_per_twip = UnitsPerTwip(device.logicalDpiX()),
      .y_units_per_twip = UnitsPerTwip(device.logicalDpiY()),
      .column_width = font.averageCharWidth(),
      .line_height = font.lineSpacing(),
      .space_width = font.horizontalAdvance(QLatin1Char(' ')),
      .page_height = static_cast<double>(device.height()),
  };
  QtPageSurface surface(painter, device, font);
  const bool laid_out = LayOutDocument(document, metrics, surface);
  // end() comes first so that it runs even when the layout failed.
  return painter.end() && laid_out;
}

}  // namespace drawmate
