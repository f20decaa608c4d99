// A held document and a print outcome as bytes, for a print job that runs in a
// process of its own: the program sends the document, the job answers with
// its outcome. Lengths go before texts, so a text may hold any byte.
//
//   std::string bytes = EncodeDocument(document);
//   std::optional<HeldDocument> same = DecodeDocument(bytes);   // == document
//   std::optional<PrintOutcome> outcome = DecodeOutcome(EncodeOutcome(done));
//
// Decoding takes nothing it does not understand: anything cut short, out of
// range or left over is no document (or no outcome) at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "print/held_document.h"
#include "print/print_outcome.h"

namespace drawmate {

[[nodiscard]] std::string EncodeDocument(const HeldDocument& document);
[[nodiscard]] std::optional<HeldDocument> DecodeDocument(std::string_view bytes);

[[nodiscard]] std::string EncodeOutcome(const PrintOutcome& outcome);
[[nodiscard]] std::optional<PrintOutcome> DecodeOutcome(std::string_view bytes);

}  // namespace drawmate
