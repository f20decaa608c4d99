/*
 * Writes documents and outcomes as labelled fields and reads them back in the same order. The
 * encoders append fields to one string; the decoders move a Reader over the bytes, and the first
 * field that does not match ends the whole decoding with nothing. A document is a heading, its
 * title, its steps and an end mark, so a change to a field on one side must be made on the other.
 */
#include "print/print_wire.h"

#include <charconv>
#include <cstdint>

namespace drawmate {

namespace {

// Each field is a word, a space and a number and a newline ("x 1440\n"); a text
// is its length so written, then its bytes and a newline.
void PutNumber(std::string& out, std::string_view word, long long value) {
  out.append(word).append(" ").append(std::to_string(value)).append("\n");
}

// The length counts bytes, not characters: "Hi" under "title" becomes "title 2\nHi\n".
void PutText(std::string& out, std::string_view word, std::string_view text) {
  PutNumber(out, word, static_cast<long long>(text.size()));
  out.append(text).append("\n");
}

// Takes fields off the front of a view it does not own, so the bytes must outlive it. A failed
// read may already have taken part of a field; callers give up then and do not try another
// reading.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  // The number after `word`, when it is there and fits T.
  template <typename T>
  std::optional<T> Number(std::string_view word) {
    if (!Expect(word) || !Expect(" ")) return std::nullopt;
    T value{};
    // from_chars skips no leading space and refuses a value too large for T: "column 40000" fails
    // as a 16-bit number. Whatever follows the digits must be the newline.
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc{} || end == rest_.data()) return std::nullopt;
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    if (!Expect("\n")) return std::nullopt;
    return value;
  }

  std::optional<std::string> Text(std::string_view word) {
    const auto size = Number<std::size_t>(word);
    // The length must be smaller than what is left, since a newline still follows the text. With
    // "hello\n" left, 5 passes and 6 is refused.
    if (!size || *size >= rest_.size()) return std::nullopt;
    std::string text(rest_.substr(0, *size));
    rest_.remove_prefix(*size);
    if (!Expect("\n")) return std::nullopt;
    return text;
  }

  bool Next(std::string_view word) const { return rest_.substr(0, word.size()) == word; }
  bool Expect(std::string_view word) {
    if (!Next(word)) return false;
    rest_.remove_prefix(word.size());
    return true;
  }
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

constexpr std::string_view kDocumentHeading = "drawmate document 1\n";
constexpr std::string_view kEnd = "end\n";

// Looks at the word without taking it, then lets Number take word and value together. An unknown
// word gives nothing.
std::optional<PrintStep> ReadStep(Reader& in) {
  if (in.Next("x ")) {
    if (const auto twips = in.Number<int>("x")) return SetCurrentX{*twips};
  } else if (in.Next("y ")) {
    if (const auto twips = in.Number<int>("y")) return SetCurrentY{*twips};
  } else if (in.Next("line ")) {
    const auto count = in.Number<std::size_t>("line");
    if (!count) return std::nullopt;
    PrintedLine line;
    // No room is reserved from the count, which comes from the input; a count larger than the
    // items present fails at the first missing text.
    for (std::size_t i = 0; i < *count; ++i) {
      PrintItem item;
      // A column is written only for an item that has one, so its absence is read back as no
      // column.
      if (in.Next("column ")) {
        const auto column = in.Number<std::int16_t>("column");
        if (!column) return std::nullopt;
        item.column = column;
      }
      auto text = in.Text("text");
      if (!text) return std::nullopt;
      item.text = std::move(*text);
      line.items.push_back(std::move(item));
    }
    return line;
  }
  return std::nullopt;
}

}  // namespace

std::string EncodeDocument(const HeldDocument& document) {
  std::string out(kDocumentHeading);
  PutText(out, "title", document.title);
  for (const PrintStep& step : document.steps) {
    if (const auto* x = std::get_if<SetCurrentX>(&step)) PutNumber(out, "x", x->twips);
    if (const auto* y = std::get_if<SetCurrentY>(&step)) PutNumber(out, "y", y->twips);
    if (const auto* line = std::get_if<PrintedLine>(&step)) {
      PutNumber(out, "line", static_cast<long long>(line->items.size()));
      for (const PrintItem& item : line->items) {
        if (item.column) PutNumber(out, "column", *item.column);
        PutText(out, "text", item.text);
      }
    }
  }
  out.append(kEnd);
  return out;
}

std::optional<HeldDocument> DecodeDocument(std::string_view bytes) {
  Reader in(bytes);
  if (!in.Expect(kDocumentHeading)) return std::nullopt;
  HeldDocument document;
  auto title = in.Text("title");
  if (!title) return std::nullopt;
  document.title = std::move(*title);
  // Each round takes a step off the input or fails, so the loop ends even when the end mark is
  // missing.
  while (!in.Expect(kEnd)) {
    auto step = ReadStep(in);
    if (!step) return std::nullopt;
    document.steps.push_back(std::move(*step));
  }
  if (!in.AtEnd()) return std::nullopt;
  return document;
}

std::string EncodeOutcome(const PrintOutcome& outcome) {
  std::string out;
  PutNumber(out, "handed_over", outcome.handed_over ? 1 : 0);
  PutText(out, "reason", outcome.reason);
  return out;
}

std::optional<PrintOutcome> DecodeOutcome(std::string_view bytes) {
  Reader in(bytes);
  const auto handed_over = in.Number<int>("handed_over");
  // Only 0 and 1 are outcomes; another number is refused and not taken as true.
  if (!handed_over || (*handed_over != 0 && *handed_over != 1)) return std::nullopt;
  auto reason = in.Text("reason");
  if (!reason || !in.AtEnd()) return std::nullopt;
  return PrintOutcome{*handed_over == 1, std::move(*reason)};
}

}  // namespace drawmate
