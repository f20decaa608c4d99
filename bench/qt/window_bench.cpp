// One press of Do Quick Picks for twenty games followed by Clear, in the real
// window, each followed by the event loop until the window is drawn (layout,
// polishing and painting, as the user waits for them), printing on and off;
// against the floor of any window that shows twenty rows: twenty plain labels
// made, shown and deleted in the same window, drawn the same way.
//
// Offscreen unless QT_QPA_PLATFORM names another platform (xcb, to include
// the talk with the X server).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>

#include "engine/lottery_random_source.h"
#include "print/printer_device.h"
#include "tests/support/paint_counter.h"
#include "ui/qt/frm_lotto.h"

namespace drawmate {
namespace {

class NullPrinter final : public PrinterDevice {
 public:
  PrintOutcome Print(const HeldDocument&) override { return PrintOutcome::Done(); }
};

class BenchPlatform final : public WindowPlatform {
 public:
  TwipSize ScreenSizeInTwips(double twips_per_pixel) const override {
    return {1280 * twips_per_pixel, 960 * twips_per_pixel};
  }
  void EndProgram() override {}
};

using testing::PaintCounter;

// The real window on show and drawn, set to twenty games.
struct ShownWindow {
  ShownWindow() {
    window.show();
    while (window.hsbHowMany->value() < 20) {
      window.hsbHowMany->triggerAction(QScrollBar::SliderSingleStepAdd);
    }
    window.centralWidget()->installEventFilter(&counter);
    QCoreApplication::processEvents();
  }

  // Runs the event loop until the window has been drawn again. False when it
  // never was, which would leave the painting out of the figures.
  bool Drawn() {
    const int before = counter.paints;
    for (int round = 0; round < 100 && counter.paints == before; ++round) {
      QCoreApplication::processEvents();
    }
    // What the paint itself posted (a flush of the window's pixels).
    QCoreApplication::processEvents();
    // The objects let go of meanwhile (a layout's finished animations among
    // them), deleted as the program's running event loop deletes them: a
    // benchmark outside any loop would otherwise keep them all, and each run
    // would be slower than the one before.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return counter.paints != before;
  }

  // The objects in the client area: the same after any number of runs.
  double ClientObjects() const {
    return static_cast<double>(window.centralWidget()->children().size());
  }

  LotteryRandomSource source;
  NullPrinter printer;
  BenchPlatform platform;
  qt::frmLotto window{source, printer, platform};
  PaintCounter counter;
};

void BM_TwentyGamesThenClear(benchmark::State& state) {
  ShownWindow shown;
  qt::frmLotto& window = shown.window;
  if (state.range(0) == 1) window.mnuPrintOn->trigger();
  for (auto _ : state) {
    window.cmdDoQuickPick->click();
    if (!shown.Drawn()) state.SkipWithError("the rows were never drawn");
    window.cmdClear->click();
    if (!shown.Drawn()) state.SkipWithError("the window was never drawn after Clear");
  }
  state.counters["client_objects"] = shown.ClientObjects();
  state.SetLabel(state.range(0) == 1 ? "printing on" : "printing off");
}
BENCHMARK(BM_TwentyGamesThenClear)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same at a fixed number of runs, 1,000 and 10,000: a figure that grew
// with the runs would show here, and so would the objects left in the client
// area. Three repetitions are enough to compare the two.
void AtFixedRuns(benchmark::internal::Benchmark* b, benchmark::IterationCount runs) {
  b->Name("BM_TwentyGamesThenClearAtFixedRuns")
      ->Arg(0)
      ->Iterations(runs)
      ->Repetitions(3)
      ->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_TwentyGamesThenClear)->Apply([](auto* b) { AtFixedRuns(b, 1000); });
BENCHMARK(BM_TwentyGamesThenClear)->Apply([](auto* b) { AtFixedRuns(b, 10000); });

// The floor: twenty plain labels with a row's text, where the rows go, made
// and shown, the window drawn, then deleted and the window drawn again.
void BM_TwentyLabelsFloor(benchmark::State& state) {
  ShownWindow shown;
  QWidget* client = shown.window.centralWidget();
  const QString text = QStringLiteral(" 7  -  23  -  41  -  2  -  16  -  38");
  std::vector<QLabel*> labels;
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i) {
      auto* label = new QLabel(text, client);
      label->setGeometry(120 + (i / 10) * 247, 48 + (i % 10) * 32, 217, 25);
      label->show();
      labels.push_back(label);
    }
    if (!shown.Drawn()) state.SkipWithError("the labels were never drawn");
    for (QLabel* label : labels) delete label;
    labels.clear();
    if (!shown.Drawn()) state.SkipWithError("the window was never drawn after the labels went");
  }
}
BENCHMARK(BM_TwentyLabelsFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace drawmate

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
