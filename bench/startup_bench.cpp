// Start-up against the toolkit's floor: starts programs again and again on an
// X display, alternated so that the machine's noise falls on all alike, each
// after an uncounted start of the first floor, and times each start until its
// window is mapped and until it is drawn (the last Damage event on the window
// before it falls quiet), with the CPU time and the peak resident memory that
// the start cost.
//
//   startup_bench RUNS PROGRAM FLOOR... [--peers PEER...] [--server PID] [--json FILE]
//   (DISPLAY names the X server; a Windows program runs as "wine64 prog.exe")
//
// A program is a command line split at spaces. Prints the medians of each and
// the first program's ratios to each floor; peers are only shown beside them.
// PID is a server that the programs make work for (Wine's wineserver does the
// part of a Windows program's start that a Windows kernel would): the CPU time
// it spends during each start is shown beside the program's own. FILE gets
// the figures in Google Benchmark's JSON form (the time to drawn as real_time,
// the program's CPU as cpu_time), for bench/summarise.py.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A window that has drawn nothing for this long is taken as drawn.
constexpr auto kQuiet = std::chrono::milliseconds(300);
constexpr auto kGiveUp = std::chrono::seconds(20);

struct Figures {
  double ms_to_mapped = 0;
  double ms_to_drawn = 0;
  double cpu_ms = 0;
  double peak_mib = 0;
  double server_cpu_ms = 0;
};

