// The one current print document: everything written since it was last
// finished or discarded, held in memory until EndDoc. Nothing reaches the
// printer before EndDoc, and a discarded document never reaches it at all.
//
//   PrintDocument document(device);
//   document.SetCurrentX(1440);
//   document.PrintLine({{std::nullopt, "Good Luck !!!"}});
//   document.EndDoc();     // hands it to the device
#pragma once

#include <functional>
#include <vector>

#include "print/held_document.h"
#include "print/print_outcome.h"
#include "print/printer_device.h"

namespace drawmate {

// How EndDoc waits while the device takes the document: it calls `work`, which
// hands the document over, and returns once `work` has returned, on whichever
// thread it chose to run it.
using PrintWait = std::function<void(const std::function<void()>& work)>;

inline void WaitHere(const std::function<void()>& work) { work(); }

class PrintDocument {
 public:
  explicit PrintDocument(PrinterDevice& device) : device_(device) {}

  void SetCurrentX(int twips) { held_.steps.emplace_back(drawmate::SetCurrentX{twips}); }
  void SetCurrentY(int twips) { held_.steps.emplace_back(drawmate::SetCurrentY{twips}); }
  void PrintLine(std::vector<PrintItem> items) {
    held_.steps.emplace_back(PrintedLine{std::move(items)});
  }
  void PrintEmptyLine() { held_.steps.emplace_back(PrintedLine{}); }
  void SetTitle(std::string title) { held_.title = std::move(title); }

  // Hands the document to the printer. On success it is gone; when it could not
  // be handed over it stays held, unchanged, so that it can be printed again.
  // With nothing written, nothing is sent and the result is a success. The
  // device works on a copy of the document, so that the document may be
  // discarded while `wait` waits.
  PrintOutcome EndDoc(const PrintWait& wait = WaitHere);

  // Drops the document unprinted. Never touches the printer.
  void KillDoc() { held_ = {}; }

  bool holding() const { return !held_.empty(); }
  const HeldDocument& held() const { return held_; }

 private:
  PrinterDevice& device_;
  HeldDocument held_;
};

}  // namespace drawmate
