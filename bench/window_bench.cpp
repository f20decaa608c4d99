// One press of Do Quick Picks for twenty games followed by Clear, in the real
// window (offscreen), printing on and off.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "engine/lottery_random_source.h"
#include "print/printer_device.h"
#include "ui/frm_lotto.h"

namespace drawmate {
namespace {

class NullPrinter final : public PrinterDevice {
 public:
  PrintOutcome Print(const HeldDocument&) override { return PrintOutcome::Done(); }
};

class BenchPlatform final : public WindowPlatform {
 public:
  QSizeF ScreenSizeInTwips(double twips_per_pixel) const override {
    return QSizeF(1280, 960) * twips_per_pixel;
  }
  void EndProgram() override {}
};

// The real window on show, set to twenty games.
struct ShownWindow {
  ShownWindow() {
    window.show();
    while (window.hsbHowMany->value() < 20) {
      window.hsbHowMany->triggerAction(QScrollBar::SliderSingleStepAdd);
    }
  }
  LotteryRandomSource source;
  NullPrinter printer;
  BenchPlatform platform;
  frmLotto window{source, printer, platform};
};

void BM_TwentyGamesThenClear(benchmark::State& state) {
  ShownWindow shown;
  frmLotto& window = shown.window;
  if (state.range(0) == 1) window.mnuPrintOn->trigger();
  for (auto _ : state) {
    window.cmdDoQuickPick->click();
    window.cmdClear->click();
  }
  state.SetLabel(state.range(0) == 1 ? "printing on" : "printing off");
}
BENCHMARK(BM_TwentyGamesThenClear)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same with the window drawn after each run, as the user sees it.
void BM_TwentyGamesPaintedThenClear(benchmark::State& state) {
  ShownWindow shown;
  frmLotto& window = shown.window;
  for (auto _ : state) {
    window.cmdDoQuickPick->click();
    window.repaint();
    window.cmdClear->click();
    window.repaint();
  }
}
BENCHMARK(BM_TwentyGamesPaintedThenClear)->Unit(benchmark::kMicrosecond);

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
