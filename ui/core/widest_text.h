// The widest texts the window's displays will ever show, by a toolkit's own
// measure of a text's width in the display's font: the room a layout must
// give them.
//
//   const TextWidth width = [&](const std::string& t) { return Advance(font, t); };
//   WidestRowCaption(width);   // e.g. " 48  -  48  -  48  -  48  -  48  -  48"
//   WidestCount(width);        // e.g. " 20"
//   WidestShownText(ControlId::txtHowMany, width);   // the widest count; none for cmdExit
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/core/window_design.h"

namespace drawmate {

using TextWidth = std::function<int(const std::string&)>;

// The first of the widest of `texts`; empty when there are none.
std::string WidestOf(const std::vector<std::string>& texts, const TextWidth& width);

// The widest row any game can show: its widest number in every place.
std::string WidestRowCaption(const TextWidth& width);

// The widest count the how-many selector can show.
std::string WidestCount(const TextWidth& width);

// Whether a control of `design` shows any text whose room a layout must give.
constexpr bool ShowsText(const ControlDesign& design) {
  return design.kind != ControlKind::kScrollBar;
}

// The widest text control `id` will ever show where that is other than its own
// caption (the count, a result row); none where its caption is all it shows.
std::optional<std::string> WidestShownText(ControlId id, const TextWidth& width);

}  // namespace drawmate
