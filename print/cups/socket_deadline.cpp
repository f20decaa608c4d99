#include "print/cups/socket_deadline.h"

#include <sys/socket.h>

#include <atomic>

namespace drawmate {

namespace {

// One print conversation at a time: the window waits for each print to end
// before it can start another.
std::atomic<http_t*> guarded{nullptr};
static_assert(std::atomic<http_t*>::is_always_lock_free);

// Reads the socket afresh each time: the library may have reconnected.
// httpGetFd only reads a field, and shutdown is safe in a signal handler.
void ShutTheSocket(int) {
  if (http_t* http = guarded.load()) {
    const int fd = httpGetFd(http);
    if (fd >= 0) shutdown(fd, SHUT_RDWR);
  }
}

timeval FromDuration(std::chrono::microseconds us) {
  return {static_cast<time_t>(us.count() / 1'000'000),
          static_cast<suseconds_t>(us.count() % 1'000'000)};
}

}  // namespace

SocketDeadline::SocketDeadline(http_t* http, std::chrono::steady_clock::time_point deadline) {
  if (!http) return;
  auto left = std::chrono::duration_cast<std::chrono::microseconds>(
      deadline - std::chrono::steady_clock::now());
  if (left.count() < 1000) left = std::chrono::microseconds(1000);
  struct sigaction action = {};
  action.sa_handler = ShutTheSocket;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  if (sigaction(SIGALRM, &action, &previous_action_) != 0) return;
  guarded.store(http);
  // Again every 100 ms after the deadline, in case it struck while the library
  // was between two sockets.
  const itimerval timer{FromDuration(std::chrono::milliseconds(100)), FromDuration(left)};
  setitimer(ITIMER_REAL, &timer, &previous_timer_);
  armed_ = true;
}

SocketDeadline::~SocketDeadline() {
  if (!armed_) return;
  setitimer(ITIMER_REAL, &previous_timer_, nullptr);
  guarded.store(nullptr);
  // A tick already on its way must not end the program, as the default action
  // would; so the handler, now harmless, stays unless someone else had one.
  if (previous_action_.sa_handler != SIG_DFL) sigaction(SIGALRM, &previous_action_, nullptr);
}

}  // namespace drawmate
