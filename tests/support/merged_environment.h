// The environment a child process gets from RunProcess: the parent's own entries
// with the extra "NAME=value" entries put in and the bare "NAME" entries taken
// out. Shared by the POSIX and the Windows run_process files.
//
//   std::vector<std::string> env = MergedEnvironment({"HOME=/root", "LANG=C"}, {"LANG"});
//   // env == {"HOME=/root"}
#pragma once

#include <string>
#include <vector>

namespace drawmate::testing {

inline std::vector<std::string> MergedEnvironment(const std::vector<std::string>& inherited,
                                                  const std::vector<std::string>& extra) {
  auto name_of = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  std::vector<std::string> merged;
  for (const std::string& entry : inherited) {
    bool replaced = false;
    for (const std::string& e : extra) replaced = replaced || name_of(e) == name_of(entry);
    if (!replaced) merged.push_back(entry);
  }
  for (const std::string& e : extra) {
    if (e.find('=') != std::string::npos) merged.push_back(e);
  }
  return merged;
}

}  // namespace drawmate::testing
