// The entry point of the print module: the real printer, loaded on first use.
#include "print/default_printer_device.h"
#include "print/printer_module.h"

extern "C" drawmate::PrinterDevice* drawmate_create_printer_device() {
  return new drawmate::DefaultPrinterDevice();
}
