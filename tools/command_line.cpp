/*
 * Turns argv into named text values and checks those that are counts. ReadCommandLine runs
 * ParseOptions and reduces its result to either options or an exit status, reporting errors
 * through UsageFailure. Values stay text until a caller asks CountOption for one, which hands back
 * its error message for the caller to report.
 */
#include "tools/command_line.h"

#include <charconv>
#include <cstdio>

namespace drawmate::tools {

std::variant<ParsedOptions, std::string> ParseOptions(
    int argc, char** argv, std::initializer_list<std::string_view> names) {
  ParsedOptions parsed;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Parsing goes on after a help request, so a later bad argument still yields an error instead
    // of the usage.
    if (arg == "--help" || arg == "-h") {
      parsed.help = true;
      continue;
    }
    std::string_view name = arg;
    std::optional<std::string_view> value;
    // Only the first '=' splits: "--a=b=c" gives the value "b=c". "--a=" gives an empty value,
    // which still counts as one, so the next argument is not consumed.
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    bool known = false;
    for (std::string_view n : names) known = known || n == name;
    if (!known) {
      if (!arg.starts_with("-")) return "unexpected argument '" + std::string(arg) + "'";
      return "unknown option '" + std::string(name) + "'";
    }
    if (!value) {
      if (i + 1 >= argc) return "option '" + std::string(name) + "' needs a value";
      // The next argument is taken as it stands, even when it begins with a dash.
      value = argv[++i];
    }
    if (!parsed.values.emplace(std::string(name), std::string(*value)).second) {
      return "option '" + std::string(name) + "' given twice";
    }
  }
  return parsed;
}

std::optional<std::uint64_t> ParseCount(std::string_view text) {
  // 10^12 has 13 digits, and any 13-digit number fits in 64 bits, so from_chars cannot overflow
  // here. Leading zeros count towards the length.
  if (text.empty() || text.size() > 13) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::uint64_t count = 0;
  std::from_chars(text.data(), text.data() + text.size(), count);
  if (count == 0 || count > kMaxCount) return std::nullopt;
  return count;
}

int UsageFailure(std::string_view program, std::string_view message, std::string_view usage) {
  // A string_view need not end in a null, so each is printed with an explicit length.
  std::fprintf(stderr, "%.*s: %.*s\n%.*s", static_cast<int>(program.size()), program.data(),
               static_cast<int>(message.size()), message.data(), static_cast<int>(usage.size()),
               usage.data());
  return 2;
}

}  // namespace drawmate::tools

namespace drawmate::tools {

std::variant<ParsedOptions, int> ReadCommandLine(int argc, char** argv,
                                                 std::initializer_list<std::string_view> names,
                                                 std::string_view program, std::string_view usage) {
  auto parsed = ParseOptions(argc, argv, names);
  if (auto* error = std::get_if<std::string>(&parsed)) return UsageFailure(program, *error, usage);
  auto& options = std::get<ParsedOptions>(parsed);
  if (options.help) {
    std::fwrite(usage.data(), 1, usage.size(), stdout);
    return 0;
  }
  return std::move(options);
}

std::variant<std::optional<std::uint64_t>, std::string> CountOption(const ParsedOptions& options,
                                                                    std::string_view name) {
  const auto it = options.values.find(name);
  // An absent option is an empty optional, distinct from the error string; the caller decides
  // whether to require it or use a default.
  if (it == options.values.end()) return std::optional<std::uint64_t>();
  if (auto count = ParseCount(it->second)) return count;
  return std::string(name) + " must be a whole number from 1 to 10^12, not '" + it->second + "'";
}

}  // namespace drawmate::tools
