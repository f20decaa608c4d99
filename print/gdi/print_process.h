// A print job in a process of its own: the same program, started again with
// the document on its input, prints it through the spooler and answers with
// the outcome. Under Wine the spooler's library asks the print server for its
// printers while it is being loaded, under the loader's lock; a server that
// never answers would keep that lock from every thread of the program (the
// window, its message boxes, its exit), so the library is never loaded in the
// program itself.
//
// The program's side:
//   std::unique_ptr<PrintProcess> job = PrintProcess::Start(document);
//   if (job && job->Ended(10000)) outcome = job->Outcome();
//   else if (job) job->GiveUp();   // it drops the job unless it is already sending it
//
// Every program that prints, first thing in its entry point:
//   if (const std::optional<int> status = drawmate::ServePrintJobIfAsked()) return *status;
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "print/held_document.h"
#include "print/print_outcome.h"

namespace drawmate {

class PrintProcess {
 public:
  // Null when the process could not be started.
  static std::unique_ptr<PrintProcess> Start(const HeldDocument& document);
  ~PrintProcess();
  PrintProcess(const PrintProcess&) = delete;
  PrintProcess& operator=(const PrintProcess&) = delete;

  // Whether the job's process has ended, waiting for it up to `milliseconds`.
  bool Ended(DWORD milliseconds) const;
  // Once it has ended: what it answered, or a failure when it answered nothing.
  PrintOutcome Outcome() const;
  // Tells the job to drop the document if it has not started sending it.
  void GiveUp() const;

 private:
  PrintProcess(HANDLE process, HANDLE answer, HANDLE give_up)
      : process_(process), answer_(answer), give_up_(give_up) {}

  HANDLE process_, answer_, give_up_;
};

// In a process started by PrintProcess: prints the document on its input and
// returns the exit status. Otherwise nothing.
[[nodiscard]] std::optional<int> ServePrintJobIfAsked();

}  // namespace drawmate
