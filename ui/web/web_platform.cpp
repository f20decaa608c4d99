#include "ui/web/web_platform.h"

#include <cstdlib>

#include "ui/web/page_calls.h"

namespace drawmate::web {

TwipSize WebPlatform::ScreenSizeInTwips(double twips_per_pixel) const {
  return {dm_viewport_width() * twips_per_pixel, dm_viewport_height() * twips_per_pixel};
}

void WebPlatform::EndProgram() {
  dm_end_program();
  // Unwinds out of the handler that asked, past every caller: no further
  // notification runs, the window's Terminate included.
  std::exit(0);
}

}  // namespace drawmate::web
