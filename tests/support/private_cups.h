// A private print server for tests: cupsd on a socket in a temporary folder,
// with a raw queue "Capture" as the default printer whose backend copies every
// job into a folder. It never touches the machine's own printers: this process
// talks to it alone (CUPS_SERVER, CUPS_SERVERROOT and HOME point into the folder).
//
//   std::string why;
//   auto cups = PrivateCups::Start(&why);
//   if (!cups) GTEST_SKIP() << why;
//   cups->Admin({"cupsdisable", "Capture"});
#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/wine_session_settings.h"

namespace drawmate::testing {

class PrivateCups {
 public:
  static constexpr const char* kQueue = "Capture";

  // Starts the server and its queue, or returns null and says why not.
  static std::unique_ptr<PrivateCups> Start(std::string* why_not);
  ~PrivateCups();

  // Runs a client command (lpadmin, cupsdisable, ...) against this server.
  bool Admin(const std::vector<std::string>& command);

  void StopServer();
  bool StartServer();

  // The captured job files, oldest first, after waiting up to `patience` for
  // at least `at_least` of them.
  std::vector<std::string> CapturedJobs(
      std::size_t at_least = 0,
      std::chrono::milliseconds patience = std::chrono::milliseconds(10000)) const;
  // Every job the server knows of, finished or not.
  std::size_t JobCount();
  // The jobs still in the queue, as `lpstat -o` lists them: held, pending,
  // printing or stopped.
  std::size_t QueuedJobCount();

  const std::string& folder() const { return folder_; }

 private:
  explicit PrivateCups(std::string folder) : folder_(std::move(folder)) {}

  std::string folder_;
  std::unique_ptr<WineSessionSettings> wine_;  // names this server to Wine's programs
  pid_t cupsd_ = -1;
};

// The text of a PDF, laid out as on the page (pdftotext -layout).
std::string PdfText(const std::string& pdf_path);

}  // namespace drawmate::testing
