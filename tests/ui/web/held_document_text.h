// A print document as lines of text, so that a document held or printed in
// the page can be read back by a test outside it, exactly:
//
//   title Drawmate Zuvivad - Lotto - 1 game - 2023-11-14 22:13:20
//   x 1440
//   y 1440
//   line
//   item - Drawmate Zuvivad
//   item 11 [Game 1
//
// Texts are printed text and hold no line end.
#pragma once

#include <optional>
#include <string>

#include "print/held_document.h"

namespace drawmate::testing {

std::string HeldDocumentText(const HeldDocument& document);
// Nothing when `text` is not a document's text.
std::optional<HeldDocument> HeldDocumentOfText(const std::string& text);

}  // namespace drawmate::testing
