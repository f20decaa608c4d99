// The widest texts the window's displays will ever show, by a toolkit's own
// measure of a text's width in the display's font: the room a layout must
// give them.
//
//   const TextWidth width = [&](const std::string& t) { return Advance(font, t); };
//   WidestRowCaption(width);   // e.g. " 48  -  48  -  48  -  48  -  48  -  48"
//   WidestCount(width);        // e.g. " 20"
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace drawmate {

using TextWidth = std::function<int(const std::string&)>;

// The first of the widest of `texts`; empty when there are none.
std::string WidestOf(const std::vector<std::string>& texts, const TextWidth& width);

// The widest row any game can show: its widest number in every place.
std::string WidestRowCaption(const TextWidth& width);

// The widest count the how-many selector can show.
std::string WidestCount(const TextWidth& width);

}  // namespace drawmate
