// The flag picture as the program carries it: a device-independent bitmap in
// its resources, which are part of the program's image in memory. Drawn from
// there, the picture needs no copy of its own.
//
//   const FlagPicture flag = FindFlagPicture(instance);
//   if (flag) DrawFlagPicture(dc, flag, {flag.width, flag.height});   // pixel for pixel
#pragma once

#include <windows.h>

namespace drawmate::win32 {

struct FlagPicture {
  const BITMAPINFO* info = nullptr;  // the header and the colour table
  const void* pixels = nullptr;
  int width = 0;
  int height = 0;
  explicit operator bool() const { return info != nullptr; }
};

// The flag among `instance`'s resources; empty when it is not there.
FlagPicture FindFlagPicture(HINSTANCE instance);

// Draws the whole picture with its top-left corner at the DC's origin, `size`
// pixels large: pixel for pixel at its own size, halftoned at any other.
void DrawFlagPicture(HDC dc, const FlagPicture& picture, SIZE size);

}  // namespace drawmate::win32
