#include "print/cups/cups_printer_device.h"

#include <QBuffer>
#include <QPdfWriter>

#include "print/cups/cups_connection.h"
#include "print/cups/page_painter.h"
#include "print/cups/printer_page.h"

namespace drawmate {

namespace {

std::optional<QByteArray> RenderPdf(const HeldDocument& document, const PrinterPage& page,
                                    const std::string& title) {
  QByteArray pdf;
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setTitle(QString::fromStdString(title));
  writer.setCreator(QString::fromUtf8(kProgramJobName));
  writer.setResolution(page.dots_per_inch);
  writer.setPageLayout(page.layout);
  if (!PaintDocument(document, writer)) return std::nullopt;
  buffer.close();
  return pdf;
}

bool Gone(const CupsJobState& job) {
  return !job.exists || job.state == IPP_JSTATE_CANCELED || job.state == IPP_JSTATE_ABORTED;
}

// The server has the whole document: the upload is over and the job lives.
bool Received(const CupsJobState& job) {
  return !Gone(job) && !job.Has("job-incoming") && job.documents != 0;
}

// Empty when the job now holds the whole document and is on its way to paper.
std::string ConfirmAndRelease(CupsConnection& cups, const std::string& uri, int job_id) {
  CupsJobState job = cups.JobState(uri, job_id);
  if (!job.answered) return ReasonText(PrintFailure::kSilent);
  if (!Received(job)) return ReasonText(PrintFailure::kJobDropped);
  if (job.state != IPP_JSTATE_HELD) return {};  // a server that does not hold jobs
  if (std::string why = cups.ReleaseJob(uri, job_id); !why.empty()) return why;
  job = cups.JobState(uri, job_id);
  if (!job.answered) return ReasonText(PrintFailure::kSilent);
  if (!Received(job)) return ReasonText(PrintFailure::kJobDropped);
  if (job.state == IPP_JSTATE_HELD) return ReasonText(PrintFailure::kJobHeld);
  return {};
}

}  // namespace

std::optional<PrintOutcome> CupsPrinterDevice::Settle(CupsConnection& cups,
                                                         const HeldDocument& document) {
  if (!unconfirmed_) return std::nullopt;
  const CupsJobState job = cups.JobState(unconfirmed_->printer_uri, unconfirmed_->job_id);
  if (!job.answered) return PrintOutcome::Failed(PrintFailure::kSilent);
  if (!Gone(job) && job.state == IPP_JSTATE_HELD) {
    const std::string why = cups.CancelJob(unconfirmed_->printer_uri, unconfirmed_->job_id);
    if (!why.empty()) return PrintOutcome::Failed(why);
    unconfirmed_.reset();
    return std::nullopt;
  }
  const bool printed_this = Received(job) && unconfirmed_->document == document;
  unconfirmed_.reset();
  if (printed_this) return PrintOutcome::Done();
  return std::nullopt;
}

void CupsPrinterDevice::CancelUnconfirmed(std::chrono::steady_clock::time_point deadline) {
  if (!unconfirmed_) return;
  CupsConnection cups(deadline);
  if (!cups.connected()) return;
  if (cups.CancelJob(unconfirmed_->printer_uri, unconfirmed_->job_id).empty()) {
    unconfirmed_.reset();
  }
}

PrintOutcome CupsPrinterDevice::Print(const HeldDocument& document) {
  std::string failure;
  {
    CupsConnection cups(std::chrono::steady_clock::now() + kPatience);
    if (!cups.connected()) return PrintOutcome::Failed(PrintFailure::kUnreachable);
    if (auto settled = Settle(cups, document)) return *settled;
    auto found = cups.DefaultPrinter();
    if (auto* reason = std::get_if<std::string>(&found)) return PrintOutcome::Failed(*reason);
    const auto& printer = std::get<CupsPrinter>(found);
    const std::string title = document.JobTitle();
    const auto pdf = RenderPdf(document, PrinterPageFrom(printer.attributes.get()), title);
    if (!pdf) return PrintOutcome::Failed(PrintFailure::kPageNotDrawn);

    const auto created = cups.CreateHeldJob(printer, title);
    if (auto* reason = std::get_if<std::string>(&created)) return PrintOutcome::Failed(*reason);
    const int job_id = std::get<int>(created);
    failure = cups.SendDocument(printer, job_id, *pdf);
    if (failure.empty()) failure = ConfirmAndRelease(cups, printer.uri, job_id);
    if (failure.empty()) return PrintOutcome::Done();
    unconfirmed_ = Unconfirmed{printer.uri, job_id, document};
  }
  // The job may hold part of the document, or all of it unconfirmed: it is held,
  // so nothing prints, and it goes now if the server can be reached at all.
  CancelUnconfirmed(std::chrono::steady_clock::now() + kCancelPatience);
  return PrintOutcome::Failed(failure);
}

}  // namespace drawmate
