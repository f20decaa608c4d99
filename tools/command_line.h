// The small command-line grammar shared by the audit tools: long options that
// each take one value (--name VALUE or --name=VALUE), plus --help.
//
//   auto read = ReadCommandLine(argc, argv, {"--game", "--count"}, kName, kUsage);
//   if (auto* status = std::get_if<int>(&read)) return *status;
//   const ParsedOptions& options = std::get<ParsedOptions>(read);
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace drawmate::tools {

struct ParsedOptions {
  bool help = false;
  std::map<std::string, std::string, std::less<>> values;
};

// An unknown option, a missing value, a stray argument or an option given twice
// gives an error message instead.
[[nodiscard]] std::variant<ParsedOptions, std::string> ParseOptions(
    int argc, char** argv, std::initializer_list<std::string_view> names);

inline constexpr std::uint64_t kMaxCount = 1'000'000'000'000u;  // 10^12

// A whole number from 1 to 10^12 written in decimal digits, nothing else.
[[nodiscard]] std::optional<std::uint64_t> ParseCount(std::string_view text);

// One line naming the fault, then the usage, both on standard error; returns exit status 2.
int UsageFailure(std::string_view program, std::string_view message, std::string_view usage);

// The options, or the exit status to end with: 0 after --help (the usage on
// standard output), 2 after a bad argument (UsageFailure).
[[nodiscard]] std::variant<ParsedOptions, int> ReadCommandLine(
    int argc, char** argv, std::initializer_list<std::string_view> names, std::string_view program,
    std::string_view usage);

// The value of a count option (ParseCount), nullopt when it is absent, or the
// message for a bad one.
[[nodiscard]] std::variant<std::optional<std::uint64_t>, std::string> CountOption(
    const ParsedOptions& options, std::string_view name);

}  // namespace drawmate::tools
