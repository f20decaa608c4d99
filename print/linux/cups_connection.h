// One conversation with the print system, every wait in it bounded by one
// deadline. Used only by DefaultPrinterDevice.
#pragma once

#include <cups/cups.h>

#include <QByteArray>
#include <chrono>
#include <memory>
#include <string>
#include <variant>

#include "print/print_outcome.h"

namespace drawmate {

// A printer as the print system describes it.
class CupsPrinter {
 public:
  explicit CupsPrinter(cups_dest_t* dest)
      : dest_(dest, [](cups_dest_t* d) { cupsFreeDests(1, d); }) {}
  std::string name() const { return dest_->name; }
  cups_dest_t* dest() const { return dest_.get(); }

 private:
  std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest_;
};

class CupsConnection {
 public:
  static constexpr std::chrono::milliseconds kPatience{5000};

  // Connects to the print system that the environment names (CUPS_SERVER,
  // client.conf) or the local one.
  CupsConnection();
  ~CupsConnection();
  CupsConnection(const CupsConnection&) = delete;
  CupsConnection& operator=(const CupsConnection&) = delete;

  bool connected() const { return http_ != nullptr; }

  // The default printer, if there is one and it takes jobs now; otherwise a
  // short reason for the user.
  std::variant<CupsPrinter, std::string> DefaultPrinter();

  // Hands one PDF document over as a job; succeeds only when the print system
  // has taken the whole of it.
  PrintOutcome SubmitPdf(CupsPrinter& printer, const QByteArray& pdf, const char* job_name);

 private:
  static int StillPatient(http_t* http, void* self);
  bool TimedOut() const { return std::chrono::steady_clock::now() > deadline_; }
  std::string LastError(const std::string& what) const;

  std::chrono::steady_clock::time_point deadline_;
  http_t* http_ = nullptr;
};

}  // namespace drawmate
