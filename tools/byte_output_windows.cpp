#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "tools/byte_output.h"

namespace drawmate::tools {

// Windows raises no signal for a closed pipe; only the text mode is in the way.
void UseStandardOutputAsByteStream() { _setmode(_fileno(stdout), _O_BINARY); }

}  // namespace drawmate::tools
