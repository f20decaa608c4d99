// Text between the held document (UTF-8) and the system's wide strings.
//
//   TextOutW(dc, x, y, Widened("Good Luck !!!").c_str(), ...);
//   std::string why = SystemErrorText(GetLastError());   // "Access is denied"
#pragma once

#include <windows.h>

#include <string>

namespace drawmate {

std::wstring Widened(const std::string& utf8);
std::string Narrowed(const std::wstring& wide);

// The system's own sentence for an error code, without its closing full stop
// and line end; empty when the system has none.
std::string SystemErrorText(DWORD error);

}  // namespace drawmate
