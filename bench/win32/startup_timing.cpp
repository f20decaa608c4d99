// Start-up of the Windows program against the floor of a minimal window of the
// same size (minimal_window.exe), from launch to the window shown, alternated
// so that both see the same machine. Prints the median of each and the ratio.
// Only to shown: what a program draws afterwards escapes it, so under Wine the
// figures to trust are those of `make bench`, which waits for the window drawn.
//
//   wine64 startup_timing.exe Z:\...\drawmate-zuvivad.exe Z:\...\minimal_window.exe [rounds]
//   program  61.3 ms   minimal  55.0 ms   ratio 1.11   (median of 15 launches each)
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct Target {
  const wchar_t* path;
  const wchar_t* window_class;
};

// Milliseconds from CreateProcess to the program's window being visible; then
// closes the window and waits for the program to end.
double LaunchToWindowShown(const Target& target) {
  std::wstring command = L"\"" + std::wstring(target.path) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const auto start = std::chrono::steady_clock::now();
  if (!CreateProcessW(target.path, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return -1;
  }
  HWND window = nullptr;
  while (!window) {
    window = FindWindowW(target.window_class, nullptr);
    if (window && !IsWindowVisible(window)) window = nullptr;
    if (!window) Sleep(1);
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(30)) break;
  }
  const auto shown = std::chrono::steady_clock::now();
  if (window) PostMessageW(window, WM_CLOSE, 0, 0);
  WaitForSingleObject(process.hProcess, 30000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return window ? std::chrono::duration<double, std::milli>(shown - start).count() : -1;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

// The entry point of a -municode program; the compiler does not know it as main.
int wmain(int argc, wchar_t** argv);

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fputs("usage: startup_timing program.exe minimal_window.exe [rounds]\n", stderr);
    return 2;
  }
  const int rounds = argc > 3 ? std::max(1, int(std::wcstol(argv[3], nullptr, 10))) : 15;
  const Target program{argv[1], L"frmLotto"}, minimal{argv[2], L"MinimalWindow"};
  LaunchToWindowShown(program);  // both once, so that neither pays for a cold cache
  LaunchToWindowShown(minimal);
  std::vector<double> ours, floor;
  for (int i = 0; i < rounds; ++i) {
    ours.push_back(LaunchToWindowShown(program));
    floor.push_back(LaunchToWindowShown(minimal));
  }
  const double a = Median(ours), b = Median(floor);
  std::printf("program %6.1f ms   minimal %6.1f ms   ratio %.2f   (median of %d launches each)\n",
              a, b, a / b, rounds);
  return 0;
}
