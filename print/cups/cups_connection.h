// One conversation with the print system, every wait in it bounded by one
// deadline: the library's timeout for a silent server, and SocketDeadline for
// one that answers too slowly. Used only by CupsPrinterDevice.
//
//   CupsConnection cups(std::chrono::steady_clock::now() + std::chrono::seconds(7));
//   auto printer = cups.DefaultPrinter();          // or a reason for the user
//   auto job = cups.CreateHeldJob(printer, "Drawmate Zuvivad - Lotto - 1 game - ...");
#pragma once

#include <cups/cups.h>

#include <QByteArray>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <variant>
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

  // The default printer, if there is one and it takes jobs now; otherwise a
  // short reason for the user.
  std::variant<CupsPrinter, std::string> DefaultPrinter();

  // A job that the server keeps held, printing nothing, until ReleaseJob: so a
  // job whose document we cannot confirm is never printed. The job's id, or why not.
  std::variant<int, std::string> CreateHeldJob(const CupsPrinter& printer, const std::string& name);
  // Sends the whole PDF as the job's one document. Empty when the server
  // answered that it took it; otherwise why not.
  std::string SendDocument(const CupsPrinter& printer, int job_id, const QByteArray& pdf);
  CupsJobState JobState(const std::string& printer_uri, int job_id);
  // Empty when done; otherwise why not.
  std::string ReleaseJob(const std::string& printer_uri, int job_id);
  std::string CancelJob(const std::string& printer_uri, int job_id);

 private:
  static int StillPatient(http_t* http, void* self);
  bool TimedOut() const { return std::chrono::steady_clock::now() > deadline_; }
  // Sends `request` (taking it) and returns the answer, or null with `*why`
  // set to the user's reason: no answer in time, an answer that is none, or a
  // refusal. `printer` names the printer the request is about.
  IppMessage Exchange(ipp_t* request, const char* resource, std::string* why,
                      const std::string& printer = {});
  // Why the last exchange brought no answer that could be used: none came in
  // time or the server hung up, or what came was no answer.
  std::string NoAnswer() const;
  // Whether the server still holds the connection open.
  bool LineIsUp() const;
  // Why the server refused the request about `printer`.
  static std::string Refusal(ipp_status_t status, const std::string& printer);
  // Why the default destination could not be had: none is set, or the
  // server could not be asked.
  std::string NoDefault();
  std::string JobOperation(ipp_op_t op, const std::string& printer_uri, int job_id);

  std::chrono::steady_clock::time_point deadline_;
  http_t* http_ = nullptr;
  std::optional<SocketDeadline> hard_stop_;
};

// A request about the printer or job at `printer_uri`, from this user.
ipp_t* NewRequest(ipp_op_t op, const std::string& printer_uri);

}  // namespace drawmate
