// Reads what the shell shows of an installed program, as Explorer, the Start
// menu and Apps & features read it:
//
//   shell_probe.exe icon "C:\...\drawmate-zuvivad.exe,0"
//     -> icon 16:32 24:32 32:32 48:32 256:32   (the sizes of that icon group,
//        each with its bits per pixel; index 0 is the one the shell shows)
//   shell_probe.exe shortcut "C:\...\Drawmate Zuvivad.lnk"
//     -> shortcut target=C:\...\drawmate-zuvivad.exe icon=,0
//        (the icon is empty where the shortcut shows its program's own)
//   shell_probe.exe version "C:\...\drawmate-zuvivad.exe" LegalCopyright
//     -> version LegalCopyright=Copyright ...   (a value of the file's
//        version resource, as the file's Properties show it)
#include <windows.h>
// After windows.h, which they need.
#include <objbase.h>
#include <shlobj.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

#pragma pack(push, 2)
struct GroupIconEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bits;
  DWORD bytes;
  WORD id;
};
struct GroupIconHeader {
  WORD reserved, type, count;  // then `count` entries
};
#pragma pack(pop)

struct Search {
  int wanted;
  int seen = 0;
  HRSRC found = nullptr;
};

BOOL CALLBACK OneGroup(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR param) {
  auto& search = *reinterpret_cast<Search*>(param);
  if (search.seen++ != search.wanted) return TRUE;
  search.found = FindResourceW(module, name, type);
  return FALSE;
}

int ShowShortcut(const wchar_t* path) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IShellLinkW* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link)))) {
    std::printf("error no shell link object\n");
    return 1;
  }
  IPersistFile* file = nullptr;
  wchar_t target[MAX_PATH] = {}, icon[MAX_PATH] = {};
  int index = 0;
  // No SLR_* resolving: what the shortcut says, not what the shell would search for.
  const bool read =
      SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
      SUCCEEDED(file->Load(path, STGM_READ)) &&
      SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)) &&
      SUCCEEDED(link->GetIconLocation(icon, MAX_PATH, &index));
  if (file) file->Release();
  link->Release();
  if (!read) {
    std::printf("error cannot read %ls\n", path);
    return 1;
  }
  std::printf("shortcut target=%ls icon=%ls,%d\n", target, icon, index);
  return 0;
}

int ShowIcon(const wchar_t* location) {
  std::wstring file = location;
  int index = 0;
  if (const auto comma = file.rfind(L','); comma != std::wstring::npos) {
    index = std::wcstol(file.c_str() + comma + 1, nullptr, 10);
    file.resize(comma);
  }
  if (file.size() > 1 && file.front() == L'"' && file.back() == L'"') {
    file = file.substr(1, file.size() - 2);
  }
  const HMODULE module = LoadLibraryExW(file.c_str(), nullptr,
                                        LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!module) {
    std::printf("error cannot open %ls (%lu)\n", file.c_str(), GetLastError());
    return 1;
  }
  Search search{index};
  EnumResourceNamesW(module, RT_GROUP_ICON, OneGroup, reinterpret_cast<LONG_PTR>(&search));
  const HGLOBAL data = search.found ? LoadResource(module, search.found) : nullptr;
  const auto* group = data ? static_cast<const GroupIconHeader*>(LockResource(data)) : nullptr;
  if (!group) {
    std::printf("error no icon %d in %ls\n", index, file.c_str());
    return 1;
  }
  std::printf("icon");
  const auto* entries = reinterpret_cast<const GroupIconEntry*>(group + 1);
  for (WORD i = 0; i < group->count; ++i) {
    std::printf(" %d:%d", entries[i].width == 0 ? 256 : entries[i].width, entries[i].bits);
  }
  std::printf("\n");
  return 0;
}

int ShowVersionValue(const wchar_t* file, const wchar_t* name) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
  std::wstring info(size / sizeof(wchar_t) + 1, L'\0');
  void* value = nullptr;
  UINT length = 0;
  // The one string table the resource has: US English, Unicode.
  const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
  if (size == 0 || !GetFileVersionInfoW(file, 0, size, info.data()) ||
      !VerQueryValueW(info.data(), path.c_str(), &value, &length)) {
    std::printf("error no %ls in %ls\n", name, file);
    return 1;
  }
  std::printf("version %ls=%ls\n", name, static_cast<const wchar_t*>(value));
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv);

int wmain(int argc, wchar_t** argv) {
  if (argc == 3 && std::wcscmp(argv[1], L"icon") == 0) return ShowIcon(argv[2]);
  if (argc == 3 && std::wcscmp(argv[1], L"shortcut") == 0) return ShowShortcut(argv[2]);
  if (argc == 4 && std::wcscmp(argv[1], L"version") == 0) return ShowVersionValue(argv[2], argv[3]);
  std::fputs("usage: shell_probe icon FILE[,INDEX] | shortcut LINK.lnk | version FILE NAME\n",
             stderr);
  return 2;
}
