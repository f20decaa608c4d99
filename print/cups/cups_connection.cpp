/*
 * Prints through a CUPS server over one HTTP connection whose waits are bounded by a single
 * deadline. A job moves in steps: DefaultPrinter gives the printer's name and URI, CreateHeldJob
 * takes these and gives a job id, SendDocument attaches the PDF to that id, and ReleaseJob or
 * CancelJob settles it, while JobState reads how it stands. Exchange carries the plain requests
 * and turns a missing answer or an error status into a PrintFailure; SendDocument and JobState run
 * their own exchanges. Once the deadline has passed, a late answer counts as silence even if it
 * arrived whole.
 */
#include "print/cups/cups_connection.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace drawmate {

namespace {

// The errors of a line itself, as against what was read over it.
bool BrokenLine(int error) {
  return error == ECONNRESET || error == EPIPE || error == ENOTCONN || error == ECONNABORTED ||
         error == ETIMEDOUT;
}

// Limits the answer to the named attributes. The vector gives the library the plain array of
// pointers and the count it takes.
void AskFor(ipp_t* request, std::initializer_list<const char*> names) {
  const std::vector<const char*> list(names);
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                static_cast<int>(list.size()), nullptr, list.data());
}

}  // namespace

// Matches a whole keyword, not a part of one.
bool CupsJobState::Has(const std::string& reason) const {
  return std::find(reasons.begin(), reasons.end(), reason) != reasons.end();
}

// The caller owns the result. cupsDoRequest frees the request it is given, so Exchange and
// JobState leave nothing to delete, while SendDocument has to free its own.
ipp_t* NewRequest(ipp_op_t op, const std::string& printer_uri) {
  ipp_t* request = ippNewRequest(op);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
               printer_uri.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  return request;
}

// With less than a whole millisecond left, or when the connect fails, http_ stays null; the
// requests made here then report silence instead of using it.
CupsConnection::CupsConnection(std::chrono::steady_clock::time_point deadline)
    : deadline_(deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline_ - std::chrono::steady_clock::now());
  if (left.count() <= 0) return;
  http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                       static_cast<int>(left.count()), nullptr);
  if (!http_) return;
  // The library calls StillPatient after each quarter second without data, so a stalled read
  // notices the deadline soon after it passes. The callback holds this object's address, which
  // must therefore stay the same while http_ is open.
  httpSetTimeout(http_, 0.25, &CupsConnection::StillPatient, this);
  hard_stop_.emplace(http_, deadline_);
}

CupsConnection::~CupsConnection() {
  // The hard stop was built on http_, so it goes before the connection is closed and freed.
  hard_stop_.reset();
  if (http_) httpClose(http_);
}

// Zero tells the library to give up the wait, one to go on for another interval.
int CupsConnection::StillPatient(http_t*, void* self) {
  return static_cast<CupsConnection*>(self)->TimedOut() ? 0 : 1;
}

// Sorts a failed exchange into silence or a wrong answer. The first test also keeps a null http_
// from the calls below it.
PrintFailure CupsConnection::NoAnswer() const {
  if (!http_ || TimedOut()) return PrintFailure::kSilent;
  // An HTTP error status is an answer, if not the one asked for.
  if (httpGetStatus(http_) >= HTTP_STATUS_BAD_REQUEST) return PrintFailure::kWrongAnswer;
  // A server that still holds the line open has answered, if with something
  // that is no answer: the library's error then says only that it could not
  // read it. Silence is a line the server has left, broken by a reset or a
  // closed pipe; bytes that came before a plain hang-up were an answer.
  if (!LineIsUp() && BrokenLine(httpError(http_))) return PrintFailure::kSilent;
  return PrintFailure::kWrongAnswer;
}

