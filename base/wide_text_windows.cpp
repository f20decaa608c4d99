/*
 * Converts text between UTF-8 and UTF-16 with two system calls each way: the first, given no
 * buffer, returns the length needed, and the second fills a string of that length.
 */
#include "base/wide_text_windows.h"

#include "base/narrow.h"

namespace drawmate {

std::wstring Widened(const std::string& utf8) {
  // A length of zero makes the system call fail, so empty text returns here.
  if (utf8.empty()) return {};
  const int size = Narrow<int>(utf8.size());
  // The explicit size leaves out a terminator: the two bytes of "é" give one wide unit.
  std::wstring wide(
      Narrow<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), Narrow<int>(wide.size()));
  return wide;
}

std::string Narrowed(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size = Narrow<int>(wide.size());
  std::string utf8(Narrow<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr,
                                                           0, nullptr, nullptr)),
                   '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), Narrow<int>(utf8.size()), nullptr,
                      nullptr);
  return utf8;
}

}  // namespace drawmate
