// The program in a web page: the window in the page's host element, the
// numbers seeded from the browser's cryptographic generator and reseeded from
// the page's finest clock, the page's printer. main ends at once, keeping the
// runtime alive: the window lives on with the page and answers its events.
#include <emscripten/emscripten.h>

#include "engine/lottery_random_source.h"
#include "ui/web/frm_lotto.h"
#include "ui/web/web_platform.h"
#include "ui/web/web_printer_device.h"

int main() {
  // The engine's system clock is the page's finest one in a browser.
  static drawmate::LotteryRandomSource source;
  static drawmate::web::WebPrinterDevice printer;
  static drawmate::web::WebPlatform platform;
  static drawmate::frmLotto window(source, printer, platform);
  // Returning would end the runtime wherever the build does not keep it by
  // default: the handlers would still run, but a message box, which sleeps
  // until its OK, would never open. Ending here leaves the runtime live until
  // Exit ends it.
  emscripten_exit_with_live_runtime();
}
