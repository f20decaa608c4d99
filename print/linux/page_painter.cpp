/*
 * Walks the document's steps once, keeping a current position in device units, and draws each
 * line's items there. Moves set the position, items advance it by their measured width, and a
 * finished line returns it to the left edge one line lower. A line that would not fit breaks the
 * page first.
 */
#include "print/linux/page_painter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

#include "print/twips.h"

namespace drawmate {

namespace {

// Joins the lambdas into one visitor; a new kind of step without a matching lambda fails to
// compile.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

QFont PrinterDefaultFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSizeF(12);
  return font;
}

bool PaintDocument(const HeldDocument& document, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setFont(PrinterDefaultFont());

  // A twip is 1/1440 inch: at 1200 dpi, 720 twips become 600 units.
  const double x_units_per_twip = device.logicalDpiX() / double(kTwipsPerInch);
  const double y_units_per_twip = device.logicalDpiY() / double(kTwipsPerInch);
  const QFontMetricsF metrics(painter.font(), &device);
  const double column_width = metrics.averageCharWidth();
  const double line_height = metrics.lineSpacing();
  const double space_width = metrics.horizontalAdvance(QLatin1Char(' '));
  const double bottom = device.height();

  double x = 0, y = 0;
  for (const PrintStep& step : document.steps) {
    std::visit(Overloaded{[&](const SetCurrentX& s) { x = s.twips * x_units_per_twip; },
                          [&](const SetCurrentY& s) { y = s.twips * y_units_per_twip; },
                          [&](const PrintedLine& line) {
                            // Empty lines only move y, and a line at the top stays there even if
                            // it is taller than the page, since a break would just leave a blank
                            // page. With height 1000 and lines of 300, the fourth line (900 + 300)
                            // goes to a new page.
                            if (!line.items.empty() && y + line_height > bottom && y > 0) {
                              device.newPage();
                              y = 0;
                            }
                            for (const PrintItem& item : line.items) {
                              if (item.column) {
                                // With columns 100 wide, column 10 starts at 900; text that ended
                                // at 950 continues at 950 plus a space.
                                const double column_x = (*item.column - 1) * column_width;
                                // Already past the column (a wide proportional text before it):
                                // keep to the same line and leave one space, so that nothing
                                // overlaps and the line still reads as one line.
                                x = x > column_x ? x + space_width : column_x;
                              }
                              const QString text = QString::fromStdString(item.text);
                              // drawText takes the baseline, while y is the line's top.
                              painter.drawText(QPointF(x, y + metrics.ascent()), text);
                              x += metrics.horizontalAdvance(text);
                            }
                            x = 0;
                            y += line_height;
                          }},
               step);
  }
  return painter.end();
}

}  // namespace drawmate
