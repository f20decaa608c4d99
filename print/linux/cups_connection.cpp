/*
 * Finds the default printer over one CUPS connection and hands it a finished PDF as a
 * single-document job. A deadline fixed at construction bounds the connect and is then polled
 * through the HTTP timeout callback, so the printer query and the submission share the same five
 * seconds. Failures come back as sentences for the user, some built from CUPS's last error, which
 * has to be read before another CUPS call replaces it.
 */
#include "print/linux/cups_connection.h"

#include <cstring>

namespace drawmate {

namespace {

std::string Quoted(const std::string& name) { return "\u201c" + name + "\u201d"; }

}  // namespace

CupsConnection::CupsConnection() : deadline_(std::chrono::steady_clock::now() + kPatience) {
  http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                       static_cast<int>(kPatience.count()), nullptr);
  // CUPS calls StillPatient when a transfer has stalled for a quarter of a second, so a silent
  // server is noticed soon after the deadline.
  if (http_) httpSetTimeout(http_, 0.25, &CupsConnection::StillPatient, this);
}

CupsConnection::~CupsConnection() {
  if (http_) httpClose(http_);
}

// Returning 0 makes CUPS give up on the connection, 1 makes it wait another round.
int CupsConnection::StillPatient(http_t*, void* self) {
  return static_cast<CupsConnection*>(self)->TimedOut() ? 0 : 1;
}

std::string CupsConnection::LastError(const std::string& what) const {
  if (TimedOut()) return what + ": the print system did not answer in time.";
  const char* detail = cupsLastErrorString();
  return what + (detail && *detail ? std::string(": ") + detail + "." : std::string("."));
}

std::variant<CupsPrinter, std::string> CupsConnection::DefaultPrinter() {
  cups_dest_t* dest = cupsGetNamedDest(http_, nullptr, nullptr);
  if (!dest) {
    // A null printer can mean a failed query as well as no default, so the status decides which
    // reason the user reads.
    const ipp_status_t status = cupsLastError();
    if (TimedOut() || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ||
        status == IPP_STATUS_ERROR_INTERNAL) {
      return std::string("The print system cannot be reached.");
    }
    return std::string("There is no default printer.");
  }
  CupsPrinter printer(dest);
  const char* accepting =
      cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
  if (accepting && std::strcmp(accepting, "false") == 0) {
    return std::string("The printer " + Quoted(printer.name()) + " is not accepting jobs.");
  }
  const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
  if (state && std::strcmp(state, "5") == 0) {  // IPP_PSTATE_STOPPED
    return std::string("The printer " + Quoted(printer.name()) + " is stopped.");
  }
  return printer;
}

PrintOutcome CupsConnection::SubmitPdf(CupsPrinter& printer, const QByteArray& pdf,
                                       const char* job_name) {
  cups_dest_t* dest = printer.dest();
  const std::string refused = "The printer " + Quoted(printer.name()) + " did not take the job";
  std::unique_ptr<cups_dinfo_t, void (*)(cups_dinfo_t*)> info(cupsCopyDestInfo(http_, dest),
                                                              cupsFreeDestInfo);
  if (!info) return PrintOutcome::Failed(LastError(refused));

  int job_id = 0;
  // IPP success codes run up to this one; anything above it is an error.
  if (cupsCreateDestJob(http_, dest, info.get(), &job_id, job_name, 0, nullptr) >
      IPP_STATUS_OK_EVENTS_COMPLETE) {
    return PrintOutcome::Failed(LastError(refused));
  }
  // The chain stops at the first step that fails; the final 1 marks this as the job's last
  // document.
  const bool sent =
      cupsStartDestDocument(http_, dest, info.get(), job_id, job_name, CUPS_FORMAT_PDF, 0, nullptr,
                            1) == HTTP_STATUS_CONTINUE &&
      cupsWriteRequestData(http_, pdf.constData(), static_cast<size_t>(pdf.size())) ==
          HTTP_STATUS_CONTINUE &&
      cupsFinishDestDocument(http_, dest, info.get()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
  if (!sent) {
    // Taken before the cancel, whose own result would replace the last error.
    const std::string reason = LastError(refused);
    cupsCancelDestJob(http_, dest, job_id);  // never leave half a job behind
    return PrintOutcome::Failed(reason);
  }
  return PrintOutcome::Done();
}

}  // namespace drawmate
