/*
 * Sends documents and outcomes through the encoder and back, and checks that the decoder gives an
 * empty optional for input that is cut short, extended or out of range. Two sample documents serve
 * both the round trip and the cutting test: one comes from a real PrintJob on a recording printer,
 * the other is built by hand from texts that resemble the format itself.
 */
#include "print/print_wire.h"

#include <gtest/gtest.h>

#include "print/print_job.h"
#include "tests/support/recording_printer.h"

namespace drawmate {
namespace {

// A document as the program writes it: the header, twenty Lotto games, a name.
HeldDocument TwentyGames() {
  testing::RecordingPrinter printer;
  PrintJob job(printer);
  job.NameJob(GameKind::Lotto, 20);
  job.PrintHeader();
  for (std::int16_t game = 1; game <= 20; ++game) {
    // The last pick follows the game number, so no two sets are alike and a decoder that mixed up
    // games would fail the comparison.
    job.PrintGame(game, PickSet{{7, 23, 41, 2, 49, static_cast<std::int16_t>(game)}});
  }
  EXPECT_TRUE(job.FinishJob().handed_over);
  // at() throws if nothing reached the printer, so a job without a document fails here.
  return printer.printed.at(0);
}

// Texts that a careless format would break on.
HeldDocument AwkwardTexts() {
  // Covers a negative x, a line with no items, an item with neither column nor text, and a text
  // equal to the format's closing line. Column 32767 must pass; 32768 is refused further down.
  return {{SetCurrentX{-15}, SetCurrentY{0}, PrintedLine{},
           PrintedLine{{{std::nullopt, ""},
                        {1, "two\nlines"},
                        {32767, "end\n"},
                        {std::nullopt, "\u201cCapture\u201d \x01\x7f"}}}},
          "title with\nnewline"};
}

TEST(PrintWireTest, DocumentsComeBackAsTheyWere) {
  for (const HeldDocument& document : {TwentyGames(), AwkwardTexts(), HeldDocument{}}) {
    const std::optional<HeldDocument> decoded = DecodeDocument(EncodeDocument(document));
    // FAIL() returns from the test, so the empty optional is not dereferenced below.
    if (!decoded) FAIL() << "not decoded: " << document.title;
    EXPECT_EQ(*decoded, document);
  }
}

TEST(PrintWireTest, DocumentCutShortOrWithMoreAfterItIsRefused) {
  for (const HeldDocument& document : {TwentyGames(), AwkwardTexts()}) {
    const std::string bytes = EncodeDocument(document);
    // Tries each proper prefix, from no bytes at all to one byte short; the full size is left out
    // because it must decode.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
      EXPECT_FALSE(DecodeDocument(bytes.substr(0, size))) << "cut at " << size;
    }
    EXPECT_FALSE(DecodeDocument(bytes + "x 1\n"));
  }
}

TEST(PrintWireTest, DocumentWithFieldsOutOfRangeIsRefused) {
  // A valid opening with an empty title, so that each string built on it is refused for what
  // follows. In the short text case, five bytes from "abc" on run into the closing line.
  const std::string start = "drawmate document 1\ntitle 0\n\n";
  for (const std::string& bad : {
           std::string("drawmate document 2\ntitle 0\n\nend\n"),  // another version
           start + "x 99999999999\nend\n",                        // past an int
           start + "y -\nend\n",
           start + "line 1\ncolumn 32768\ntext 1\na\nend\n",  // past a column
           start + "line 1\ntext 5\nabc\nend\n",              // shorter than said
           start + "line 2\ntext 1\na\nend\n",                // fewer items than said
           start + "page 1\nend\n",                           // an unknown step
       }) {
    EXPECT_FALSE(DecodeDocument(bad)) << bad;
  }
}

TEST(PrintWireTest, OutcomesComeBackAsTheyWereAndNothingElseIsOne) {
  for (const PrintOutcome& outcome :
       {PrintOutcome::Done(),
        PrintOutcome::Failed("The printer \u201cCapture\u201d did not take\nit.")}) {
    const std::optional<PrintOutcome> decoded = DecodeOutcome(EncodeOutcome(outcome));
    if (!decoded) FAIL() << "not decoded: " << outcome.reason;
    // Members are compared one by one, so a member added to PrintOutcome needs its own check here.
    EXPECT_EQ(decoded->handed_over, outcome.handed_over);
    EXPECT_EQ(decoded->reason, outcome.reason);
  }
  const std::string done = EncodeOutcome(PrintOutcome::Done());
  for (const std::string& bad : {std::string(), done.substr(0, done.size() - 1), done + "\n",
                                 std::string("handed_over 2\nreason 0\n\n")}) {
    EXPECT_FALSE(DecodeOutcome(bad)) << bad;
  }
}

}  // namespace
}  // namespace drawmate
