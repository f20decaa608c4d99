// The operating system's cryptographic generator, read by EntropySeed. Each
// system's file (operating_system_posix.cpp, operating_system_windows.cpp)
// supplies it.
//
//   unsigned char bytes[32];
//   if (!FillFromSystemEntropy(bytes, sizeof bytes)) { /* use another source */ }
#pragma once

#include <cstddef>

namespace drawmate {

// Fills all `size` bytes, or returns false when the system cannot.
[[nodiscard]] bool FillFromSystemEntropy(unsigned char* bytes, std::size_t size);

}  // namespace drawmate
