/*
 * Looks the class name up and builds and registers a window class only when that lookup fails.
 */
#include "ui/win32/window_class.h"

#include "ui/win32/resource_ids.h"

namespace drawmate::win32 {

void RegisterProgramWindowClass(HINSTANCE instance, WNDPROC procedure, const wchar_t* name) {
  WNDCLASSEXW window_class{};
  // A class already found keeps its existing procedure; the one passed now is ignored.
  if (GetClassInfoExW(instance, name, &window_class)) return;
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = instance;
  window_class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(DRAWMATE_IDI_WINDOW));
  // LoadIconW loads at the standard large size, so the small icon is requested at the system's
  // small-icon metrics.
  window_class.hIconSm = static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(DRAWMATE_IDI_WINDOW), IMAGE_ICON,
                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = name;
  RegisterClassExW(&window_class);
}

}  // namespace drawmate::win32
