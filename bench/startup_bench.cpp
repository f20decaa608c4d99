// Start-up against the toolkit's floor: starts a program again and again on an
// X display, timing each start until its window is mapped, and reads its peak
// resident memory when it has settled; two programs are alternated, so that
// the machine's noise falls on both alike.
//
//   startup_bench RUNS PROGRAM FLOOR [FLOOR ...]   (DISPLAY names the X server)
//
// Prints the median time to the window and peak resident memory of each, and
// the program's ratios to each floor.
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct Start {
  double ms_to_window;
  long peak_kib;
};

// Starts `program`, waits for a top-level window of it to be mapped, lets it
// settle, ends it and returns the figures.
bool StartOnce(xcb_connection_t* x, const std::string& program, Start* out) {
  const auto begin = std::chrono::steady_clock::now();
  pid_t pid = 0;
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  bool mapped = false;
  while (!mapped) {
    xcb_generic_event_t* event = xcb_poll_for_event(x);
    if (!event) {
      if (std::chrono::steady_clock::now() - begin > std::chrono::seconds(20)) break;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      continue;
    }
    mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
    free(event);
  }
  const auto shown = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  kill(pid, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  // Drain what the window's end put on the queue.
  while (xcb_generic_event_t* event = xcb_poll_for_event(x)) free(event);
  out->ms_to_window = std::chrono::duration<double, std::milli>(shown - begin).count();
  out->peak_kib = usage.ru_maxrss;
  return mapped;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: startup_bench RUNS PROGRAM FLOOR [FLOOR ...]\n", stderr);
    return 2;
  }
  const int runs = std::stoi(argv[1]);
  const std::vector<std::string> programs(argv + 2, argv + argc);
  int screen_number = 0;
  xcb_connection_t* x = xcb_connect(nullptr, &screen_number);
  if (xcb_connection_has_error(x)) {
    std::fputs("startup_bench: cannot open the display\n", stderr);
    return 1;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
  for (int i = 0; i < screen_number; ++i) xcb_screen_next(&screens);
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, screens.data->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);

  const std::size_t n = programs.size();
  std::vector<std::vector<double>> ms(n), kib(n);
  Start warm{};
  for (const auto& p : programs) StartOnce(x, p, &warm);  // fill the file cache first
  for (int run = 0; run < runs; ++run) {
    for (std::size_t which = 0; which < n; ++which) {
      Start s{};
      if (!StartOnce(x, programs[which], &s)) {
        std::fprintf(stderr, "startup_bench: %s showed no window\n", programs[which].c_str());
        return 1;
      }
      ms[which].push_back(s.ms_to_window);
      kib[which].push_back(static_cast<double>(s.peak_kib));
    }
  }
  std::printf("start-up over %d alternated runs each (median):\n", runs);
  for (std::size_t which = 0; which < n; ++which) {
    const std::string name = programs[which].substr(programs[which].rfind('/') + 1);
    std::printf("  %-22s %8.1f ms to window shown   %6.1f MiB peak resident\n", name.c_str(),
                Median(ms[which]), Median(kib[which]) / 1024);
  }
  for (std::size_t floor = 1; floor < n; ++floor) {
    const std::string name = programs[floor].substr(programs[floor].rfind('/') + 1);
    std::printf("  ratio to %-13s %8.2f (target 1.2)            %6.2f (target 1.15)\n",
                name.c_str(), Median(ms[0]) / Median(ms[floor]),
                Median(kib[0]) / Median(kib[floor]));
  }
  xcb_disconnect(x);
  return 0;
}
