/*
 * Relays bytes between clients of a Unix socket and an upstream Unix socket in one poll loop, and
 * spoils the exchange as the chosen fault says. The constructor has the socket listening before it
 * starts the loop's thread, and the destructor joins that thread before it closes and removes
 * anything. Each accepted client becomes a Connection with its own copy of the fault, so a later
 * Set leaves it as it was. The test steers the running loop through atomics that are read on each
 * pass.
 */
#include "tests/support/fault_proxy.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <list>
#include <stdexcept>

namespace drawmate::testing {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLifetime = std::chrono::minutes(3);
// At one byte per interval, an answer of 200 bytes takes at least ten seconds to arrive.
constexpr auto kDripEvery = std::chrono::milliseconds(50);

// The path must fit sun_path with its ending zero: snprintf cuts a longer one short.
sockaddr_un Address(const std::string& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
  return addr;
}

int ConnectTo(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_un addr = Address(path);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a peer that has hung up
// into an error return, where SIGPIPE would end the whole test process.
void SendAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t sent = send(fd, data, size, MSG_NOSIGNAL);
    if (sent <= 0) return;
    data += sent;
    size -= static_cast<std::size_t>(sent);
  }
}

// What a server that has lost its way might say instead of an answer.
constexpr char kGarbage[] = "\x7f\x45garbage \x01\x02 \xff\xfe not HTTP at all\r\n\r\n";
constexpr char kServerError[] =
    "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
// A well-formed HTTP answer whose body cannot be read as IPP.
constexpr char kNotIpp[] =
    "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: 26\r\n\r\n"
    "this is not an IPP message";

// Owns both descriptors but has no destructor, so it can be copied into the list; Close must run
// before an entry is erased.
struct Connection {
  int client = -1;
  int server = -1;
  FaultProxy::Fault fault = FaultProxy::Fault::kNone;
  std::size_t uploaded = 0;
  bool stalled = false;  // passes nothing more either way
  std::string dripping;  // answers still to trickle out
  Clock::time_point next_drip;
  // The upstream has ended or failed; answers still held are delivered before the connection is
  // dropped.
  bool server_done = false;
  bool answered = false;                                       // a canned answer has gone out
  std::deque<std::pair<Clock::time_point, std::string>> late;  // answers not yet due

  // These faults are answered by the proxy itself, so no upstream connection is opened for them.
  bool Canned() const {
    return fault == FaultProxy::Fault::kGarbageAnswer ||
           fault == FaultProxy::Fault::kHttpServerError ||
           fault == FaultProxy::Fault::kNotIppAnswer ||
           fault == FaultProxy::Fault::kNotIppAnswerHangUp;
  }

  bool UploadUnderway() const { return uploaded > FaultProxy::kUploadUnderway; }
  bool ReadsClient() const { return !stalled && fault != FaultProxy::Fault::kSilentBeforeRequest; }
  bool ReadsServer() const { return !stalled && !server_done && server >= 0; }
  bool Waiting() const { return !dripping.empty() || !late.empty(); }
  void Close(bool reset = false) {
    if (reset && client >= 0) {
      const linger abort{1, 0};
      setsockopt(client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    }
    if (client >= 0) close(client);
    if (server >= 0) close(server);
    // A dropped connection can be closed twice, by its fault and again at the end of the pass; -1
    // keeps the second call from closing a descriptor number since reused.
    client = server = -1;
  }
};

}  // namespace

