#include <dlfcn.h>

#include "print/cups/module_printer_device.h"

namespace drawmate {

ModulePrinterDevice::~ModulePrinterDevice() = default;

std::string ModulePrinterDevice::InstalledModulePath(const std::string& program_dir) {
  return program_dir + "/" DRAWMATE_PRINT_MODULE_FROM_PROGRAM;
}

PrintOutcome ModulePrinterDevice::Print(const HeldDocument& document) {
  if (!device_) {
    // RTLD_NODELETE: the module stays loaded to the end of the process, even
    // after this device is gone. The print system and the toolkit parts it
    // brought in keep state that is torn down at exit.
    if (!handle_) handle_ = dlopen(module_path_.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    // What the loader says names files and symbols, nothing a user can act on.
    if (!handle_) return PrintOutcome::Failed(PrintFailure::kNotAvailable);
    auto* create = reinterpret_cast<decltype(&drawmate_create_printer_device)>(
        dlsym(handle_, kPrinterModuleEntry));
    if (!create) return PrintOutcome::Failed(PrintFailure::kNotAvailable);
    device_.reset(create());
  }
  return device_->Print(document);
}

}  // namespace drawmate
