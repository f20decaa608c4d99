// The web window of the behaviour table: the page's program with the tests'
// world behind it (a frozen clock, a fixed seed, a printer that keeps what it
// is handed, a screen of the size the page's address names, an "end the
// program" that only counts). What the window holds that a user cannot see,
// the test reads through the functions below; what reaches the printer and
// the end of the program it is told as it happens, on the console, because a
// page being closed can no longer be asked.
//
//   index.html?screen=1280x960
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/lottery_random_source.h"
#include "tests/support/recording_printer.h"
#include "tests/support/test_platform.h"
#include "tests/ui/web/held_document_text.h"
#include "ui/web/frm_lotto.h"

namespace drawmate::testing {
namespace {

void Announce(const std::string& what) {
  EM_ASM({ console.debug('drawmate-test ' + UTF8ToString($0)); }, what.c_str());
}

class AnnouncingPrinter final : public PrinterDevice {
 public:
  PrintOutcome Print(const HeldDocument& document) override {
    const PrintOutcome outcome = recording_.Print(document);
    Announce(recording_.refusal.empty() ? "printed\n" + HeldDocumentText(document) : "refused");
    return outcome;
  }
  void Refuse(std::string reason) { recording_.refusal = std::move(reason); }

 private:
  RecordingPrinter recording_;
};

class AnnouncingPlatform final : public WindowPlatform {
 public:
  explicit AnnouncingPlatform(TwipSize screen) : test_(screen) {}
  TwipSize ScreenSizeInTwips(double twips_per_pixel) const override {
    return test_.ScreenSizeInTwips(twips_per_pixel);
  }
  void WaitAnswering(const std::function<void()>& work) override { test_.WaitAnswering(work); }
  void EndProgram() override {
    test_.EndProgram();
    Announce("ended");
  }

 private:
  TestPlatform test_;
};

struct PageWorld {
  explicit PageWorld(TwipSize screen) : platform(screen) {}
  FrozenClock clock{1'700'000'000'000'000'000u};
  LotteryRandomSource source{clock, {11, 22, 33, 44}};
  AnnouncingPrinter printer;
  AnnouncingPlatform platform;
};

std::unique_ptr<PageWorld> world;
std::unique_ptr<frmLotto> window;
std::string answer;  // the text last handed to the test, kept while it reads it

const char* Answer(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

}  // namespace
}  // namespace drawmate::testing

using drawmate::testing::Answer;
using drawmate::testing::window;

extern "C" {

EMSCRIPTEN_KEEPALIVE void drawmate_test_refuse(const char* reason) {
  drawmate::testing::world->printer.Refuse(reason);
}

EMSCRIPTEN_KEEPALIVE int drawmate_test_max_id() { return window->MaxID; }

// The job's document as HeldDocumentText gives it, or "" when it holds nothing.
EMSCRIPTEN_KEEPALIVE const char* drawmate_test_job() {
  const drawmate::PrintDocument& document = window->printJob().document();
  return Answer(document.holding() ? drawmate::testing::HeldDocumentText(document.held()) : "");
}

// "twips-per-pixel left top": the window's ratio, and where Form_Load put it
// in twips.
EMSCRIPTEN_KEEPALIVE const char* drawmate_test_window() {
  char text[96];
  std::snprintf(text, sizeof text, "%.17g %.9g %.9g", window->LayoutTwipsPerPixel(),
                double(window->Left()), double(window->Top()));
  return Answer(text);
}

}  // extern "C"

// The window opens on the screen the page's address names, in pixels, as the
// program's opens on the browser's; the runtime stays for the calls above.
int main() {
  using namespace drawmate::testing;
  const int width = EM_ASM_INT({
    const screen = new URLSearchParams(location.search).get('screen') || '1280x960';
    return parseInt(screen.split('x')[0], 10);
  });
  const int height = EM_ASM_INT({
    const screen = new URLSearchParams(location.search).get('screen') || '1280x960';
    return parseInt(screen.split('x')[1], 10);
  });
  world = std::make_unique<PageWorld>(
      drawmate::TwipSize{width * drawmate::kTwipsPerPixel, height * drawmate::kTwipsPerPixel});
  window = std::make_unique<drawmate::frmLotto>(world->source, world->printer, world->platform);
  return 0;
}
