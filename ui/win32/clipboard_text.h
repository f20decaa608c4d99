// Text on the Windows clipboard, as other programs read it: Unicode text with
// the system's "\r\n" line ends.
//
//   PutTextOnClipboard(window, "[Game 1 ]   7  - 23\n");   // "...\r\n" on the clipboard
#pragma once

#include <windows.h>

#include <string>

namespace drawmate::win32 {

// Puts UTF-8 `text` on the clipboard in place of what it held, each "\n"
// turned into "\r\n". Returns false when the text could not be put there, for
// example while another program holds the clipboard open.
bool PutTextOnClipboard(HWND owner, const std::string& text);

}  // namespace drawmate::win32
