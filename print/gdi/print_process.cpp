#include "print/gdi/print_process.h"

#include <atomic>
#include <cstdint>
#include <cwchar>
#include <initializer_list>
#include <string>
#include <thread>

#include "print/gdi/spooler_job.h"
#include "print/print_wire.h"

namespace drawmate {

namespace {

// How the job's process is told what it is: "program.exe --print-job 1234",
// where 1234 is the inherited event that is set when the program gives up.
constexpr const wchar_t* kPrintJobSwitch = L" --print-job ";

std::string ReadAll(HANDLE from) {
  std::string bytes;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(from, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  return bytes;
}

bool WriteAll(HANDLE to, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    DWORD wrote = 0;
    if (!WriteFile(to, bytes.data() + sent, static_cast<DWORD>(bytes.size() - sent), &wrote,
                   nullptr) ||
        wrote == 0) {
      return false;
    }
    sent += wrote;
  }
  return true;
}

// The program's own file, which the job's process runs again.
std::wstring ThisProgram() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (size == 0) return {};
    if (size < path.size()) return path.substr(0, size);
    path.resize(path.size() * 2);
  }
}

// The job's processes end with the program, however it ends: they belong to
// a job object that only the program holds. A job given up on stops there,
// and the program's exit says the games were not printed.
HANDLE ChildrenEndingWithTheProgram() {
  static const HANDLE children = [] {
    const HANDLE job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job &&
        !SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
      CloseHandle(job);
      return HANDLE{nullptr};
    }
    return job;
  }();
  return children;
}

void CloseAll(std::initializer_list<HANDLE> handles) {
  for (HANDLE handle : handles) {
    if (handle) CloseHandle(handle);
  }
}

}  // namespace

std::unique_ptr<PrintProcess> PrintProcess::Start(const HeldDocument& document) {
  const std::wstring program = ThisProgram();
  if (program.empty()) return nullptr;
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE job_input = nullptr, document_to = nullptr, answer = nullptr, job_output = nullptr;
  HANDLE give_up = CreateEventW(&inherited, TRUE, FALSE, nullptr);
  // The pipes hold a whole document and a whole answer, so neither side waits
  // on the other to write.
  constexpr DWORD kPipeBytes = 1 << 16;
  if (!give_up || !CreatePipe(&job_input, &document_to, &inherited, kPipeBytes) ||
      !CreatePipe(&answer, &job_output, &inherited, kPipeBytes) ||
      !SetHandleInformation(document_to, HANDLE_FLAG_INHERIT, 0) ||
      !SetHandleInformation(answer, HANDLE_FLAG_INHERIT, 0)) {
    CloseAll({give_up, job_input, document_to, answer, job_output});
    return nullptr;
  }

  std::wstring command = L"\"" + program + L"\"" + kPrintJobSwitch +
                         std::to_wstring(reinterpret_cast<std::uintptr_t>(give_up));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // No busy pointer for a process that never shows a window.
  startup.dwFlags = STARTF_USESTDHANDLES | STARTF_FORCEOFFFEEDBACK;
  startup.hStdInput = job_input;
  startup.hStdOutput = job_output;
  startup.hStdError = nullptr;
  PROCESS_INFORMATION started{};
  const bool ok =
      CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE,
                     CREATE_NO_WINDOW | CREATE_SUSPENDED, nullptr, nullptr, &startup, &started);
  // The job's ends are the job's alone now: the answer pipe ends when the job
  // does. And the next job inherits nothing of this one.
  CloseAll({job_input, job_output});
  SetHandleInformation(give_up, HANDLE_FLAG_INHERIT, 0);
  if (!ok) {
    CloseAll({give_up, document_to, answer});
    return nullptr;
  }
  // Without a job object it still prints; it only outlives the program.
  if (const HANDLE children = ChildrenEndingWithTheProgram()) {
    AssignProcessToJobObject(children, started.hProcess);
  }
  ResumeThread(started.hThread);
  CloseHandle(started.hThread);
  const bool sent = WriteAll(document_to, EncodeDocument(document));
  CloseHandle(document_to);
  std::unique_ptr<PrintProcess> job(new PrintProcess(started.hProcess, answer, give_up));
  if (!sent) job->GiveUp();  // it reads a document cut short, and prints nothing
  return job;
}

PrintProcess::~PrintProcess() { CloseAll({process_, answer_, give_up_}); }

bool PrintProcess::Ended(DWORD milliseconds) const {
  return WaitForSingleObject(process_, milliseconds) == WAIT_OBJECT_0;
}

PrintOutcome PrintProcess::Outcome() const {
  if (std::optional<PrintOutcome> answered = DecodeOutcome(ReadAll(answer_))) return *answered;
  return PrintOutcome::Failed(PrintFailure::kUnknownEnd);
}

void PrintProcess::GiveUp() const { SetEvent(give_up_); }

std::optional<int> ServePrintJobIfAsked() {
  const wchar_t* asked = std::wcsstr(GetCommandLineW(), kPrintJobSwitch);
  if (!asked) return std::nullopt;
  const auto give_up = reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(
      std::wcstoull(asked + std::wcslen(kPrintJobSwitch), nullptr, 10)));

  const std::optional<HeldDocument> document =
      DecodeDocument(ReadAll(GetStdHandle(STD_INPUT_HANDLE)));
  if (!document) return 2;
  static std::atomic<bool> given_up = false;
  std::thread([give_up] {
    if (WaitForSingleObject(give_up, INFINITE) == WAIT_OBJECT_0) given_up = true;
  }).detach();
  const PrintOutcome outcome = PrintOnDefaultPrinter(*document, given_up);
  return WriteAll(GetStdHandle(STD_OUTPUT_HANDLE), EncodeOutcome(outcome)) ? 0 : 1;
}

}  // namespace drawmate