bool CupsConnection::LineIsUp() const {
  const int fd = httpGetFd(http_);
  if (fd < 0) return false;
  // A look at what waits to be read, taking nothing: the end of the stream
  // or an error means the server has gone from the line.
  char next = 0;
  const ssize_t got = recv(fd, &next, 1, MSG_PEEK | MSG_DONTWAIT);
  // Zero bytes mean the server has closed its end. EAGAIN means only that nothing waits to be
  // read, so the line still counts as up.
  return got > 0 || (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

// Expects a status already known to be an error: a successful one would fall to the default and
// come out as a wrong answer.
PrintFailure CupsConnection::Refusal(ipp_status_t status) {
  switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
      return PrintFailure::kNotAccepting;
    case IPP_STATUS_ERROR_NOT_FOUND:
      return PrintFailure::kNoDefaultPrinter;
    case IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED:
      return PrintFailure::kStopped;
    default:
      return PrintFailure::kWrongAnswer;
  }
}

// Takes ownership of `request` on each path, so callers must not touch it afterwards. `printer`
// serves only to name the printer in a refusal.
PrintResult<IppMessage> CupsConnection::Exchange(ipp_t* request, const char* resource,
                                                 const std::string& printer) {
  if (!http_ || TimedOut()) {
    ippDelete(request);
    return PrintFailure::kSilent;
  }
  // Only a whole answer read in time counts; the library's own status can
  // claim success for an exchange that timed out.
  IppMessage answer(cupsDoRequest(http_, request, resource), ippDelete);
  if (!answer || TimedOut()) return NoAnswer();
  // The successful codes are the lowest, up to this one (0x0007), so success with ignored
  // attributes (0x0001) passes, while not found (0x0406) goes to Refusal.
  if (ippGetStatusCode(answer.get()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
    return {Refusal(ippGetStatusCode(answer.get())), printer};
  }
  return answer;
}

PrintOutcome CupsConnection::NoDefault() {
  if (TimedOut()) return PrintOutcome::Failed(PrintFailure::kSilent);
  // The library says only that it found none. Asking the server itself tells
  // a server without a default from one that could not be asked.
  const PrintResult<IppMessage> asked = Exchange(ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
  // Even if the server does name a default, the library found none to use, so the outcome is the
  // same.
  if (asked) return PrintOutcome::Failed(PrintFailure::kNoDefaultPrinter);
  return asked.failure();
}

PrintResult<CupsPrinter> CupsConnection::DefaultPrinter() {
  cups_dest_t* found = cupsGetNamedDest(http_, nullptr, nullptr);
  if (!found) return NoDefault();
  // The destination is freed on every return, which is why its name and options are copied into
  // `printer`.
  const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest(
      found, [](cups_dest_t* d) { cupsFreeDests(1, d); });
  CupsPrinter printer;
  printer.name = dest->name;
  const char* accepting =
      cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
  // Options are text and may be missing. Only an explicit "false" here, or "5" for the state
  // below, turns the printer down; a missing option lets it through.
  if (accepting && std::strcmp(accepting, "false") == 0) {
    return {PrintFailure::kNotAccepting, printer.name};
  }
  const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
  if (state && std::strcmp(state, "5") == 0) {  // IPP_PSTATE_STOPPED
    return {PrintFailure::kStopped, printer.name};
  }
  const char* uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
  if (uri) {
    printer.uri = uri;
  } else {
    // Without a URI from the server, one is built from the queue name, with the characters that a
    // URI reserves escaped.
    char assembled[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, assembled, sizeof assembled, "ipp", nullptr, "localhost",
                     ippPort(), "/printers/%s", dest->name);
    printer.uri = assembled;
  }

  ipp_t* request = NewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, printer.uri);
  AskFor(request, {"media-col-default", "media-default", "media-top-margin-supported",
                   "media-bottom-margin-supported", "media-left-margin-supported",
                   "media-right-margin-supported", "printer-resolution-default"});
  PrintResult<IppMessage> attributes = Exchange(request, "/", printer.name);
  if (!attributes) return attributes.failure();
  // The printer takes over the whole answer, so the media, margins and resolution can be read from
  // it later without another request.
  printer.attributes = std::move(*attributes);
  return printer;
}

// Creates a job without a document. The hold keeps it from printing until ReleaseJob, so a failed
// upload can still be cancelled.
PrintResult<int> CupsConnection::CreateHeldJob(const CupsPrinter& printer,
                                               const std::string& name) {
  ipp_t* request = NewRequest(IPP_OP_CREATE_JOB, printer.uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, name.c_str());
  ippAddString(request, IPP_TAG_JOB, IPP_TAG_KEYWORD, "job-hold-until", nullptr, "indefinite");
  const PrintResult<IppMessage> answer =
      Exchange(request, ("/printers/" + printer.name).c_str(), printer.name);
  if (!answer) return answer.failure();
  // A missing job-id reads as 0, and real ids start at 1, so one test catches both a missing and
  // an invalid id.
  const int job_id = ippGetInteger(ippFindAttribute(answer->get(), "job-id", IPP_TAG_INTEGER), 0);
  if (job_id <= 0) return PrintFailure::kWrongAnswer;
  return job_id;
}

PrintOutcome CupsConnection::SendDocument(const CupsPrinter& printer, int job_id,
                                          const QByteArray& pdf) {
  if (!http_ || TimedOut()) return PrintOutcome::Failed(PrintFailure::kSilent);
  // cupsSendRequest does not free the request, unlike cupsDoRequest, so it is owned here.
  const IppMessage request(NewRequest(IPP_OP_SEND_DOCUMENT, printer.uri), ippDelete);
  ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job_id);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
               CUPS_FORMAT_PDF);
  // Tells the server that no further document follows for this job.
  ippAddBoolean(request.get(), IPP_TAG_OPERATION, "last-document", 1);
  const std::string resource = "/printers/" + printer.name;
  // Chunked, as the library's own document upload is: with a fixed length the
  // library fails to read the server's answer.
  http_status_t status =
      cupsSendRequest(http_, request.get(), resource.c_str(), CUPS_LENGTH_VARIABLE);
  // CONTINUE is the server's leave to send the body. A failed write replaces the status, so the
  // one test below covers both steps.
  if (status == HTTP_STATUS_CONTINUE) {
    status = cupsWriteRequestData(http_, pdf.constData(), static_cast<size_t>(pdf.size()));
  }
  if (status != HTTP_STATUS_CONTINUE) return PrintOutcome::Failed(NoAnswer());
  const IppMessage answer(cupsGetResponse(http_, resource.c_str()), ippDelete);
  if (!answer || TimedOut()) return PrintOutcome::Failed(NoAnswer());
  if (ippGetStatusCode(answer.get()) > IPP_STATUS_OK_EVENTS_COMPLETE)
    return PrintOutcome::Failed(Refusal(ippGetStatusCode(answer.get())), printer.name);
  return PrintOutcome::Done();
}

