// The print system's libraries (Qt PrintSupport, CUPS and theirs) are many and
// cost start-up time and memory, yet most starts of the program print
// nothing. So the real printer lives in a module of its own that is loaded the
// first time something is printed.
//
//   ModulePrinterDevice printer(ModulePrinterDevice::DefaultModulePaths(program_dir));
//   // ... nothing is loaded yet ...
//   PrintOutcome outcome = printer.Print(document);  // loads the module, then prints
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "print/printer_device.h"

// The module's one export: a new DefaultPrinterDevice, owned by the caller.
extern "C" drawmate::PrinterDevice* drawmate_create_printer_device();

namespace drawmate {

inline constexpr const char* kPrinterModuleEntry = "drawmate_create_printer_device";

class ModulePrinterDevice final : public PrinterDevice {
 public:
  // `module_paths`: where to look for the module, first match wins. Only
  // these exact files are tried, never a search path.
  explicit ModulePrinterDevice(std::vector<std::string> module_paths)
      : module_paths_(std::move(module_paths)) {}
  ~ModulePrinterDevice() override;

  PrintOutcome Print(const HeldDocument& document) override;

  // The places the program looks: beside the installed program, then in the build tree.
  static std::vector<std::string> DefaultModulePaths(const std::string& program_dir);

 private:
  std::vector<std::string> module_paths_;
  void* handle_ = nullptr;
  std::unique_ptr<PrinterDevice> device_;
  std::string load_error_;
};

}  // namespace drawmate
