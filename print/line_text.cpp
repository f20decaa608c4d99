#include "print/line_text.h"

#include "print/page_layout.h"

namespace drawmate {

namespace {

// A page of characters: one column, one space and one line are each one unit.
class CharacterLine final : public PageSurface {
 public:
  double DrawText(double left, double, const std::string& text) override {
    // The layout only moves on, so the text always goes at or past the end.
    const auto at = static_cast<std::size_t>(left);
    if (text_.size() < at) text_.resize(at, ' ');
    text_ += text;
    return static_cast<double>(text.size());  // the items' texts are ASCII
  }
  bool NewPage() override { return true; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace

std::string LineText(const PrintedLine& line) {
  constexpr PageMetrics kCharacters{.x_units_per_twip = 1,
                                    .y_units_per_twip = 1,
                                    .column_width = 1,
                                    .line_height = 1,
                                    .space_width = 1,
                                    .page_height = 2};
  CharacterLine surface;
  LayOutDocument(HeldDocument{.steps = {line}, .title = {}}, kCharacters, surface);
  const std::string& text = surface.text();
  const std::size_t margin =
      line.items.empty() || !line.items[0].column ? 0 : std::size_t(*line.items[0].column - 1);
  return margin < text.size() ? text.substr(margin) : std::string();
}

}  // namespace drawmate
