#include "print/page_layout.h"

namespace drawmate {

namespace {

double TabStop(const PageMetrics& metrics, double x, int column) {
  const double column_x = (column - 1) * metrics.column_width;
  // Already past the column (a wide text before it): keep to the same line and
  // leave one space, so that nothing overlaps and the line still reads as one.
  return x > column_x ? x + metrics.space_width : column_x;
}

}  // namespace

bool LayOutDocument(const HeldDocument& document, const PageMetrics& metrics,
                    PageSurface& surface) {
  double x = 0, y = 0;
  for (const PrintStep& step : document.steps) {
    if (const auto* set_x = std::get_if<SetCurrentX>(&step)) {
      x = set_x->twips * metrics.x_units_per_twip;
    } else if (const auto* set_y = std::get_if<SetCurrentY>(&step)) {
      y = set_y->twips * metrics.y_units_per_twip;
    } else {
      const auto& line = std::get<PrintedLine>(step);
      if (!line.items.empty() && y > 0 && y + metrics.line_height > metrics.page_height) {
        if (!surface.NewPage()) return false;
        y = 0;
      }
      for (const PrintItem& item : line.items) {
        if (item.column) x = TabStop(metrics, x, *item.column);
        x += surface.DrawText(x, y, item.text);
      }
      x = 0;
      y += metrics.line_height;
    }
  }
  return true;
}

}  // namespace drawmate