// Has three outcomes: `answered` unset when nothing usable came, `answered` alone when the server
// does not know the job, and `exists` as well when the other fields are filled. Exchange would
// fold the second into a failure.
CupsJobState CupsConnection::JobState(const std::string& printer_uri, int job_id) {
  CupsJobState job;
  if (!http_ || TimedOut()) return job;
  ipp_t* request = NewRequest(IPP_OP_GET_JOB_ATTRIBUTES, printer_uri);
  ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job_id);
  AskFor(request, {"job-state", "job-state-reasons", "number-of-documents"});
  const IppMessage answer(cupsDoRequest(http_, request, "/jobs/"), ippDelete);
  if (!answer || TimedOut()) return job;
  const ipp_status_t status = ippGetStatusCode(answer.get());
  if (status == IPP_STATUS_ERROR_NOT_FOUND) {
    job.answered = true;
    return job;
  }
  ipp_attribute_t* state = ippFindAttribute(answer.get(), "job-state", IPP_TAG_ENUM);
  // An error status or an answer without a job-state says nothing about the job, so it is treated
  // like no answer.
  if (status > IPP_STATUS_OK_EVENTS_COMPLETE || !state) return job;
  job.answered = job.exists = true;
  job.state = static_cast<ipp_jstate_t>(ippGetInteger(state, 0));
  ipp_attribute_t* reasons = ippFindAttribute(answer.get(), "job-state-reasons", IPP_TAG_KEYWORD);
  // A missing attribute has a count of 0, which leaves the reasons empty.
  for (int i = 0; i < ippGetCount(reasons); ++i)
    job.reasons.emplace_back(ippGetString(reasons, i, nullptr));
  ipp_attribute_t* documents =
      ippFindAttribute(answer.get(), "number-of-documents", IPP_TAG_INTEGER);
  // -1 marks a count the server did not give, as distinct from a job with 0 documents.
  job.documents = documents ? ippGetInteger(documents, 0) : -1;
  return job;
}

// The printer's URI and the job id together name the job. Done means that the server accepted the
// operation, not that its effect is complete.
PrintOutcome CupsConnection::JobOperation(ipp_op_t op, const std::string& printer_uri, int job_id) {
  ipp_t* request = NewRequest(op, printer_uri);
  ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job_id);
  const PrintResult<IppMessage> answer = Exchange(request, "/jobs/");
  return answer ? PrintOutcome::Done() : answer.failure();
}

// Lifts the indefinite hold set by CreateHeldJob, so it belongs after SendDocument has succeeded.
PrintOutcome CupsConnection::ReleaseJob(const std::string& printer_uri, int job_id) {
  return JobOperation(IPP_OP_RELEASE_JOB, printer_uri, job_id);
}

PrintOutcome CupsConnection::CancelJob(const std::string& printer_uri, int job_id) {
  return JobOperation(IPP_OP_CANCEL_JOB, printer_uri, job_id);
}

}  // namespace drawmate
