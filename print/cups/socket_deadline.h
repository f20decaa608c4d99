// A hard stop for a print-system connection. The library's own timeout fires
// only after a quiet spell, so a server that trickles its answer a byte at a
// time would keep it waiting for ever. Once the deadline has passed, a timer
// shuts the connection's socket down, which ends whatever wait is in progress
// with an error. No thread, no event loop: a timer signal does it.
//
//   SocketDeadline stop(http, deadline);   // armed until it goes out of scope
//   cupsDoRequest(http, request, "/");     // returns by the deadline, answered or not
#pragma once

#include <cups/http.h>
#include <signal.h>
#include <sys/time.h>

#include <chrono>

namespace drawmate {

class SocketDeadline {
 public:
  SocketDeadline(http_t* http, std::chrono::steady_clock::time_point deadline);
  ~SocketDeadline();
  SocketDeadline(const SocketDeadline&) = delete;
  SocketDeadline& operator=(const SocketDeadline&) = delete;

 private:
  bool armed_ = false;
  struct sigaction previous_action_ = {};
  itimerval previous_timer_{};
};

}  // namespace drawmate
