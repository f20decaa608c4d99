// A printed line as plain text, as the page shows it: the same Tab rule as on
// paper, with one character to a print column, so that the columns of the
// games line up in any fixed-pitch font. The text starts at the column of the
// line's first item: the page's left margin is left out.
//
//   LineText({PrintLineItems(1, set)});   // "[Game 1 ]   7  - 23 - 41"
#pragma once

#include <string>

#include "print/held_document.h"

namespace drawmate {

std::string LineText(const PrintedLine& line);

}  // namespace drawmate
