// A real window manager (openbox) on a test's virtual display, with a
// settings folder of its own so that no user's settings take part.
//
//   auto display = VirtualDisplay::Start(1024, 768, &why);
//   auto manager = WindowManager::Start(display->name(), &why);
//   if (!manager) GTEST_SKIP() << why;
//   FrameOf(window_id, display->name());   // the frame the manager drew
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>

namespace drawmate::testing {

class WindowManager {
 public:
  // Returns once the manager has taken the display over.
  static std::unique_ptr<WindowManager> Start(const std::string& display, std::string* why_not);
  ~WindowManager();

 private:
  WindowManager(pid_t pid, std::string home) : pid_(pid), home_(std::move(home)) {}
  pid_t pid_;
  std::string home_;
};

struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
  int title_bar = 0;  // the frame's height above the window's own area
};

// Where a top-level window stands with the frame its window manager reports
// (_NET_FRAME_EXTENTS around the window's own area), in screen pixels; empty
// while the manager has not framed it.
std::optional<ScreenRect> FrameOf(unsigned long window, const std::string& display);

// The window's title as the window manager reads it (_NET_WM_NAME).
std::string TitleOf(unsigned long window, const std::string& display);

}  // namespace drawmate::testing
