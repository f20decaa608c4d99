// The print system's libraries (CUPS and theirs) are many and cost start-up
// time and memory, yet most starts of the program print nothing. So the real
// printer lives in a module of its own that is loaded the first time something
// is printed, from one exact file: the program's own, found from the folder of
// the running program, or the one a test names.
//
//   ModulePrinterDevice printer(ModulePrinterDevice::InstalledModulePath(program_dir));
//   // ... nothing is loaded yet ...
//   PrintOutcome outcome = printer.Print(document);  // loads the module, then prints
#pragma once

#include <memory>
#include <string>

#include "print/printer_device.h"

// The module's one export: a new CupsPrinterDevice, owned by the caller.
extern "C" drawmate::PrinterDevice* drawmate_create_printer_device();

namespace drawmate {

inline constexpr const char* kPrinterModuleEntry = "drawmate_create_printer_device";

class ModulePrinterDevice final : public PrinterDevice {
 public:
  // `module_path`: the module file; no search path is ever tried.
  explicit ModulePrinterDevice(std::string module_path) : module_path_(std::move(module_path)) {}
  ~ModulePrinterDevice() override;

  // A missing or broken module is a failure to print, with its reason.
  PrintOutcome Print(const HeldDocument& document) override;

  // Where the installed program's module is, from the folder the running
  // program is in (as the system resolves it, not as it was started).
  static std::string InstalledModulePath(const std::string& program_dir);

 private:
  std::string module_path_;
  void* handle_ = nullptr;
  std::unique_ptr<PrinterDevice> device_;
};

}  // namespace drawmate
