// The entry point of the print module: the real printer, loaded on first use.
#include "print/cups/cups_printer_device.h"
#include "print/cups/module_printer_device.h"

extern "C" drawmate::PrinterDevice* drawmate_create_printer_device() {
  return new drawmate::CupsPrinterDevice();
}
