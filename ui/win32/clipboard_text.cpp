/*
 * Builds the finished text in movable global memory before opening the clipboard, so a failed
 * allocation leaves the old contents alone and the clipboard is held open only briefly.
 */
#include "ui/win32/clipboard_text.h"

#include <cstring>

#include "base/wide_text_windows.h"

namespace drawmate::win32 {

namespace {

std::wstring WithSystemLineEnds(const std::string& text) {
  std::wstring wide;
  for (wchar_t c : Widened(text)) {
    if (c == L'\n') wide += L'\r';
    wide += c;
  }
  return wide;
}

}  // namespace

bool PutTextOnClipboard(HWND owner, const std::string& text) {
  const std::wstring wide = WithSystemLineEnds(text);
  // One more character for the closing zero: "1\n" widens to three characters, so four are
  // allocated, 8 bytes.
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) return false;
  void* to = GlobalLock(memory);
  if (!to) {
    GlobalFree(memory);
    return false;
  }
  std::memcpy(to, wide.c_str(), bytes);
  GlobalUnlock(memory);
  if (!OpenClipboard(owner)) {
    GlobalFree(memory);
    return false;
  }
  // Emptying also makes the owner window the clipboard's owner, so it comes before the data is
  // set.
  EmptyClipboard();
  // Once set, the memory is the clipboard's; until then it is still ours.
  const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  if (!set) GlobalFree(memory);
  CloseClipboard();
  return set;
}

}  // namespace drawmate::win32
