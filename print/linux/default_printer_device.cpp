/*
 * Prints by asking CUPS for the default printer, drawing the document into a PDF in memory with
 * that printer's Qt settings, and submitting it over the same connection. Each step runs only if
 * the one before succeeded; otherwise its failure becomes the outcome.
 */
#include "print/linux/default_printer_device.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "print/linux/cups_connection.h"
#include "print/linux/page_painter.h"

namespace drawmate {

namespace {

std::optional<QByteArray> RenderPdf(const HeldDocument& document, const QString& printer_name) {
  // The printer's defaults stand for page size, orientation, margins and resolution.
  const QPrinter printer(QPrinterInfo::printerInfo(printer_name), QPrinter::HighResolution);
  QByteArray pdf;
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setTitle(QString::fromUtf8(kPrintJobName));
  writer.setCreator(QString::fromUtf8(kPrintJobName));
  writer.setResolution(printer.resolution());
  writer.setPageLayout(printer.pageLayout());
  // On success the painter has already ended inside this call, which completes the PDF in the
  // buffer; the bytes are not whole before that.
  if (!PaintDocument(document, writer)) return std::nullopt;
  buffer.close();
  return pdf;
}

}  // namespace

PrintOutcome DefaultPrinterDevice::Print(const HeldDocument& document) {
  // The deadline starts here, so time spent drawing the PDF counts against it too.
  CupsConnection cups;
  if (!cups.connected()) return PrintOutcome::Failed("The print system cannot be reached.");
  auto found = cups.DefaultPrinter();
  if (auto* reason = std::get_if<std::string>(&found)) return PrintOutcome::Failed(*reason);
  auto& printer = std::get<CupsPrinter>(found);
  const auto pdf = RenderPdf(document, QString::fromStdString(printer.name()));
  if (!pdf) return PrintOutcome::Failed("The page could not be drawn.");
  return cups.SubmitPdf(printer, *pdf, kPrintJobName);
}

}  // namespace drawmate
