// The window's frame and each control of the design as Win32 styles: which
// class bits a control is made with, the text it is made with, which labels
// the window draws itself, and the design's colours.
//
//   CreateWindowExW(0, WindowClassOf(d.kind), Widened(CaptionOf(d)).c_str(), StyleOf(d), ...);
#pragma once

#include <windows.h>

#include <string>

#include "ui/core/window_design.h"

namespace drawmate::win32 {

// A fixed single border: a caption with the system menu and the minimise box,
// no sizing frame and no maximise box.
inline constexpr DWORD kWindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
inline constexpr DWORD kWindowExStyle = WS_EX_CONTROLPARENT;

inline COLORREF ToColorRef(Colour c) { return RGB(c.red, c.green, c.blue); }

// A label that must stay readable when disabled is drawn by the window, in
// the window's font. It is given no font of its own: a static control under
// Wine keeps the font it is given in a record that outlives the control, 24
// bytes for every result row made and unloaded.
bool DrawnByTheWindow(const ControlDesign& d);

DWORD StyleOf(const ControlDesign& d);

// The text a control is made with. A scroll bar's is its name for assistive
// tools: the caption of the label that names it, without the label's access key.
std::string CaptionOf(const ControlDesign& d);

}  // namespace drawmate::win32
