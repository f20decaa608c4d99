#include "print/windows/default_printer_device.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <type_traits>
#include <string>

#include "print/windows/gdi_page_painter.h"
#include "print/windows/wide_text.h"

namespace drawmate {

namespace {

std::optional<std::wstring> DefaultPrinterName() {
  DWORD size = 0;
  GetDefaultPrinterW(nullptr, &size);
  if (size == 0) return std::nullopt;
  std::wstring name(size, L'\0');
  if (!GetDefaultPrinterW(name.data(), &size)) return std::nullopt;
  name.resize(size > 0 ? size - 1 : 0);  // the size counted the closing null
  if (name.empty()) return std::nullopt;
  return name;
}

std::string Quoted(const std::wstring& name) { return "\u201c" + Narrowed(name) + "\u201d"; }

// `what`, then the system's reason for the last failure when it gives one.
std::string Because(const std::string& what, DWORD error) {
  const std::string detail = SystemErrorText(error);
  return what + (detail.empty() ? std::string(".") : ": " + detail + ".");
}

struct DcDeleter {
  void operator()(HDC dc) const { DeleteDC(dc); }
};
using PrinterDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;

}  // namespace

PrintOutcome DefaultPrinterDevice::Print(const HeldDocument& document) {
  const auto name = DefaultPrinterName();
  if (!name) return PrintOutcome::Failed("There is no default printer.");

  SetLastError(ERROR_SUCCESS);
  const PrinterDc dc(CreateDCW(L"WINSPOOL", name->c_str(), nullptr, nullptr));
  if (!dc) {
    return PrintOutcome::Failed(
        Because("The printer " + Quoted(*name) + " could not be opened", GetLastError()));
  }

  const std::string refused = "The printer " + Quoted(*name) + " did not take the job";
  DOCINFOW info{};
  info.cbSize = sizeof info;
  info.lpszDocName = kPrintDocumentName;
  SetLastError(ERROR_SUCCESS);
  if (StartDocW(dc.get(), &info) <= 0) {
    return PrintOutcome::Failed(Because(refused, GetLastError()));
  }
  if (!PaintDocument(document, dc.get())) {
    const DWORD error = GetLastError();
    AbortDoc(dc.get());  // never leave half a job behind
    return PrintOutcome::Failed(Because("The page could not be drawn", error));
  }
  SetLastError(ERROR_SUCCESS);
  if (EndDoc(dc.get()) <= 0) return PrintOutcome::Failed(Because(refused, GetLastError()));
  return PrintOutcome::Done();
}

}  // namespace drawmate
