// One conversation with the print system, every wait in it bounded by one
// deadline: the library's timeout for a silent server, and SocketDeadline for
// one that answers too slowly. Used only by CupsPrinterDevice.
//
//   CupsConnection cups(std::chrono::steady_clock::now() + std::chrono::seconds(7));
//   PrintResult<CupsPrinter> printer = cups.DefaultPrinter();   // or why not
//   PrintResult<int> job = cups.CreateHeldJob(*printer, "Drawmate Zuvivad - Lotto - 1 game - ...");
#pragma once

#include <cups/cups.h>

#include <QByteArray>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "print/cups/socket_deadline.h"
#include "print/print_outcome.h"

namespace drawmate {

using IppMessage = std::unique_ptr<ipp_t, void (*)(ipp_t*)>;

// A printer as the print system describes it, with the attributes its pages
// are laid out by.
struct CupsPrinter {
  std::string name;
  std::string uri;  // printer-uri of every request about it and its jobs
  IppMessage attributes{nullptr, ippDelete};
};

// What the server says of a job.
struct CupsJobState {
  bool answered = false;  // false: no answer in time; the rest means nothing
  bool exists = false;
  ipp_jstate_t state = IPP_JSTATE_PENDING;
  std::vector<std::string> reasons;
  int documents = 0;

  bool Has(const std::string& reason) const;
};

class CupsConnection {
 public:
  // Connects to the print system that the environment names (CUPS_SERVER,
  // client.conf) or the local one; gives up at `deadline`.
  explicit CupsConnection(std::chrono::steady_clock::time_point deadline);
  ~CupsConnection();
  CupsConnection(const CupsConnection&) = delete;
  CupsConnection& operator=(const CupsConnection&) = delete;

  bool connected() const { return http_ != nullptr; }

  // The default printer, if there is one and it takes jobs now.
  PrintResult<CupsPrinter> DefaultPrinter();

  // A job that the server keeps held, printing nothing, until ReleaseJob: so a
  // job whose document we cannot confirm is never printed. The job's id.
  PrintResult<int> CreateHeldJob(const CupsPrinter& printer, const std::string& name);
  // Sends the whole PDF as the job's one document; done when the server
  // answered that it took it.
  PrintOutcome SendDocument(const CupsPrinter& printer, int job_id, const QByteArray& pdf);
  CupsJobState JobState(const std::string& printer_uri, int job_id);
  PrintOutcome ReleaseJob(const std::string& printer_uri, int job_id);
  PrintOutcome CancelJob(const std::string& printer_uri, int job_id);

 private:
  static int StillPatient(http_t* http, void* self);
  bool TimedOut() const { return std::chrono::steady_clock::now() > deadline_; }
  // Sends `request` (taking it) and returns the answer, or why there is none
  // to use: no answer in time, an answer that is none, or a refusal. `printer`
  // names the printer the request is about.
  PrintResult<IppMessage> Exchange(ipp_t* request, const char* resource,
                                   const std::string& printer = {});
  // Why the last exchange brought no answer that could be used: none came in
  // time or the server hung up, or what came was no answer.
  PrintFailure NoAnswer() const;
  // Whether the server still holds the connection open.
  bool LineIsUp() const;
  // Why the server refused a request.
  static PrintFailure Refusal(ipp_status_t status);
  // Why the default destination could not be had: none is set, or the
  // server could not be asked.
  PrintOutcome NoDefault();
  PrintOutcome JobOperation(ipp_op_t op, const std::string& printer_uri, int job_id);

  std::chrono::steady_clock::time_point deadline_;
  http_t* http_ = nullptr;
  std::optional<SocketDeadline> hard_stop_;
};

// A request about the printer or job at `printer_uri`, from this user.
ipp_t* NewRequest(ipp_op_t op, const std::string& printer_uri);

}  // namespace drawmate
