// The real print job on the real GDI printer, driven line by line over stdin,
// so that a test on the other side of Wine can break and mend the print
// server between two FinishJob calls of one job. One reply line per command:
//
//   run 20     -> wrote 1: 2 9 16 23 30 37|2: ...   (a job of 20 Lotto games)
//   plain 3    -> wrote ...     (the same, in a job with no name of its own)
//   finish     -> finished handed_over=1 holding=0 unchanged=1 ms=412 reason=
//   discard    -> discarded holding=0
//   quit
#include <windows.h>

#include <iostream>
#include <string>

#include "print/gdi/gdi_printer_device.h"
#include "print/gdi/print_process.h"
#include "print/print_job.h"

namespace {

// Six different numbers from 1 to 49 that differ from game to game, so that a
// page with a game missing or out of order reads differently.
drawmate::PickSet GameNumbers(int game) {
  drawmate::PickSet set;
  for (int k = 0; k < 6; ++k) {
    set.numbers.push_back(static_cast<std::int16_t>((game * 7 + k * 8) % 49 + 1));
  }
  return set;
}

}  // namespace

int main() {
  if (const std::optional<int> status = drawmate::ServePrintJobIfAsked()) return *status;
  drawmate::GdiPrinterDevice device;
  drawmate::PrintJob job(device);
  std::string command;
  while (std::cin >> command && command != "quit") {
    if (command == "run" || command == "plain") {
      int games = 0;
      std::cin >> games;
      if (command == "run") job.NameJob(drawmate::GameKind::Lotto, games);
      job.PrintHeader();
      std::cout << "wrote";
      for (int g = 1; g <= games; ++g) {
        const drawmate::PickSet set = GameNumbers(g);
        job.PrintGame(static_cast<std::int16_t>(g), set);
        std::cout << (g == 1 ? " " : "|") << g << ":";
        for (std::int16_t n : set.numbers) std::cout << ' ' << n;
      }
      std::cout << std::endl;
    } else if (command == "finish") {
      const drawmate::HeldDocument before = job.document().held();
      const ULONGLONG start = GetTickCount64();
      const drawmate::PrintOutcome outcome = job.FinishJob();
      const ULONGLONG took = GetTickCount64() - start;
      std::cout << "finished handed_over=" << outcome.handed_over
                << " holding=" << job.document().holding()
                << " unchanged=" << (job.document().held() == before) << " ms=" << took
                << " reason=" << outcome.reason << std::endl;
    } else if (command == "discard") {
      job.DiscardJob();
      std::cout << "discarded holding=" << job.document().holding() << std::endl;
    } else {
      std::cout << "unknown " << command << std::endl;
    }
  }
  return 0;
}
