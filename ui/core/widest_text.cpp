/*
 * Builds candidate texts and measures them with the caller's function: WidestOf picks the winner,
 * the row and count functions feed it, and WidestShownText chooses between those two by control.
 */
#include "ui/core/widest_text.h"

#include <cstdint>

#include "base/narrow.h"
#include "engine/game_rules.h"
#include "engine/pick_text.h"

namespace drawmate {

std::string WidestOf(const std::vector<std::string>& texts, const TextWidth& width) {
  std::string widest;
  int widest_width = 0;
  for (const std::string& text : texts) {
    const int w = width(text);
    // Texts that all measure 0 leave the result empty, as the start is 0.
    if (w > widest_width) {
      widest = text;
      widest_width = w;
    }
  }
  return widest;
}

std::string WidestRowCaption(const TextWidth& width) {
  std::vector<std::string> captions;
  for (GameKind kind : kAllGameKinds) {
    const GameRule& rule = RuleOf(kind);
    std::vector<std::string> numbers;
    for (std::int16_t n = rule.lowest; n <= rule.highest; ++n) numbers.push_back(NumberText(n));
    const std::string widest = WidestOf(numbers, width);
    std::string caption;
    // A count of 3 gives the widest number three times with two separators between.
    for (int k = 0; k < rule.count; ++k) caption += (k == 0 ? "" : "  - ") + widest;
    captions.push_back(caption);
  }
  // Whole rows are measured again, since a game with narrower numbers may still have the wider row
  // by drawing more.
  return WidestOf(captions, width);
}

std::string WidestCount(const TextWidth& width) {
  std::vector<std::string> counts;
  for (int n = kHowManyScroll.min; n <= kHowManyScroll.max; ++n) {
    counts.push_back(NumberText(Narrow<std::int16_t>(n)));
  }
  return WidestOf(counts, width);
}

std::optional<std::string> WidestShownText(ControlId id, const TextWidth& width) {
  if (id == ControlId::txtHowMany) return WidestCount(width);
  if (id == ControlId::lblSet) return WidestRowCaption(width);
  return std::nullopt;
}

}  // namespace drawmate
