#include "print/gdi/spooler_job.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "base/wide_text_windows.h"
#include "print/gdi/gdi_page_painter.h"

namespace drawmate {

namespace {

using GetDefaultPrinterFunction = BOOL(WINAPI*)(LPWSTR, LPDWORD);

// The spooler's library is loaded on the first print, not when the program
// starts: most starts print nothing, and under Wine the library asks the print
// server for all its printers as soon as it is loaded (which is why the job
// runs in a process of its own). It comes from the system folder alone, never
// from beside the program, where a file of the same name may have been put.
GetDefaultPrinterFunction SpoolerGetDefaultPrinter() {
  static const GetDefaultPrinterFunction function = [] {
    const HMODULE spooler = LoadLibraryExW(L"winspool.drv", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    const FARPROC found = spooler ? GetProcAddress(spooler, "GetDefaultPrinterW") : nullptr;
    return reinterpret_cast<GetDefaultPrinterFunction>(reinterpret_cast<void (*)()>(found));
  }();
  return function;
}

std::optional<std::wstring> DefaultPrinterName(GetDefaultPrinterFunction get_default_printer) {
  DWORD size = 0;
  get_default_printer(nullptr, &size);
  if (size == 0) return std::nullopt;
  std::wstring name(size, L'\0');
  if (!get_default_printer(name.data(), &size)) return std::nullopt;
  name.resize(size > 0 ? size - 1 : 0);  // the size counted the closing null
  if (name.empty()) return std::nullopt;
  return name;
}

struct DcDeleter {
  void operator()(HDC dc) const { DeleteDC(dc); }
};
using PrinterDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;

}  // namespace

PrintOutcome PrintOnDefaultPrinter(const HeldDocument& document,
                                   const std::atomic<bool>& given_up) {
  const GetDefaultPrinterFunction get_default_printer = SpoolerGetDefaultPrinter();
  if (!get_default_printer) return PrintOutcome::Failed(PrintFailure::kNoPrintService);
  const auto name = DefaultPrinterName(get_default_printer);
  if (!name) return PrintOutcome::Failed(PrintFailure::kNoDefaultPrinter);

  // The spooler's own error texts ("Invalid handle.") tell a user nothing: a
  // printer that cannot be opened or that turns the job down says so in words.
  const std::string printer = Narrowed(*name);
  const PrinterDc dc(CreateDCW(L"WINSPOOL", name->c_str(), nullptr, nullptr));
  if (!dc) return PrintOutcome::Failed(PrintFailure::kCannotOpen, printer);

  const std::wstring title = Widened(document.JobTitle());
  DOCINFOW info{};
  info.cbSize = sizeof info;
  info.lpszDocName = title.c_str();
  if (given_up) return PrintOutcome::Failed(PrintFailure::kGivenUp);
  if (StartDocW(dc.get(), &info) <= 0) {
    return PrintOutcome::Failed(PrintFailure::kNotAccepting, printer);
  }
  if (!PaintDocument(document, dc.get())) {
    AbortDoc(dc.get());  // never leave half a job behind
    return PrintOutcome::Failed(PrintFailure::kPageNotDrawn);
  }
  if (given_up) {
    AbortDoc(dc.get());
    return PrintOutcome::Failed(PrintFailure::kGivenUp);
  }
  if (EndDoc(dc.get()) <= 0) return PrintOutcome::Failed(PrintFailure::kNotAccepting, printer);
  return PrintOutcome::Done();
}

}  // namespace drawmate
