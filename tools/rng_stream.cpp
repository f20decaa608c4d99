// drawmate-rng-stream: the generator's raw output for external test suites
// (for example `drawmate-rng-stream | dieharder -g 200 -a`), reseeded from the
// clock as often as the program reseeds it.
#include <string>

#include "engine/lottery_random_source.h"
#include "tools/byte_output.h"
#include "tools/command_line.h"

namespace {

constexpr const char* kName = "drawmate-rng-stream";
constexpr const char* kUsage =
    "usage: drawmate-rng-stream [--count WORDS] [--reseed-every K]\n"
    "Writes the generator's output as 32-bit little-endian words (the upper half of\n"
    "each 64-bit output) until WORDS words (1 to 10^12) are out or the reader closes\n"
    "the pipe, reseeding from the clock every K words (default 7, as in a Lotto game).\n";

// Shifting takes the lowest byte first whatever the machine's own byte order: 0x11223344 becomes
// 44 33 22 11.
void PutLittleEndian(std::uint32_t word, unsigned char* out) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(word >> (8 * i));
}

}  // namespace

int main(int argc, char** argv) {
  using namespace drawmate;
  auto read = tools::ReadCommandLine(argc, argv, {"--count", "--reseed-every"}, kName, kUsage);
  if (auto* status = std::get_if<int>(&read)) return *status;
  const auto& options = std::get<tools::ParsedOptions>(read);
  const auto count_option = tools::CountOption(options, "--count");
  const auto reseed_option = tools::CountOption(options, "--reseed-every");
  // Both options are checked before any output, so the std::get calls below find a value and not a
  // message.
  for (const auto* option : {&count_option, &reseed_option}) {
    if (auto* error = std::get_if<std::string>(option))
      return tools::UsageFailure(kName, *error, kUsage);
  }
  // Without --count this stays empty and the loop runs until a write fails.
  const std::optional<std::uint64_t> count = std::get<std::optional<std::uint64_t>>(count_option);
  const std::uint64_t reseed_every =
      std::get<std::optional<std::uint64_t>>(reseed_option).value_or(7);

  // A reader that closes the pipe ends the stream; that is success, not a crash.
  tools::UseStandardOutputAsByteStream();
  LotteryRandomSource source;
  constexpr std::size_t kWordsPerBlock = 4096;
  unsigned char block[kWordsPerBlock * 4];
  std::uint64_t written = 0;
  // Starting at the limit makes the very first word trigger a reseed.
  std::uint64_t since_reseed = reseed_every;
  while (!count || written < *count) {
    std::size_t words = kWordsPerBlock;
    // The last block is cut to what remains: 5000 words go out as 4096 and then 904. The loop
    // condition keeps the subtraction from wrapping.
    if (count && *count - written < words) words = static_cast<std::size_t>(*count - written);
    for (std::size_t w = 0; w < words; ++w) {
      // The counter carries over from block to block, so the block size does not disturb the
      // rhythm. With the default 7, a reseed comes before words 0, 7, 14 and so on, and the first
      // block ends one word after a reseed.
      if (since_reseed == reseed_every) {
        source.ReseedFromClock();
        since_reseed = 0;
      }
      ++since_reseed;
      PutLittleEndian(static_cast<std::uint32_t>(source.NextWord() >> 32), block + 4 * w);
    }
    // Leaving the loop instead of returning lets FinishOutput choose the exit status and report a
    // real failure.
    if (!tools::WriteOut(block, 4 * words)) break;
    written += words;
  }
  return tools::FinishOutput(kName);
}
