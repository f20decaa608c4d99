#include <dlfcn.h>

#include "print/linux/module_printer_device.h"

namespace drawmate {

ModulePrinterDevice::~ModulePrinterDevice() = default;

std::vector<std::string> ModulePrinterDevice::DefaultModulePaths(const std::string& program_dir) {
  return {program_dir + "/" DRAWMATE_PRINT_MODULE_FROM_PROGRAM, DRAWMATE_PRINT_MODULE_IN_BUILD};
}

PrintOutcome ModulePrinterDevice::Print(const HeldDocument& document) {
  if (!device_) {
    for (const std::string& path : module_paths_) {
      // RTLD_NODELETE: the module stays loaded to the end of the process, even
      // after this device is gone. The print system and Qt's print plugins it
      // brought in keep state that the toolkit tears down at exit.
      handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
      if (handle_) break;
      load_error_ = dlerror();
    }
    if (!handle_) return PrintOutcome::Failed("Printing is not available: " + load_error_ + ".");
    auto* create = reinterpret_cast<decltype(&drawmate_create_printer_device)>(
        dlsym(handle_, kPrinterModuleEntry));
    if (!create)
      return PrintOutcome::Failed("Printing is not available: the print module is broken.");
    device_.reset(create());
  }
  return device_->Print(document);
}

}  // namespace drawmate
