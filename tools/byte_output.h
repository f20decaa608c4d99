// Standard output as a plain stream of bytes for the audit tools, the same on
// every system: no newline translation (in Windows text mode every 0x0A byte
// would gain a 0x0D) and no signal when the reader goes away (the write fails,
// the tool sees it and ends quietly). Call it before the first write.
//
//   int main(int argc, char** argv) {
//     drawmate::tools::UseStandardOutputAsByteStream();
//     std::fwrite(block, 4, words, stdout);
#pragma once

namespace drawmate::tools {

void UseStandardOutputAsByteStream();

}  // namespace drawmate::tools
