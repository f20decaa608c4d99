// Runs a program to completion and captures what it wrote.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace drawmate::testing {

struct ProcessResult {
  int exit_status = -1;  // -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs argv[0] with the given arguments (no shell). Extra environment entries
// are "NAME=value" strings that set a variable, or a bare "NAME" that removes it.
ProcessResult RunProcess(const std::vector<std::string>& argv,
                         const std::vector<std::string>& extra_env = {});

// Starts argv and reads at most `bytes` of its standard output, then closes the
// pipe and waits for it; returns the exit status and what was read.
ProcessResult ReadThenClose(const std::vector<std::string>& argv, std::size_t bytes);

// Runs argv with its standard output going to the file or device at `path`
// (opened for writing as it is, so /dev/full stays the full device); returns
// the exit status and what it wrote on standard error.
ProcessResult WriteOutputTo(const std::vector<std::string>& argv, const std::string& path);

}  // namespace drawmate::testing