FaultProxy::FaultProxy(std::string upstream_socket) : upstream_(std::move(upstream_socket)) {
  std::string folder = (std::filesystem::temp_directory_path() / "drawmate-proxy-XXXXXX").string();
  if (!mkdtemp(folder.data())) throw std::runtime_error("fault proxy: no temporary folder");
  folder_ = folder;
  socket_path_ = folder_ + "/proxy.sock";
  listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_un addr = Address(socket_path_);
  if (listener_ < 0 ||
      bind(listener_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
      listen(listener_, 16) != 0) {
    throw std::runtime_error("fault proxy: cannot listen on " + socket_path_);
  }
  thread_ = std::thread([this] { Serve(); });
}

FaultProxy::~FaultProxy() {
  // The loop notices the flag after its current pass, and the join waits for that, including an
  // on_restart still running.
  stop_.store(true);
  thread_.join();
  close(listener_);
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

void FaultProxy::Serve() {
  const auto give_up = Clock::now() + kLifetime;
  std::list<Connection> connections;
  char buffer[1024];
  while (!stop_.load() && Clock::now() < give_up) {
    // Slot 0 is the listener, then each connection takes two, client first, in list order.
    std::vector<pollfd> fds{{listener_, POLLIN, 0}};
    for (const Connection& c : connections) {
      fds.push_back({c.client, static_cast<short>(c.ReadsClient() ? POLLIN : 0), 0});
      fds.push_back({c.server, static_cast<short>(c.ReadsServer() ? POLLIN : 0), 0});
    }
    // The short timeout lets the loop see the flags and send answers that fall due while no socket
    // is active.
    poll(fds.data(), fds.size(), 10);
    if (drop_all_.exchange(false)) {
      for (Connection& c : connections) c.Close();
      connections.clear();
      // The polled slots no longer match the emptied list, so the pass ends here.
      continue;
    }

    if (fds[0].revents & POLLIN) {
      Connection c;
      c.client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      c.fault = fault_.load();
      if (c.fault == Fault::kHangUpAtOnce) {
        c.Close();
      } else {
        if (c.fault != Fault::kSilentBeforeRequest && !c.Canned()) c.server = ConnectTo(upstream_);
        if (c.client >= 0) connections.push_back(c);
      }
    }
    std::size_t i = 1;
    // The index moves on by two even after an erase, because the slots keep the order they were
    // polled in.
    for (auto it = connections.begin(); it != connections.end(); i += 2) {
      Connection& c = *it;
      // A client accepted in this pass was not polled: after two connections there are five slots,
      // and the third would start at slot 5, so it gets no events until the next pass.
      const short client_events = i < fds.size() ? fds[i].revents : short{0};
      const short server_events = i + 1 < fds.size() ? fds[i + 1].revents : short{0};
      bool drop = false;
      if (c.ReadsClient() && (client_events & (POLLIN | POLLHUP | POLLERR))) {
        std::size_t want = sizeof buffer;
        const bool cut = c.fault == Fault::kSilentMidUpload || c.fault == Fault::kResetMidUpload ||
                         c.fault == Fault::kRestartMidUpload;
        // Stops the read exactly one byte past the threshold: four full reads give 4096, the next
        // asks for 1, and 4097 triggers the fault. The inner min keeps the unsigned subtraction
        // from wrapping.
        if (cut) want = std::min(want, kUploadUnderway + 1 - std::min(c.uploaded, kUploadUnderway));
        const ssize_t got = recv(c.client, buffer, want, 0);
        if (got <= 0) {
          drop = true;
        } else if (c.Canned()) {
          // Once, as soon as the request begins, and nothing after it; the
          // rest of the request is read and dropped until the client hangs up.
          if (!c.answered) {
            if (c.fault == Fault::kNotIppAnswer || c.fault == Fault::kNotIppAnswerHangUp) {
              SendAll(c.client, kNotIpp, sizeof kNotIpp - 1);
            } else {
              const bool garbage = c.fault == Fault::kGarbageAnswer;
              SendAll(c.client, garbage ? kGarbage : kServerError,
                      garbage ? sizeof kGarbage - 1 : sizeof kServerError - 1);
            }
            // Only the sending side is shut: the client sees the answer end while its request can
            // still be read.
            if (c.fault != Fault::kNotIppAnswer) shutdown(c.client, SHUT_WR);
            c.answered = true;
          }
        } else {
          if (c.server >= 0) SendAll(c.server, buffer, static_cast<std::size_t>(got));
          c.uploaded += static_cast<std::size_t>(got);
          if (cut && c.UploadUnderway()) {
            if (c.fault == Fault::kSilentMidUpload) {
              c.stalled = true;
            } else if (c.fault == Fault::kResetMidUpload) {
              c.Close(true);
              drop = true;
            } else {
              c.Close(true);
              drop = true;
              // The loop serves nobody until this returns; new clients wait in the listen queue
              // and are accepted after the fault is cleared.
              if (on_restart) on_restart();
              fault_.store(Fault::kNone);
            }
          }
        }
      }
      if (!drop && c.ReadsServer() && (server_events & (POLLIN | POLLHUP | POLLERR))) {
        const ssize_t got = recv(c.server, buffer, sizeof buffer, 0);
        if (got <= 0) {
          c.server_done = true;
          drop = !c.Waiting();
        } else if (c.UploadUnderway() && c.fault == Fault::kSilentAfterUpload) {
          // withheld
        } else if (c.UploadUnderway() && c.fault == Fault::kDripAnswer) {
          if (c.dripping.empty()) c.next_drip = Clock::now() + kDripEvery;
          c.dripping.append(buffer, static_cast<std::size_t>(got));
        } else if (c.fault == Fault::kLateAnswer || c.fault == Fault::kSlowAnswer) {
          // The delay is the same for each piece on a connection, so the queue stays in order of
          // due time and checking its front is enough.
          const auto due = Clock::now() + (c.fault == Fault::kLateAnswer ? kLateBy : kSlowBy);
          c.late.emplace_back(due, std::string(buffer, static_cast<std::size_t>(got)));
        } else {
          SendAll(c.client, buffer, static_cast<std::size_t>(got));
        }
      }
      while (!drop && !c.late.empty() && Clock::now() >= c.late.front().first) {
        SendAll(c.client, c.late.front().second.data(), c.late.front().second.size());
        c.late.pop_front();
        drop = c.late.empty() && c.server_done;
      }
      if (!drop && !c.dripping.empty() && Clock::now() >= c.next_drip) {
        SendAll(c.client, c.dripping.data(), 1);
        c.dripping.erase(0, 1);
        c.next_drip = Clock::now() + kDripEvery;
        // The last byte held closes the connection only if the server has finished too.
        drop = !c.Waiting() && c.server_done;
      }
      if (drop) {
        c.Close();
        it = connections.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (Connection& c : connections) c.Close();
}

}  // namespace drawmate::testing
