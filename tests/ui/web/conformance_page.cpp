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

#include "tests/support/window_world.h"
#include "tests/ui/web/held_document_text.h"
#include "ui/web/frm_lotto.h"

EM_JS(void, drawmate_test_announce, (const char* what),
      { console.debug('drawmate-test ' + UTF8ToString(what)); });

// Holds the program inside a wait until the test has done what it does
// meanwhile and calls window.drawmateResume().
EM_ASYNC_JS(void, drawmate_test_hold, (),
            { await new Promise(function(resume) { window.drawmateResume = resume; }); });

// The screen the page's address names, in pixels.
EM_JS(int, drawmate_test_screen, (int axis), {
  const screen = new URLSearchParams(location.search).get('screen') || '1280x960';
  return parseInt(screen.split('x')[axis], 10);
});

// The refusal the test sets, with room for its terminating zero, and a copy of it.
EM_JS(int, drawmate_test_refusal_size, (),
      { return lengthBytesUTF8(window.drawmateRefusal || "") + 1; });
EM_JS(void, drawmate_test_refusal, (char* out, int size),
      { stringToUTF8(window.drawmateRefusal || "", out, size); });

namespace drawmate::testing {
namespace {

void Announce(const std::string& what) { drawmate_test_announce(what.c_str()); }

class AnnouncingPrinter final : public PrinterDevice {
 public:
  explicit AnnouncingPrinter(RecordingPrinter& recording) : recording_(recording) {}
  PrintOutcome Print(const HeldDocument& document) override {
    const PrintOutcome outcome = recording_.Print(document);
    Announce(recording_.refusal.empty() ? "printed\n" + HeldDocumentText(document) : "refused");
    return outcome;
  }
  void Refuse(std::string reason) { recording_.refusal = std::move(reason); }

 private:
  RecordingPrinter& recording_;
};

class AnnouncingPlatform final : public WindowPlatform {
 public:
  explicit AnnouncingPlatform(FakePlatform& test) : test_(test) {}
  TwipSize ScreenSizeInTwips(double twips_per_pixel) const override {
    return test_.ScreenSizeInTwips(twips_per_pixel);
  }
  // The next wait tells the test that it waits, and holds until the test has
  // done what reaches the page meanwhile.
  void WaitAnswering(const std::function<void()>& work) override {
    test_.while_waiting = [this] {
      if (!hold_next_wait) return;
      hold_next_wait = false;
      Announce("waiting");
      drawmate_test_hold();
    };
    test_.WaitAnswering(work);
  }
  void EndProgram() override {
    const int before = test_.ended_while_waiting;
    test_.EndProgram();
    Announce(test_.ended_while_waiting > before ? "ended while waiting" : "ended");
  }

  bool hold_next_wait = false;

 private:
  FakePlatform& test_;
};

// The table's world, with the printer and the end of the program told.
struct PageWorld {
  explicit PageWorld(TwipSize screen) : table(screen) {}
  WindowWorld table;
  AnnouncingPrinter printer{table.printer};
  AnnouncingPlatform platform{table.platform};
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

// The printer refuses from now on, with the reason in window.drawmateRefusal;
// with none there, it takes documents again.
EMSCRIPTEN_KEEPALIVE void drawmate_test_refuse() {
  std::string reason(static_cast<std::size_t>(drawmate_test_refusal_size()), '\0');
  drawmate_test_refusal(reason.data(), static_cast<int>(reason.size()));
  reason.pop_back();  // the copy's terminating zero
  drawmate::testing::world->printer.Refuse(reason);
}

// The next wait on the printer holds (1), for the test to act meanwhile, or
// does not (0).
EMSCRIPTEN_KEEPALIVE void drawmate_test_hold_next_wait(int hold) {
  drawmate::testing::world->platform.hold_next_wait = hold != 0;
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
  std::snprintf(text, sizeof text, "%.17g %.17g %.17g", window->LayoutTwipsPerPixel(),
                double(window->Left()), double(window->Top()));
  return Answer(text);
}

}  // extern "C"

// The window opens on the screen the page's address names, in pixels, as the
// program's opens on the browser's; the runtime stays for the calls above.
int main() {
  using namespace drawmate::testing;
  const int width = drawmate_test_screen(0);
  const int height = drawmate_test_screen(1);
  world = std::make_unique<PageWorld>(
      drawmate::TwipSize{width * drawmate::kTwipsPerPixel, height * drawmate::kTwipsPerPixel});
  window =
      std::make_unique<drawmate::frmLotto>(world->table.source, world->printer, world->platform);
  // As the program's main ends: the runtime stays live for the window's boxes.
  emscripten_exit_with_live_runtime();
}
