// RunProcess on Windows: CreateProcessW with its standard output and error on
// two pipes, each drained by a thread of its own so that neither can fill up
// and stall the child.
#include <windows.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "tests/support/merged_environment.h"
#include "tests/support/run_process.h"

namespace drawmate::testing {

namespace {

std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

std::string Narrow(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), size, nullptr, nullptr);
  return narrow;
}

// One argument as the C runtime's command-line parser reads it back: quoted when
// it holds a space, a tab or a quote, with the backslashes before a quote doubled.
void AppendQuoted(const std::string& arg, std::wstring& line) {
  if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string::npos) {
    line += Wide(arg);
    return;
  }
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, '\\');
  quoted += '"';
  line += Wide(quoted);
}

// The parent's environment with the extra entries, as CreateProcessW's block.
std::wstring EnvironmentBlock(const std::vector<std::string>& extra_env) {
  std::vector<std::string> inherited;
  wchar_t* const strings = GetEnvironmentStringsW();
  for (const wchar_t* e = strings; *e; e += wcslen(e) + 1) {
    // Entries such as "=C:=C:\\" keep a drive's current folder; they have no name to merge.
    if (*e != L'=') inherited.push_back(Narrow(e));
  }
  FreeEnvironmentStringsW(strings);
  std::wstring block;
  for (const std::string& entry : MergedEnvironment(inherited, extra_env)) {
    block += Wide(entry);
    block += L'\0';
  }
  block += L'\0';
  return block;
}

class Handle {
 public:
  explicit Handle(HANDLE h = nullptr) : h_(h) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { Close(); }
  HANDLE get() const { return h_; }
  HANDLE* out() { return &h_; }
  void Close() {
    if (h_ != nullptr && h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
    h_ = nullptr;
  }

 private:
  HANDLE h_;
};

std::string LastErrorText() {
  wchar_t* text = nullptr;
  const DWORD code = GetLastError();
  FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string message = text ? Narrow(text) : "error " + std::to_string(code);
  LocalFree(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  return message;
}

// Reads `from` into `sink` until the writer closes it or `sink` holds `limit` bytes.
void Drain(HANDLE from, std::string& sink, std::size_t limit) {
  char buffer[65536];
  while (sink.size() < limit) {
    DWORD want = sizeof buffer;
    if (limit - sink.size() < want) want = static_cast<DWORD>(limit - sink.size());
    DWORD got = 0;
    if (!ReadFile(from, buffer, want, &got, nullptr) || got == 0) return;
    sink.append(buffer, got);
  }
}

// With `out_path`, standard output goes to that file instead of a pipe.
ProcessResult Run(const std::vector<std::string>& argv, const std::vector<std::string>& extra_env,
                  std::size_t out_limit, const std::string* out_path = nullptr) {
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  Handle out_read, out_write, err_read, err_write;
  if (out_path) {
    *out_write.out() =
        CreateFileW(Wide(*out_path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inheritable, OPEN_EXISTING, 0, nullptr);
    if (out_write.get() == INVALID_HANDLE_VALUE) {
      throw std::runtime_error("cannot open " + *out_path + ": " + LastErrorText());
    }
  } else if (!CreatePipe(out_read.out(), out_write.out(), &inheritable, 0)) {
    throw std::runtime_error("pipe: " + LastErrorText());
  }
  if (!CreatePipe(err_read.out(), err_write.out(), &inheritable, 0)) {
    throw std::runtime_error("pipe: " + LastErrorText());
  }
  // The child gets only the write ends, or it would keep its own pipes open.
  if (!out_path) SetHandleInformation(out_read.get(), HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(err_read.get(), HANDLE_FLAG_INHERIT, 0);
  Handle nothing_in(CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                &inheritable, OPEN_EXISTING, 0, nullptr));

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nothing_in.get();
  startup.hStdOutput = out_write.get();
  startup.hStdError = err_write.get();

  std::wstring command_line;
  for (const std::string& arg : argv) {
    if (!command_line.empty()) command_line += L' ';
    AppendQuoted(arg, command_line);
  }
  std::wstring environment = EnvironmentBlock(extra_env);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, TRUE,
                      CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, environment.data(), nullptr,
                      &startup, &process)) {
    throw std::runtime_error("cannot start " + argv[0] + ": " + LastErrorText());
  }
  Handle child(process.hProcess);
  CloseHandle(process.hThread);
  out_write.Close();
  err_write.Close();
  nothing_in.Close();

  ProcessResult result;
  std::thread errors([&] { Drain(err_read.get(), result.err, static_cast<std::size_t>(-1)); });
  if (!out_path) Drain(out_read.get(), result.out, out_limit);
  out_read.Close();  // a reader that has read enough goes away
  errors.join();
  WaitForSingleObject(child.get(), INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(child.get(), &code);
  // An access violation and its kind end a process with an NTSTATUS error code.
  result.exit_status = (code & 0xC0000000u) == 0xC0000000u ? -1 : static_cast<int>(code);
  return result;
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv,
                         const std::vector<std::string>& extra_env) {
  return Run(argv, extra_env, static_cast<std::size_t>(-1));
}

ProcessResult ReadThenClose(const std::vector<std::string>& argv, std::size_t bytes) {
  return Run(argv, {}, bytes);
}

ProcessResult WriteOutputTo(const std::vector<std::string>& argv, const std::string& path) {
  return Run(argv, {}, 0, &path);
}

}  // namespace drawmate::testing
