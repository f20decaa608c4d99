// One job on the default printer through the spooler and GDI, from finding the
// printer to EndDoc, on the calling thread. The spooler's calls do not time
// out, so GdiPrinterDevice runs this in a process of its own.
//
//   std::atomic<bool> given_up = false;
//   PrintOutcome outcome = PrintOnDefaultPrinter(document, given_up);
#pragma once

#include <atomic>

#include "print/held_document.h"
#include "print/print_outcome.h"

namespace drawmate {

// Named after the document's title ("Drawmate Zuvivad" when it has none). When
// `given_up` is set before the job is started or ended, the job is dropped
// instead of sent. Succeeds only when EndDoc says the spooler took the job;
// otherwise the reason says in words what went wrong.
PrintOutcome PrintOnDefaultPrinter(const HeldDocument& document, const std::atomic<bool>& given_up);

}  // namespace drawmate
