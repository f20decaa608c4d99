// Standard output as a plain stream of bytes for the audit tools, the same on
// every system: no newline translation (in Windows text mode every 0x0A byte
// would gain a 0x0D) and no signal when the reader goes away. A reader that
// closes its end early (`| head`) ends the tool quietly, with success; a write
// that fails (a full disk, an I/O error) ends it with status 1 and one line on
// standard error that names the cause, so that a cut-short file never passes
// for a whole one.
//
//   int main(int argc, char** argv) {
//     drawmate::tools::UseStandardOutputAsByteStream();
//     while (more && drawmate::tools::WriteOut(block, size)) { ... }
//     return drawmate::tools::FinishOutput("drawmate-rng-stream");
#pragma once

#include <cstddef>
#include <string_view>

namespace drawmate::tools {

// Call it before the first write.
void UseStandardOutputAsByteStream();

// Writes the bytes; false from the first write that fails, for either reason.
[[nodiscard]] bool WriteOut(const void* bytes, std::size_t size);

// Flushes what is still buffered and gives the exit status: 0 when everything
// was written or the reader went away, 1 after saying on standard error why a
// write failed.
[[nodiscard]] int FinishOutput(std::string_view program);

// Whether the write that has just failed found the reader gone: asked at once,
// while the system's account of the failure is still the last one. Each
// system's file answers it; WriteOut and FinishOutput ask.
bool FailedWriteFoundTheReaderGone();

}  // namespace drawmate::tools
