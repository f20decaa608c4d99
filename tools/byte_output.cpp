#include "tools/byte_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace drawmate::tools {

namespace {

// What became of the first write that failed: its errno, and whether it only
// found the reader gone.
int first_failure = 0;
bool reader_gone = false;

void Failed() {
  reader_gone = FailedWriteFoundTheReaderGone();
  first_failure = errno != 0 ? errno : EIO;
}

}  // namespace

bool WriteOut(const void* bytes, std::size_t size) {
  if (first_failure != 0) return false;
  errno = 0;
  if (std::fwrite(bytes, 1, size, stdout) == size) return true;
  Failed();
  return false;
}

int FinishOutput(std::string_view program) {
  if (first_failure == 0) {
    errno = 0;
    if (std::fflush(stdout) != 0) Failed();
  }
  if (first_failure == 0 || reader_gone) return 0;
  std::fprintf(stderr, "%.*s: cannot write to standard output: %s\n",
               static_cast<int>(program.size()), program.data(), std::strerror(first_failure));
  return 1;
}

}  // namespace drawmate::tools
