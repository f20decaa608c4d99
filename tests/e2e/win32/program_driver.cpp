// Drives the built program from outside, as an assistive tool would: it starts
// drawmate-zuvivad.exe, finds its window by class and caption and the controls
// by their captions and kinds, and acts through window messages. It switches
// Printing On, sets 20 games, leaves Lotto chosen, presses Do Quick Picks,
// copies the games with Ctrl+C from the keyboard, presses Print, then Exit,
// and reports one line per finding:
//
//   row  7  -  23  -  41  -  2  -  49  -  15     (the rows, in game order)
//   state print=1 clear=1 quick=0                (after the run)
//   copied [Game 1 ]   7  - 23 - 41 - 2  - 49   (each line on the clipboard)
//   message The games could not be printed. ...  (each message box, closed)
//   kept &Print 95 95 0 3 12                     (while a press was handled: asked,
//                                                 answered, taken for hung, slowest
//                                                 answer and repaint in ms; KeepingUp)
//   error Print did not return                   (what went wrong, if anything)
//   exit 0                                       (the program's exit status)
//   left 0                                       (its processes still running)
//
//   program_driver.exe Z:\...\drawmate-zuvivad.exe [screenshot.bmp]
//
// With --exit-during-print in place of the screenshot, it presses Print and,
// once the print's own process has run for a second, Exit while Print still
// waits; it closes each message box that comes up until the program has
// ended, and reports besides the above
//
//   waiting 1                                    (Print still waited when Exit was pressed)
//
// Given a shortcut (a .lnk file) instead, it opens it as Explorer and the Start
// menu do, through the shell, and reports what that started:
//
//   started C:\...\drawmate-zuvivad.exe
#include <windows.h>
// After windows.h, which they need.
#include <objbase.h>
#include <shellapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "base/wide_text_windows.h"
#include "tests/ui/win32/win32_window_test_support.h"
#include "ui/win32/resource_ids.h"

namespace {

using drawmate::Narrowed;
using drawmate::testing::ClassOf;
using drawmate::testing::ClipboardText;
using drawmate::testing::SendKeys;
using drawmate::testing::TextOf;

struct Found {
  std::map<std::string, HWND> buttons;  // by caption
  HWND scroll_bar = nullptr;
  std::vector<HWND> statics;
};

Found Controls(HWND window) {
  Found found;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM param) -> BOOL {
        auto& f = *reinterpret_cast<Found*>(param);
        const std::string kind = ClassOf(child);
        if (_stricmp(kind.c_str(), "Button") == 0) f.buttons[TextOf(child)] = child;
        if (_stricmp(kind.c_str(), "ScrollBar") == 0) f.scroll_bar = child;
        if (_stricmp(kind.c_str(), "Static") == 0) f.statics.push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// The command ID of the menu item with this caption, anywhere in the menu tree.
UINT MenuItemCalled(HMENU menu, const std::wstring& caption) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    if (HMENU sub = GetSubMenu(menu, i)) {
      if (const UINT id = MenuItemCalled(sub, caption)) return id;
      continue;
    }
    wchar_t text[64] = {};
    GetMenuStringW(menu, UINT(i), text, 64, MF_BYPOSITION);
    if (caption == text) return GetMenuItemID(menu, i);
  }
  return 0;
}

// The rows on show: visible labels holding numbers, in game order (the first
// column top down, then the second).
std::vector<std::string> Rows(HWND window, const Found& found) {
  std::vector<std::pair<POINT, std::string>> rows;
  for (HWND s : found.statics) {
    const std::string text = TextOf(s);
    if (!IsWindowVisible(s) || text.empty() || text[0] != ' ') continue;
    RECT r;
    GetWindowRect(s, &r);
    POINT at{r.left, r.top};
    ScreenToClient(window, &at);
    rows.emplace_back(at, text);
  }
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return a.first.x != b.first.x ? a.first.x < b.first.x : a.first.y < b.first.y;
  });
  std::vector<std::string> texts;
  for (const auto& row : rows) texts.push_back(row.second);
  return texts;
}

// The window as it shows on the screen, as a BMP file.
void Screenshot(HWND window, const wchar_t* path) {
  RECT r;
  GetWindowRect(window, &r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ before = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  const DWORD stride = DWORD((w * 3 + 3) & ~3), size = stride * DWORD(h);
  BITMAPFILEHEADER file{0x4D42, DWORD(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + size),
                        0, 0, DWORD(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER))};
  HANDLE out = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written;
  WriteFile(out, &file, sizeof file, &written, nullptr);
  WriteFile(out, &info.bmiHeader, sizeof info.bmiHeader, &written, nullptr);
  WriteFile(out, bits, size, &written, nullptr);
  CloseHandle(out);
  SelectObject(memory, before);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

// How the window kept up while the handler of one press ran, asked every 100 ms
// as a desktop asks: whether it answers a message, whether the system takes it
// for hung, and whether it draws itself again when told to.
struct KeepingUp {
  int asked = 0, answered = 0, hung = 0;
  ULONGLONG slowest_answer = 0, slowest_paint = 0;  // ms; half a second counts as never

  void Ask(HWND window) {
    constexpr ULONGLONG kNever = 500;
    ++asked;
    ULONGLONG from = GetTickCount64();
    DWORD_PTR length = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, kNever, &length) != 0) {
      ++answered;
    }
    slowest_answer = std::max(slowest_answer, GetTickCount64() - from);
    if (IsHungAppWindow(window)) ++hung;
    // Only the window's own thread, taking its messages, draws it and so
    // empties the region to draw again.
    from = GetTickCount64();
    InvalidateRect(window, nullptr, FALSE);
    while (GetUpdateRect(window, nullptr, FALSE) && GetTickCount64() - from < kNever) Sleep(5);
    slowest_paint = std::max(slowest_paint, GetTickCount64() - from);
  }
};

