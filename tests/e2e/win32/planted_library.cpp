// A library planted beside a program under the name of the system's spooler
// library, as a file dropped into a downloads folder would be: loaded, it
// leaves a file winspool.drv.loaded beside itself, and what it offers fails.
#include <windows.h>

namespace {

void LeaveAMark(HINSTANCE self) {
  wchar_t path[MAX_PATH + 8] = {};
  const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  lstrcatW(path, L".loaded");
  const HANDLE mark = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (mark != INVALID_HANDLE_VALUE) CloseHandle(mark);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) LeaveAMark(self);
  return TRUE;
}

// What the program takes from the spooler's library.
extern "C" __declspec(dllexport) BOOL WINAPI GetDefaultPrinterW(LPWSTR, LPDWORD size) {
  if (size) *size = 0;
  SetLastError(ERROR_FILE_NOT_FOUND);
  return FALSE;
}