struct Display {
  xcb_connection_t* x = nullptr;
  xcb_window_t root = 0;
  std::uint8_t first_damage_event = 0;
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The CPU time that process `pid` has used so far; 0 when it cannot be read.
double ProcessCpuMs(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The fields after the command name (which may hold spaces) from the state
  // on; user and system time are the 12th and 13th of them.
  const std::size_t after_name = line.rfind(')');
  if (after_name == std::string::npos) return 0;
  std::istringstream fields(line.substr(after_name + 2));
  std::string field;
  for (int i = 0; i < 11 && fields >> field;) ++i;
  double user = 0, system = 0;
  if (!(fields >> user >> system)) return 0;
  return (user + system) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::vector<std::string> Words(const std::string& command) {
  std::istringstream in(command);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::string ShortName(const std::string& command) {
  const std::string last = Words(command).back();
  return last.substr(last.rfind('/') + 1);
}

// Waits for the next event up to `deadline`; null when none came.
xcb_generic_event_t* NextEvent(xcb_connection_t* x, Clock::time_point deadline) {
  for (;;) {
    if (xcb_generic_event_t* event = xcb_poll_for_event(x)) return event;
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) return nullptr;
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
  }
}

// Starts `command`, watches every top-level window it creates for damage,
// and ends it once its mapped window has been quiet for kQuiet. The program
// is killed outright, so that its CPU time holds no orderly shutdown.
bool StartOnce(const Display& d, pid_t server, const std::string& command, Figures* out) {
  std::vector<std::string> words = Words(command);
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  const double server_before = server ? ProcessCpuMs(server) : 0;
  const auto begin = Clock::now();
  pid_t pid = 0;
  // What the programs say (a peer's first-start notes, say) would only clutter the table.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return false;
  xcb_window_t shown = XCB_NONE;
  Clock::time_point mapped{}, drawn{};
  std::vector<xcb_damage_damage_t> damages;
  for (;;) {
    const auto deadline = shown == XCB_NONE ? begin + kGiveUp : std::max(drawn, mapped) + kQuiet;
    xcb_generic_event_t* event = NextEvent(d.x, deadline);
    if (!event) break;
    const auto now = Clock::now();
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      // Damage is watched from creation on: a window may draw before the
      // map reaches us.
      const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
      const xcb_damage_damage_t damage = xcb_generate_id(d.x);
      xcb_damage_create(d.x, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
      xcb_flush(d.x);
      damages.push_back(damage);
    } else if (type == XCB_MAP_NOTIFY && shown == XCB_NONE) {
      shown = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
      mapped = drawn = now;
    } else if (type == d.first_damage_event + XCB_DAMAGE_NOTIFY) {
      const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
      if (shown != XCB_NONE && damage->drawable == shown) drawn = now;
    }
    free(event);
  }
  kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  for (xcb_damage_damage_t damage : damages) xcb_damage_destroy(d.x, damage);
  xcb_flush(d.x);
  // Drain what the window's end put on the queue (errors for damage objects
  // whose window has gone among them).
  const auto drain = Clock::now() + std::chrono::milliseconds(50);
  while (xcb_generic_event_t* event = NextEvent(d.x, drain)) free(event);
  auto cpu = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  out->ms_to_mapped = Ms(mapped - begin);
  out->ms_to_drawn = Ms(drawn - begin);
  out->cpu_ms = cpu(usage.ru_utime) + cpu(usage.ru_stime);
  out->peak_mib = static_cast<double>(usage.ru_maxrss) / 1024;
  out->server_cpu_ms = server ? ProcessCpuMs(server) - server_before : 0;
  return shown != XCB_NONE;
}

// What JSON needs escaped in a program's name.
std::string JsonString(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// What a program's starts come to: medians, but the mean for the server's CPU,
// which the system counts in whole clock ticks and only a mean resolves.
Figures Summarise(const std::vector<Figures>& starts) {
  using Field = double Figures::*;
  auto median = [&](Field field) {
    std::vector<double> v;
    v.reserve(starts.size());
    for (const Figures& f : starts) v.push_back(f.*field);
    return Median(v);
  };
  double server_total = 0;
  for (const Figures& f : starts) server_total += f.server_cpu_ms;
  return {median(&Figures::ms_to_mapped), median(&Figures::ms_to_drawn), median(&Figures::cpu_ms),
          median(&Figures::peak_mib), server_total / static_cast<double>(starts.size())};
}

void WriteJson(std::ostream& json, const std::vector<std::string>& names,
               const std::vector<Figures>& summaries, bool with_server) {
  json << "{\"benchmarks\": [\n";
  for (std::size_t which = 0; which < names.size(); ++which) {
    const Figures& s = summaries[which];
    char figures[400];
    std::snprintf(figures, sizeof figures,
                  "\"real_time\": %.3f, \"cpu_time\": %.3f, \"mapped_ms\": %.3f, "
                  "\"peak_mib\": %.3f, \"label\": \"to drawn; CPU %.1f ms, mapped %.1f ms, "
                  "peak %.1f MiB",
                  s.ms_to_drawn, s.cpu_ms, s.ms_to_mapped, s.peak_mib, s.cpu_ms, s.ms_to_mapped,
                  s.peak_mib);
    json << "  {\"run_name\": " << JsonString("start-up/" + names[which])
         << ", \"aggregate_name\": \"median\", \"time_unit\": \"ms\", " << figures;
    if (with_server) {
      std::snprintf(figures, sizeof figures,
                    ", server CPU %.1f ms\", \"server_cpu_ms\": %.3f, "
                    "\"cpu_with_server_ms\": %.3f",
                    s.server_cpu_ms, s.server_cpu_ms, s.cpu_ms + s.server_cpu_ms);
      json << figures << "}";
    } else {
      json << "\"}";
    }
    json << (which + 1 < names.size() ? ",\n" : "\n");
  }
  json << "]}\n";
}

bool OpenDisplay(Display* d) {
  int screen_number = 0;
  d->x = xcb_connect(nullptr, &screen_number);
  if (xcb_connection_has_error(d->x)) {
    std::fputs("startup_bench: cannot open the display\n", stderr);
    return false;
  }
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(d->x, &xcb_damage_id);
  if (!damage || !damage->present) {
    std::fputs("startup_bench: the X server has no DAMAGE extension\n", stderr);
    return false;
  }
  d->first_damage_event = damage->first_event;
  free(xcb_damage_query_version_reply(
      d->x, xcb_damage_query_version(d->x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
      nullptr));
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(d->x));
  for (int i = 0; i < screen_number; ++i) xcb_screen_next(&screens);
  d->root = screens.data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(d->x, d->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(d->x);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> programs;
  std::size_t floors_end = 0;
  std::string json_path;
  bool json_named = true;
  pid_t server = 0;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--peers") {
      floors_end = programs.size();
    } else if (arg == "--server" && i + 1 < argc) {
      server = static_cast<pid_t>(std::atol(argv[++i]));
    } else if (arg == "--json") {
      json_path = i + 1 < argc ? argv[++i] : "";
      json_named &= !json_path.empty();
    } else {
      programs.push_back(arg);
    }
  }
  if (floors_end == 0) floors_end = programs.size();
  if (argc < 4 || floors_end < 2 || !json_named) {
    std::fputs(
        "usage: startup_bench RUNS PROGRAM FLOOR... [--peers PEER...] [--server PID] "
        "[--json FILE]\n",
        stderr);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  Display d;
  if (!OpenDisplay(&d)) return 1;

  const std::size_t n = programs.size();
  std::vector<std::vector<Figures>> all(n);
  Figures warm;
  for (const auto& p : programs) StartOnce(d, server, p, &warm);  // fill the file cache first
  for (int run = 0; run < runs; ++run) {
    for (std::size_t which = 0; which < n; ++which) {
      // What a start leaves behind (the caches it filled and emptied, the
      // servers' work on its end) weighs on the start after it, by several
      // milliseconds after a large program. Every measured start follows an
      // uncounted start of the same program, the first floor, so that it
      // weighs on all alike.
      StartOnce(d, server, programs[1], &warm);
      Figures f;
      if (!StartOnce(d, server, programs[which], &f)) {
        std::fprintf(stderr, "startup_bench: %s showed no window\n", programs[which].c_str());
        return 1;
      }
      all[which].push_back(f);
    }
  }
  xcb_disconnect(d.x);
  std::vector<std::string> names;
  std::vector<Figures> summaries;
  for (std::size_t which = 0; which < n; ++which) {
    names.push_back(ShortName(programs[which]));
    summaries.push_back(Summarise(all[which]));
  }
  const bool with_server = server != 0;
  std::printf("start-up over %d alternated runs each (medians%s):\n", runs,
              with_server ? "; the server's CPU a mean" : "");
  std::printf("  %-24s %10s %10s %10s %10s", "", "mapped ms", "drawn ms", "CPU ms", "peak MiB");
  if (with_server) std::printf(" %10s", "server CPU");
  std::printf("\n");
  auto print_row = [&](const std::string& label, const Figures& s, const char* format) {
    std::printf("  %-24s", label.c_str());
    for (double v : {s.ms_to_mapped, s.ms_to_drawn, s.cpu_ms, s.peak_mib}) std::printf(format, v);
    if (with_server) std::printf(format, s.server_cpu_ms);
    std::printf("\n");
  };
  for (std::size_t which = 0; which < n; ++which) {
    print_row(names[which], summaries[which], " %10.1f");
  }
  for (std::size_t floor = 1; floor < floors_end; ++floor) {
    const Figures& a = summaries[0];
    const Figures& b = summaries[floor];
    const Figures ratio{a.ms_to_mapped / b.ms_to_mapped, a.ms_to_drawn / b.ms_to_drawn,
                        a.cpu_ms / b.cpu_ms, a.peak_mib / b.peak_mib,
                        a.server_cpu_ms / b.server_cpu_ms};
    print_row("ratio to " + names[floor], ratio, " %10.2f");
  }
  if (json_path.empty()) return 0;
  std::ofstream json(json_path);
  WriteJson(json, names, summaries, with_server);
  json.close();
  return json ? 0 : 1;
}
