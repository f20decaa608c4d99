/*
 * Draws a held document as an in-memory PDF and gives it to the default printer as a held job,
 * released only once the server reports the whole document. Print does this over one connection:
 * it first settles any job left from an earlier attempt, then renders, creates, sends and
 * confirms. unconfirmed_ carries a doubtful job from one Print to the next. It is set when sending
 * or confirming fails, and cleared once that job is cancelled or its fate is known.
 */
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
  // Resolution and layout go in before painting, because PaintDocument takes its scale and page
  // height from the writer.
  writer.setResolution(page.dots_per_inch);
  writer.setPageLayout(page.layout);
  if (!PaintDocument(document, writer)) return std::nullopt;
  // PaintDocument has already ended its painter, which writes the end of the PDF into the buffer.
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

// Done when the job now holds the whole document and is on its way to paper.
PrintOutcome ConfirmAndRelease(CupsConnection& cups, const std::string& uri, int job_id) {
  CupsJobState job = cups.JobState(uri, job_id);
  if (!job.answered) return PrintOutcome::Failed(PrintFailure::kSilent);
  if (!Received(job)) return PrintOutcome::Failed(PrintFailure::kJobDropped);
  // A server that does not hold jobs has already let it go.
  if (job.state != IPP_JSTATE_HELD) return PrintOutcome::Done();
  if (PrintOutcome released = cups.ReleaseJob(uri, job_id); !released) return released;
  // Asked again, because an accepted release does not prove that the job left the held state. One
  // still held counts as a failure, so Print goes on to cancel it.
  job = cups.JobState(uri, job_id);
  if (!job.answered) return PrintOutcome::Failed(PrintFailure::kSilent);
  if (!Received(job)) return PrintOutcome::Failed(PrintFailure::kJobDropped);
  if (job.state == IPP_JSTATE_HELD) return PrintOutcome::Failed(PrintFailure::kJobHeld);
  return PrintOutcome::Done();
}

}  // namespace

PrintResult<bool> CupsPrinterDevice::PrintedEarlier(CupsConnection& cups,
                                                    const HeldDocument& document) {
  if (!unconfirmed_) return false;
  const CupsJobState job = cups.JobState(unconfirmed_->printer_uri, unconfirmed_->job_id);
  if (!job.answered) return PrintFailure::kSilent;
  if (!Gone(job) && job.state == IPP_JSTATE_HELD) {
    PrintOutcome cancelled = cups.CancelJob(unconfirmed_->printer_uri, unconfirmed_->job_id);
    // unconfirmed_ stays set here, so the next Print tries the cancel again before it sends
    // anything new.
    if (!cancelled) return cancelled;
    unconfirmed_.reset();
    return false;
  }
  // The job is either gone or no longer held. Only a received job with this same document spares a
  // new one; in every other case Print goes on to send.
  const bool printed_this = Received(job) && unconfirmed_->document == document;
  unconfirmed_.reset();
  return printed_this;
}

void CupsPrinterDevice::CancelUnconfirmed(std::chrono::steady_clock::time_point deadline) {
  if (!unconfirmed_) return;
  CupsConnection cups(deadline);
  if (!cups.connected()) return;
  // Forgotten only once cancelled; otherwise PrintedEarlier deals with it at the next Print.
  if (cups.CancelJob(unconfirmed_->printer_uri, unconfirmed_->job_id)) unconfirmed_.reset();
}

PrintOutcome CupsPrinterDevice::Print(const HeldDocument& document) {
  PrintOutcome outcome;
  {
    // The inner block ends this connection before CancelUnconfirmed opens its own, since
    // SocketDeadline can guard only one at a time.
    CupsConnection cups(std::chrono::steady_clock::now() + kPatience);
    if (!cups.connected()) return PrintOutcome::Failed(PrintFailure::kUnreachable);
    const PrintResult<bool> earlier = PrintedEarlier(cups, document);
    if (!earlier) return earlier.failure();
    if (*earlier) return PrintOutcome::Done();
    const PrintResult<CupsPrinter> printer = cups.DefaultPrinter();
    if (!printer) return printer.failure();
    const std::string title = document.JobTitle();
    const auto pdf = RenderPdf(document, PrinterPageFrom(printer->attributes.get()), title);
    if (!pdf) return PrintOutcome::Failed(PrintFailure::kPageNotDrawn);

    const PrintResult<int> job = cups.CreateHeldJob(*printer, title);
    if (!job) return job.failure();
    outcome = cups.SendDocument(*printer, *job, *pdf);
    if (outcome) outcome = ConfirmAndRelease(cups, printer->uri, *job);
    if (outcome) return outcome;
    unconfirmed_ = Unconfirmed{printer->uri, *job, document};
  }
  // The job may hold part of the document, or all of it unconfirmed: it is held,
  // so nothing prints, and it goes now if the server can be reached at all.
  CancelUnconfirmed(std::chrono::steady_clock::now() + kCancelPatience);
  // Still the failure from sending or confirming, whether or not the cancel worked.
  return outcome;
}

}  // namespace drawmate
