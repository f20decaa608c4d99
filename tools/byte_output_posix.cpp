#include <cerrno>
#include <csignal>

#include "tools/byte_output.h"

namespace drawmate::tools {

// POSIX output has no text mode; a closed pipe would end the program by SIGPIPE.
void UseStandardOutputAsByteStream() { std::signal(SIGPIPE, SIG_IGN); }

bool FailedWriteFoundTheReaderGone() { return errno == EPIPE; }

}  // namespace drawmate::tools
