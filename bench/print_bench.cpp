// From FinishJob to the job being taken by the print server, for a header and
// twenty Lotto games, against a private print server; and the size of the PDF.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <QGuiApplication>
#include <cstdio>

#include "engine/draw_pick_set.h"
#include "engine/lottery_random_source.h"
#include "print/cups/cups_printer_device.h"
#include "print/print_job.h"
#include "tests/support/private_cups.h"

namespace drawmate {
namespace {

// Borrowed from the owner in main, which sets it before any benchmark runs; null when the server
// did not start, and the benchmark then skips itself.
testing::PrivateCups* server = nullptr;

void BM_FinishJobTwentyGames(benchmark::State& state) {
  if (!server) {
    state.SkipWithError("no private print server");
    return;
  }
  LotteryRandomSource source;
  CupsPrinterDevice device;
  PrintJob job(device);
  std::size_t jobs = 0;
  for (auto _ : state) {
    // Drawing the numbers and filling the job stay off the clock, so that the time covers
    // FinishJob alone.
    state.PauseTiming();
    job.PrintHeader();
    for (std::int16_t g = 1; g <= 20; ++g) job.PrintGame(g, DrawPickSet(GameKind::Lotto, source));
    state.ResumeTiming();
    if (!job.FinishJob().handed_over) state.SkipWithError("the job was not taken");
    ++jobs;
  }
  const auto captured = server->CapturedJobs(jobs);
  struct stat info = {};
  // The size is that of the last captured job only; with no capture, or a file that cannot be
  // read, the counter is left out.
  if (!captured.empty() && stat(captured.back().c_str(), &info) == 0) {
    state.counters["pdf_bytes"] = static_cast<double>(info.st_size);
  }
}
BENCHMARK(BM_FinishJobTwentyGames)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace drawmate

int main(int argc, char** argv) {
  // The final 0 keeps a platform the caller has already named; it must come before
  // QGuiApplication, which reads the variable as it is built.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  std::string why;
  auto cups = drawmate::testing::PrivateCups::Start(&why);
  if (!cups) std::fprintf(stderr, "print benchmark skipped: %s\n", why.c_str());
  // cups keeps ownership and outlives the run, since it is destroyed only when main returns.
  drawmate::server = cups.get();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
