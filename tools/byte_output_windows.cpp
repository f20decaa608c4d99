#include <windows.h>
// After windows.h, which they need.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "tools/byte_output.h"

namespace drawmate::tools {

// Windows raises no signal for a closed pipe; only the text mode is in the way.
void UseStandardOutputAsByteStream() { _setmode(_fileno(stdout), _O_BINARY); }

// The C runtime calls a pipe without a reader an invalid argument (EINVAL), as
// it does other faults; the system's own error says which it was.
bool FailedWriteFoundTheReaderGone() {
  const DWORD error = GetLastError();
  return error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA;
}

}  // namespace drawmate::tools
