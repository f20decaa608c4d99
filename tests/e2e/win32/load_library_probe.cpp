// Loads a library by its bare name, as a program that does not guard its
// search order would, and says which file was loaded: the control for the
// planted-library test, which shows that the plant would be found.
//
//   load_library_probe.exe winspool.drv   ->  Z:\...\winspool.drv
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv);

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  const HMODULE library = LoadLibraryW(argv[1]);
  if (!library) return 1;
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(library, path, MAX_PATH);
  std::printf("%ls\n", path);
  return 0;
}
