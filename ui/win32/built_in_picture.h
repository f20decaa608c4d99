// The flag picture as the program carries it: a device-independent bitmap in
// its resources, which are part of the program's image in memory. Drawn from
// there, the picture needs no copy of its own.
//
//   const BuiltInPicture flag = FindBuiltInPicture(instance);
//   if (flag) DrawBuiltInPicture(dc, flag, {flag.width, flag.height});   // pixel for pixel
#pragma once

#include <windows.h>

namespace drawmate::win32 {

struct BuiltInPicture {
  const BITMAPINFO* info = nullptr;  // the header and the colour table
  const void* pixels = nullptr;
  int width = 0;
  int height = 0;
  explicit operator bool() const { return info != nullptr; }
};

// The flag among `instance`'s resources; empty when it is not there.
BuiltInPicture FindBuiltInPicture(HINSTANCE instance);

// Draws the whole picture with its top-left corner at the DC's origin, `size`
// pixels large: pixel for pixel at its own size, halftoned at any other.
void DrawBuiltInPicture(HDC dc, const BuiltInPicture& picture, SIZE size);

}  // namespace drawmate::win32
