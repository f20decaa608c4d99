// The system's message box, held inside the work area of its screen with its
// frame: where the box the system lays out would be wider or higher than the
// work area, its text is wrapped to the room there is, in a smaller font where
// even that is too high, and the box is moved inside the work area.
//
//   FittedMessageBox(window, L"Drawmate Zuvivad for Windows 95 Version 1.0",
//                    L"About Drawmate Zuvivad for Windows 95", MB_OK | MB_ICONINFORMATION);
#pragma once

#include <windows.h>

namespace drawmate::win32 {

// As MessageBoxW, on this thread.
int FittedMessageBox(HWND owner, const wchar_t* text, const wchar_t* title, UINT type);

}  // namespace drawmate::win32
