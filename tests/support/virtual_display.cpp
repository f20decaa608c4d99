/*
 * Forks an Xvfb process, reads from a pipe the display number it picks, and returns an object that
 * owns the process until the destructor stops and reaps it. Failures come back as a null pointer
 * with a reason in why_not. A number of 42 becomes the display name ":42".
 */
#include "tests/support/virtual_display.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace drawmate::testing {

std::unique_ptr<VirtualDisplay> VirtualDisplay::Start(int width, int height, std::string* why_not) {
  constexpr const char* kXvfb = "/usr/bin/Xvfb";
  if (access(kXvfb, X_OK) != 0) {
    *why_not = "Xvfb is not installed (scripts/install-deps installs xvfb)";
    return nullptr;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    *why_not = "no pipe";
    return nullptr;
  }
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    execl(kXvfb, kXvfb, "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
          "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  // The parent drops its write end so that the reads below meet end of file if the child exits
  // without writing a number.
  close(fds[1]);
  // Xvfb writes the number of the display it chose once it accepts clients.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  while (poll(&p, 1, 10000) > 0) {
    char c;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    *why_not = "Xvfb did not start";
    return nullptr;
  }
  return std::unique_ptr<VirtualDisplay>(new VirtualDisplay(pid, ":" + number));
}

VirtualDisplay::~VirtualDisplay() {
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

}  // namespace drawmate::testing
