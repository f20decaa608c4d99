// Text between the held document (UTF-8) and the system's wide strings.
//
//   TextOutW(dc, x, y, Widened("Good Luck !!!").c_str(), ...);
#pragma once

#include <windows.h>

#include <string>

namespace drawmate {

std::wstring Widened(const std::string& utf8);
std::string Narrowed(const std::wstring& wide);

}  // namespace drawmate
