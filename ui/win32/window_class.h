// The class of a top-level window of this program: its procedure, the arrow
// cursor and the program's window icon (large and small, from the resources).
//
//   RegisterProgramWindowClass(instance, &Procedure, L"frmLotto");
#pragma once

#include <windows.h>

namespace drawmate::win32 {

// Registers the class unless this module has registered it already.
void RegisterProgramWindowClass(HINSTANCE instance, WNDPROC procedure, const wchar_t* name);

}  // namespace drawmate::win32
