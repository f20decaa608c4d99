/*
 * Runs openbox as a child process on a given display and reads back what it did to a window. Start
 * makes a temporary settings folder, forks the manager and returns it only after AnswersRequests
 * has seen a reply; the destructor stops the process and removes the folder. FrameOf and TitleOf
 * are independent of that object: they run the X command-line tools against the display and pick
 * numbers or text out of their output.
 */
#include "tests/support/window_manager.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <thread>

#include "tests/support/run_process.h"

namespace drawmate::testing {

namespace {

constexpr const char* kOpenbox = "/usr/bin/openbox";
constexpr const char* kXprop = "/usr/bin/xprop";
constexpr const char* kXwininfo = "/usr/bin/xwininfo";

std::string Hex(unsigned long window) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%lx", window);
  return text;
}

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
  // The 0 for only_if_exists makes the server create a name it does not know yet, so the atom is
  // valid even before the manager has used it. A failed request gives XCB_ATOM_NONE.
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// Openbox names itself on the root window before it has finished starting,
// and a window mapped in that gap can wait unmanaged until some later event
// happens to wake it. So the manager counts as ready only once it answers a
// request: frame extents asked for an unmapped window of our own, asked again
// until the answer comes, since each asking also wakes it.
bool AnswersRequests(const std::string& display, pid_t manager) {
  xcb_connection_t* x = xcb_connect(display.c_str(), nullptr);
  if (xcb_connection_has_error(x)) {
    xcb_disconnect(x);
    return false;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const xcb_window_t probe = xcb_generate_id(x);
  xcb_create_window(x, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
  const xcb_atom_t request = Atom(x, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = Atom(x, "_NET_FRAME_EXTENTS");
  xcb_client_message_event_t ask{};
  ask.response_type = XCB_CLIENT_MESSAGE;
  ask.format = 32;
  ask.window = probe;
  ask.type = request;
  bool answered = false;
  // waitpid with WNOHANG returns 0 while the manager runs, so its exit ends the loop early.
  // Otherwise 100 rounds of 50 ms allow about five seconds.
  for (int i = 0; i < 100 && !answered && waitpid(manager, nullptr, WNOHANG) == 0; ++i) {
    // The event goes to the root window with the substructure masks because the window manager
    // listens there; the probe named in ask.window only says whose extents are wanted.
    xcb_send_event(x, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ask));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x, xcb_get_property(x, 0, probe, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    // The answer is four 32-bit numbers, 16 bytes; a property not set yet has length 0 and leads
    // to another round.
    answered = reply && xcb_get_property_value_length(reply) == 16;
    std::free(reply);
  }
  xcb_destroy_window(x, probe);
  xcb_disconnect(x);
  return answered;
}

}  // namespace

std::unique_ptr<WindowManager> WindowManager::Start(const std::string& display,
                                                    std::string* why_not) {
  if (access(kOpenbox, X_OK) != 0 || access(kXprop, X_OK) != 0 || access(kXwininfo, X_OK) != 0) {
    *why_not = "openbox or the X utilities are not installed (scripts/install-deps)";
    return nullptr;
  }
  char home_template[] = "/tmp/drawmate-wm-XXXXXX";
  if (!mkdtemp(home_template)) {
    *why_not = "no folder for the window manager's settings";
    return nullptr;
  }
  const std::string home = home_template;
  const pid_t pid = fork();
  if (pid == 0) {
    // These are set after the fork, so the test's own environment stays as it was.
    setenv("DISPLAY", display.c_str(), 1);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
    execl(kOpenbox, kOpenbox, "--sm-disable", static_cast<char*>(nullptr));
    _exit(127);
  }
  // The object takes ownership before the check, so the failing return below also stops the
  // process and deletes the folder.
  auto manager = std::unique_ptr<WindowManager>(new WindowManager(pid, home));
  if (AnswersRequests(display, pid)) return manager;
  *why_not = "openbox did not take the display over";
  return nullptr;
}

WindowManager::~WindowManager() {
  kill(pid_, SIGTERM);
  // The process is waited for before its folder goes, so it cannot write there during the removal.
  waitpid(pid_, nullptr, 0);
  std::error_code ignored;
  std::filesystem::remove_all(home_, ignored);
}

std::optional<ScreenRect> FrameOf(unsigned long window, const std::string& display) {
  const std::vector<std::string> env = {"DISPLAY=" + display};
  const ProcessResult extents = RunProcess({kXprop, "-id", Hex(window), "_NET_FRAME_EXTENTS"}, env);
  std::smatch m;
  // The property lists left, right, top, bottom in that order. Without four numbers there is no
  // frame to report.
  static const std::regex four(R"(= (\d+), (\d+), (\d+), (\d+))");
  if (!std::regex_search(extents.out, m, four)) return std::nullopt;
  const int left = std::stoi(m[1]), right = std::stoi(m[2]), top = std::stoi(m[3]),
            bottom = std::stoi(m[4]);
  const ProcessResult info = RunProcess({kXwininfo, "-id", Hex(window)}, env);
  auto field = [&](const char* name) -> std::optional<int> {
    std::smatch f;
    // The minus sign is allowed because a window can lie partly left of or above the screen.
    if (!std::regex_search(info.out, f, std::regex(std::string(name) + R"(:\s+(-?\d+))"))) {
      return std::nullopt;
    }
    return std::stoi(f[1]);
  };
  const auto x = field("Absolute upper-left X"), y = field("Absolute upper-left Y"),
             width = field("Width"), height = field("Height");
  if (!x || !y || !width || !height) return std::nullopt;
  // The tools give the window's own area, so the frame is added around it. With extents 1, 1, 20,
  // 5 and a 400 x 300 window at (101, 120), the frame is at (100, 100), 402 x 325, with title_bar
  // 20.
  return ScreenRect{*x - left, *y - top, *width + left + right, *height + top + bottom, top};
}

std::string TitleOf(unsigned long window, const std::string& display) {
  const ProcessResult name =
      RunProcess({kXprop, "-id", Hex(window), "-notype", "_NET_WM_NAME"}, {"DISPLAY=" + display});
  // Taking the first and the last quote keeps quotes inside the title. Output with no pair of
  // quotes gives an empty title.
  const auto open = name.out.find('"'), close = name.out.rfind('"');
  if (open == std::string::npos || close <= open) return {};
  return name.out.substr(open + 1, close - open - 1);
}

}  // namespace drawmate::testing
