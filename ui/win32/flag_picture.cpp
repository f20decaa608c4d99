/*
 * Turns a bitmap resource into pointers to its header and pixels plus its size, which the drawing
 * function hands straight to GDI; nothing is allocated, so nothing is freed.
 */
#include "ui/win32/flag_picture.h"

#include <cstdlib>

#include "ui/win32/resource_ids.h"

namespace drawmate::win32 {

FlagPicture FindFlagPicture(HINSTANCE instance) {
  HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(DRAWMATE_IDB_FLAG), RT_BITMAP);
  HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
  const auto* info = loaded ? static_cast<const BITMAPINFO*>(LockResource(loaded)) : nullptr;
  if (!info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) return {};
  const BITMAPINFOHEADER& header = info->bmiHeader;
  // The colour table follows the header: as many entries as it says, or all
  // that its depth allows when it says none.
  DWORD colours = header.biClrUsed;
  // An 8-bit bitmap that states no count has 1 << 8 = 256 entries, so its pixels start 1024 bytes
  // past the header.
  if (colours == 0 && header.biBitCount <= 8) colours = DWORD{1} << header.biBitCount;
  const auto* pixels =
      reinterpret_cast<const BYTE*>(info) + header.biSize + colours * sizeof(RGBQUAD);
  // A top-down bitmap stores its height as a negative number; the absolute value is its row count.
  return {info, pixels, static_cast<int>(header.biWidth),
          std::abs(static_cast<int>(header.biHeight))};
}

void DrawFlagPicture(HDC dc, const FlagPicture& picture, SIZE size) {
  if (size.cx == picture.width && size.cy == picture.height) {
    SetDIBitsToDevice(
        dc, 0, 0, static_cast<DWORD>(picture.width), static_cast<DWORD>(picture.height), 0, 0, 0,
        static_cast<UINT>(picture.height), picture.pixels, picture.info, DIB_RGB_COLORS);
    return;
  }
  SetStretchBltMode(dc, HALFTONE);
  // After HALFTONE is set the brush origin must be set too, or the brush can be misaligned.
  SetBrushOrgEx(dc, 0, 0, nullptr);
  StretchDIBits(dc, 0, 0, size.cx, size.cy, 0, 0, picture.width, picture.height, picture.pixels,
                picture.info, DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace drawmate::win32
