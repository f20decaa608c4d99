// drawmate-sample-games: games drawn exactly as the program draws them, one per
// line, for anyone who wants to audit the draws with their own tools.
#include <string>

#include "engine/draw_pick_set.h"
#include "engine/lottery_random_source.h"
#include "tools/byte_output.h"
#include "tools/command_line.h"

namespace {

constexpr const char* kName = "drawmate-sample-games";

// The games by the names the engine's rules give them: "lotto|fantasy5|pick4|pick3".
std::string Usage() {
  std::string games;
  for (drawmate::GameKind kind : drawmate::kAllGameKinds) {
    if (!games.empty()) games += '|';
    games += drawmate::GameKindName(kind);
  }
  return std::string("usage: ") + kName + " --game " + games +
         " --count N\n"
         "Draws N games (1 to 10^12) with the program's own random source and writes\n"
         "one game a line, its numbers in draw order separated by single spaces.\n";
}

// The match is exact, including case, against each kind's own name; no match gives nullopt, which
// main turns into a usage error.
std::optional<drawmate::GameKind> GameNamed(const std::string& name) {
  for (drawmate::GameKind kind : drawmate::kAllGameKinds) {
    if (name == drawmate::GameKindName(kind)) return kind;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace drawmate;
  const std::string usage = Usage();
  auto read = tools::ReadCommandLine(argc, argv, {"--game", "--count"}, kName, usage);
  if (auto* status = std::get_if<int>(&read)) return *status;
  const auto& options = std::get<tools::ParsedOptions>(read);
  const auto game = options.values.find("--game");
  if (game == options.values.end()) return tools::UsageFailure(kName, "--game is missing", usage);
  const auto kind = GameNamed(game->second);
  if (!kind) return tools::UsageFailure(kName, "unknown game '" + game->second + "'", usage);
  const auto count_option = tools::CountOption(options, "--count");
  if (auto* error = std::get_if<std::string>(&count_option)) {
    return tools::UsageFailure(kName, *error, usage);
  }
  const auto count = std::get<std::optional<std::uint64_t>>(count_option);
  if (!count) return tools::UsageFailure(kName, "--count is missing", usage);

  // The same bytes on every system, so that one audit script reads them all.
  tools::UseStandardOutputAsByteStream();
  LotteryRandomSource source;
  std::string line;
  for (std::uint64_t g = 0; g < *count; ++g) {
    const PickSet set = DrawPickSet(*kind, source);
    line.clear();
    for (std::int16_t n : set.numbers) {
      if (!line.empty()) line += ' ';
      line += std::to_string(n);
    }
    line += '\n';
    if (!tools::WriteOut(line.data(), line.size())) break;
  }
  return tools::FinishOutput(kName);
}