// A message box of the program's, reported and closed; false when none is up.
bool CloseTheProgramsBox() {
  HWND box = FindWindowW(L"#32770", L"Drawmate Zuvivad");
  if (!box) return false;
  wchar_t text[512] = {};
  GetDlgItemTextW(box, 0xFFFF, text, 512);
  std::string said = Narrowed(text);
  std::replace(said.begin(), said.end(), '\n', ' ');  // one line per box
  std::printf("message %s\n", said.c_str());
  SendMessageTimeoutW(box, WM_COMMAND, IDOK, 0, SMTO_NORMAL, 5000, nullptr);
  return true;
}

// BM_CLICK sent to `button` from a thread of our own, which ends once the
// button's handler has returned; null when no thread could be made.
HANDLE ClickFromAnotherThread(HWND button) {
  struct Click {
    static DWORD WINAPI Send(void* button) {
      SendMessageW(static_cast<HWND>(button), BM_CLICK, 0, 0);
      return 0;
    }
  };
  return CreateThread(nullptr, 0, Click::Send, button, 0, nullptr);
}

// Presses a button as a user would and waits until its handler has returned:
// the click is sent from a thread of our own, and meanwhile the window is
// asked how it keeps up (KeepingUp) and any message box of the program's (a
// failed print holds the handler until it is closed) is reported and closed.
// False when the handler has not returned after a minute, far longer than any
// wait the program allows itself.
bool Press(HWND button, HWND window) {
  const HANDLE sender = ClickFromAnotherThread(button);
  if (!sender) return false;
  bool returned = false;
  KeepingUp kept;
  for (int i = 0; i < 600 && !returned; ++i) {
    returned = WaitForSingleObject(sender, 100) == WAIT_OBJECT_0;
    if (!CloseTheProgramsBox() && !returned) kept.Ask(window);
  }
  CloseHandle(sender);
  std::printf("kept %s %d %d %d %llu %llu\n", TextOf(button).c_str(), kept.asked, kept.answered,
              kept.hung, kept.slowest_answer, kept.slowest_paint);
  return returned;
}

// Ctrl+C on the keyboard to the program's window, and each line that the
// clipboard then holds; a line that does not end in "\r\n" is an error.
void CopyWithTheKeyboard(HWND window) {
  SetForegroundWindow(window);
  const DWORD before = GetClipboardSequenceNumber();
  SendKeys('C', VK_CONTROL);
  for (int i = 0; i < 100 && GetClipboardSequenceNumber() == before; ++i) Sleep(50);
  if (GetClipboardSequenceNumber() == before) {
    std::printf("error Ctrl+C put nothing on the clipboard\n");
    return;
  }
  const std::string text = ClipboardText();
  std::size_t from = 0;
  for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2) {
    std::printf("copied %s\n", text.substr(from, end - from).c_str());
  }
  if (from != text.size()) std::printf("error the clipboard's text ends without a line end\n");
}

// How many processes run the program's file now (its print jobs run it too).
int ProgramsRunning(const std::wstring& program_path) {
  const std::wstring file = program_path.substr(program_path.find_last_of(L"\\/") + 1);
  int running = 0;
  const HANDLE all = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(all, &entry); more; more = Process32NextW(all, &entry)) {
    if (_wcsicmp(entry.szExeFile, file.c_str()) == 0) ++running;
  }
  CloseHandle(all);
  return running;
}

// The same, once they have had a few seconds to end.
int ProgramsLeft(const std::wstring& program_path) {
  int left = ProgramsRunning(program_path);
  for (int i = 0; i < 50 && left != 0; ++i) {
    Sleep(100);
    left = ProgramsRunning(program_path);
  }
  return left;
}

// Print pressed, then Exit while the print waits, from another thread as an
// assistive tool would; the program's boxes closed until it has ended.
void ExitDuringPrint(const Found& found, const std::wstring& program, HANDLE process) {
  const HANDLE printing = ClickFromAnotherThread(found.buttons.at("&Print"));
  for (int i = 0; i < 200 && ProgramsRunning(program) < 2; ++i) Sleep(50);
  Sleep(1000);
  std::printf("waiting %d\n", printing && WaitForSingleObject(printing, 0) == WAIT_TIMEOUT);
  PostMessageW(found.buttons.at("E&xit"), BM_CLICK, 0, 0);
  for (int i = 0; i < 600 && WaitForSingleObject(process, 100) == WAIT_TIMEOUT; ++i) {
    CloseTheProgramsBox();
  }
  if (printing) CloseHandle(printing);
}

