// The program in a web page: the window in the page's host element, the
// numbers seeded from the browser's cryptographic generator and reseeded from
// the page's finest clock, the page's printer. main returns at once; the
// window lives on with the page and answers its events.
#include "engine/lottery_random_source.h"
#include "ui/web/frm_lotto.h"
#include "ui/web/page_platform.h"
#include "ui/web/page_printer_device.h"

int main() {
  // The engine's system clock is the page's finest one in a browser.
  static drawmate::LotteryRandomSource source;
  static drawmate::web::PagePrinterDevice printer;
  static drawmate::web::PagePlatform platform;
  static drawmate::frmLotto window(source, printer, platform);
  return 0;
}
