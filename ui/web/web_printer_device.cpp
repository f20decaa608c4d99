#include "ui/web/web_printer_device.h"

#include "base/twips.h"
#include "print/page_layout.h"
#include "ui/web/page_calls.h"

namespace drawmate::web {

namespace {

constexpr double kCssPixelsPerInch = 96;
constexpr double kLetterHeightInches = 11;

// Text in the part of the page that print shows, in CSS pixels from the
// paper's top-left corner; the print font is fixed-pitch, so a text advances
// by its characters.
class PrintPartSurface final : public PageSurface {
 public:
  explicit PrintPartSurface(double column_width) : column_width_(column_width) {}
  double DrawText(double left, double top, const std::string& text) override {
    dm_print_text(left, top, text.c_str());
    return static_cast<double>(text.size()) * column_width_;  // the items' texts are ASCII
  }
  bool NewPage() override {
    dm_print_new_page();
    return true;
  }

 private:
  double column_width_;
};

}  // namespace

PrintOutcome WebPrinterDevice::Print(const HeldDocument& document) {
  dm_print_begin();
  const double column = dm_print_column_width();
  const PageMetrics metrics{
      .x_units_per_twip = kCssPixelsPerInch / kTwipsPerInch,
      .y_units_per_twip = kCssPixelsPerInch / kTwipsPerInch,
      .column_width = column,
      .line_height = dm_print_line_height(),
      .space_width = column,
      .page_height = kCssPixelsPerInch * kLetterHeightInches,
  };
  PrintPartSurface surface(column);
  LayOutDocument(document, metrics, surface);
  if (!dm_print_open(document.JobTitle().c_str())) {
    return PrintOutcome::Failed(PrintFailure::kNoWebPrinting);
  }
  return PrintOutcome::Done();
}

}  // namespace drawmate::web