bool IsShortcut(const std::wstring& path) {
  return path.size() > 4 && _wcsicmp(path.c_str() + path.size() - 4, L".lnk") == 0;
}

// Starts the program, or opens the shortcut through the shell; false when
// nothing started. The shell need not say which process it started: then
// `process` stays null until the window tells.
bool Start(const std::wstring& path, HANDLE& process) {
  process = nullptr;
  if (IsShortcut(path)) {
    SHELLEXECUTEINFOW open{};
    open.cbSize = sizeof open;
    open.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    open.lpFile = path.c_str();
    open.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&open)) return false;
    process = open.hProcess;
    return true;
  }
  std::wstring command = L"\"" + path + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &started)) {
    return false;
  }
  CloseHandle(started.hThread);
  process = started.hProcess;
  return true;
}

}  // namespace

// The entry point of a -municode program; the compiler does not know it as main.
int wmain(int argc, wchar_t** argv);

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fputs("usage: program_driver program.exe|shortcut.lnk [screenshot.bmp]\n", stderr);
    return 2;
  }
  std::wstring program = argv[1];
  if (IsShortcut(program)) CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  PROCESS_INFORMATION process{};
  if (!Start(program, process.hProcess)) {
    std::printf("error the program did not start (%lu)\n", GetLastError());
    return 1;
  }
  if (process.hProcess) WaitForInputIdle(process.hProcess, 20000);
  HWND window = nullptr;
  for (int i = 0; i < 400 && !window; ++i) {
    // Shown, and so complete: the window exists a moment before its controls do.
    window = FindWindowW(L"frmLotto", L"Drawmate Zuvivad for Windows 95");
    if (window && !IsWindowVisible(window)) window = nullptr;
    if (!window) Sleep(50);
  }
  if (!window) {
    std::printf("error no window\n");
    if (process.hProcess) TerminateProcess(process.hProcess, 1);
    return 1;
  }
  if (!process.hProcess) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    process.hProcess =
        OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE, FALSE, id);
  }
  if (IsShortcut(program)) {
    // What the shortcut started, by its file: the program's print jobs run it too.
    wchar_t started[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    QueryFullProcessImageNameW(process.hProcess, 0, started, &size);
    program = started;
    std::printf("started %s\n", Narrowed(program).c_str());
  }

  Found found = Controls(window);
  for (const char* caption : {"Do &Quick Picks", "&Print", "&Clear", "E&xit", "&Lotto"}) {
    if (!found.buttons.count(caption)) {
      std::printf("error no button %s\n", caption);
      TerminateProcess(process.hProcess, 1);
      return 1;
    }
  }
  // Found by its caption where the menu can be read from another process; Wine
  // keeps a menu inside its own process, so there the item's published ID serves.
  UINT printing_on = MenuItemCalled(GetMenu(window), L"Printing On");
  if (printing_on == 0) printing_on = drawmate::win32::MenuCommandOf(drawmate::MenuId::mnuPrintOn);
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(printing_on, 0), 0);
  SendMessageW(found.scroll_bar, SBM_SETPOS, 20, TRUE);
  SendMessageW(window, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 20),
               reinterpret_cast<LPARAM>(found.scroll_bar));
  SendMessageW(found.buttons["&Lotto"], BM_CLICK, 0, 0);
  if (!Press(found.buttons["Do &Quick Picks"], window))
    std::printf("error Do Quick Picks did not return\n");

  found = Controls(window);
  for (const std::string& row : Rows(window, found)) std::printf("row %s\n", row.c_str());
  std::printf("state print=%d clear=%d quick=%d\n", IsWindowEnabled(found.buttons["&Print"]) != 0,
              IsWindowEnabled(found.buttons["&Clear"]) != 0,
              IsWindowEnabled(found.buttons["Do &Quick Picks"]) != 0);
  const bool exit_during_print = argc > 2 && std::wstring(argv[2]) == L"--exit-during-print";
  if (exit_during_print) {
    ExitDuringPrint(found, program, process.hProcess);
  } else if (argc > 2) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Sleep(300);
    Screenshot(window, argv[2]);
  }
  if (!exit_during_print) {
    CopyWithTheKeyboard(window);
    if (!Press(found.buttons["&Print"], window)) std::printf("error Print did not return\n");
    // Exit ends the program inside its own handler: nothing comes back to wait for.
    PostMessageW(found.buttons["E&xit"], BM_CLICK, 0, 0);
  }
  DWORD status = 259;
  if (WaitForSingleObject(process.hProcess, 20000) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process.hProcess, &status);
  }
  std::printf("exit %lu\n", status);
  std::printf("left %d\n", ProgramsLeft(program));
  std::fflush(stdout);
  CloseHandle(process.hProcess);
  return 0;
}
