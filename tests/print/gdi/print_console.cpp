/*
 * Runs the print console as a child process under Wine and trades text lines with it over two
 * pipes. SetUp makes a temporary folder and, if the environment names no Wine session, starts one
 * inside it. Each PrintConsole then has WithOurPrintServer write an env file into that folder and
 * passes the folder to its child as DRAWMATE_WINE_SESSION. The static overlay_ links the two
 * classes, so SetUp has to run before the first console is built, with CUPS_SERVER set by then.
 */
#include "tests/print/gdi/print_console.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "tests/support/merged_environment.h"
#include "tests/support/run_process.h"

extern char** environ;

namespace drawmate::testing {

void ConsoleWineSession::SetUp() {
  signal(SIGPIPE, SIG_IGN);  // a console that died is a failed reply, not the end of us
  std::string folder =
      (std::filesystem::temp_directory_path() / "drawmate-gdi-printing-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs the string's own writable buffer.
  overlay_ = mkdtemp(folder.data());
  if (!std::getenv("DRAWMATE_WINE_SESSION")) {
    own_session_ = overlay_ + "/run-session";
    RunProcess({DRAWMATE_WINE_SESSION_SCRIPT, "start", own_session_});
    // Set for this whole process, because WithOurPrintServer reads it back. own_session_ stays
    // empty when a session was given, and TearDown then leaves that session running.
    setenv("DRAWMATE_WINE_SESSION", own_session_.c_str(), 1);
  }
}

void ConsoleWineSession::TearDown() {
  // Stop before delete: the session's folder lies inside overlay_.
  if (!own_session_.empty()) RunProcess({DRAWMATE_WINE_SESSION_SCRIPT, "stop", own_session_});
  std::filesystem::remove_all(overlay_);
}

std::string ConsoleWineSession::WithOurPrintServer() {
  const std::filesystem::path session = std::getenv("DRAWMATE_WINE_SESSION");
  std::ifstream shared(session / "env");
  std::ofstream env(std::filesystem::path(overlay_) / "env");
  env << shared.rdbuf() << "\nexport CUPS_SERVER='" << std::getenv("CUPS_SERVER") << "'\n";
  return overlay_;
}

PrintConsole::PrintConsole() {
  std::vector<std::string> inherited;
  for (char** e = environ; *e; ++e) inherited.emplace_back(*e);
  // env_strings has to live until posix_spawn returns, since env holds only pointers into its
  // strings.
  std::vector<std::string> env_strings = MergedEnvironment(
      inherited, {"DRAWMATE_WINE_SESSION=" + ConsoleWineSession::WithOurPrintServer()});
  std::vector<char*> env;
  for (std::string& e : env_strings) env.push_back(e.data());
  env.push_back(nullptr);

  int in[2], out[2];
  // Close-on-exec keeps the parent's pipe ends out of the child; the copies that dup2 makes on 0
  // and 1 stay open. A child holding the write end of its own input would never see it close. On
  // failure pid_ stays -1 and started() is false.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  const char* argv[] = {DRAWMATE_WINE_RUN, DRAWMATE_GDI_PRINT_CONSOLE, nullptr};
  // Its own process group, so that ending it ends Wine's loader with it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  if (posix_spawn(&pid_, argv[0], &actions, &attributes, const_cast<char**>(argv), env.data()) != 0)
    pid_ = -1;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // The child has its own copies. While out[1] stayed open here, a dead console would never read
  // as end of file, and Reply would wait out its full time.
  close(in[0]);
  close(out[1]);
  to_ = in[1];
  from_ = out[0];
}

PrintConsole::~PrintConsole() {
  if (pid_ > 0) {
    Send("quit");
    close(to_);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > give_up) {
        // The negative pid signals the whole group, whose id is the child's pid because the spawn
        // attributes leave the group at its default of 0.
        kill(-pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  close(from_);
}

void PrintConsole::Send(const std::string& line) {
  const std::string text = line + "\n";
  // A failed write is not reported here; it shows as "(no reply)" once the lines already received
  // are used up.
  if (write(to_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return;
}

std::string PrintConsole::Reply() {
  // One deadline covers the whole line, so output that trickles in can't extend it.
  const auto give_up = std::chrono::steady_clock::now() + kReplyPatience;
  for (;;) {
    const auto end = pending_.find('\n');
    if (end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      // One read may bring more than a line: from "a\r\nb" this returns "a" and keeps "b" for the
      // next call.
      pending_.erase(0, end + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        give_up - std::chrono::steady_clock::now());
    pollfd fd{from_, POLLIN, 0};
    // The check on left comes first because poll takes a negative timeout as "wait forever".
    if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0) return "(no reply)";
    char buffer[4096];
    const ssize_t n = read(from_, buffer, sizeof buffer);
    if (n <= 0) return "(no reply)";
    pending_.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace drawmate::testing
