// The window manager fixture's promise: once WindowManager::Start returns, a
// window mapped at once is framed. A plain X client maps within a
// millisecond of that, sooner than any toolkit window, so it meets a manager
// that is still starting if the fixture hands it over too early.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <chrono>
#include <thread>

#include "tests/support/virtual_display.h"
#include "tests/support/window_manager.h"

using namespace drawmate::testing;

namespace {

// Waits up to five seconds of wall time for the manager to frame the window.
bool FramedSoon(xcb_window_t window, const std::string& display) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < until) {
    if (FrameOf(window, display)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace

TEST(WindowManagerStart, WindowMappedTheMomentItReturnsIsFramed) {
  // Several fresh starts: the gap it must close is a short one.
  for (int start = 0; start < 5; ++start) {
    std::string why;
    auto display = VirtualDisplay::Start(640, 480, &why);
    if (!display) GTEST_SKIP() << why;
    auto manager = WindowManager::Start(display->name(), &why);
    if (!manager) GTEST_SKIP() << why;
    xcb_connection_t* x = xcb_connect(display->name().c_str(), nullptr);
    ASSERT_EQ(xcb_connection_has_error(x), 0);
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const xcb_window_t window = xcb_generate_id(x);
    xcb_create_window(x, XCB_COPY_FROM_PARENT, window, screen->root, 10, 10, 200, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_map_window(x, window);
    xcb_flush(x);
    EXPECT_TRUE(FramedSoon(window, display->name())) << "start " << start;
    xcb_disconnect(x);
  }
}
