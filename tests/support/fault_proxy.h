// A proxy in front of the private print server that misbehaves on purpose, at
// the point of a print conversation that a test names. It listens on a socket
// in a temporary folder (this user only), serves from a thread of its own and
// stops by itself after a few minutes if a test forgets it.
//
//   FaultProxy proxy(cups->folder() + "/cups.sock");
//   proxy.Set(FaultProxy::Fault::kSilentMidUpload);
//   cupsSetServer(proxy.socket_path().c_str());   // then print through it
//   proxy.Set(FaultProxy::Fault::kNone);           // mended: new connections pass
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace drawmate::testing {

class FaultProxy {
 public:
  enum class Fault {
    kNone,                 // passes everything
    kSilentBeforeRequest,  // accepts, then reads and answers nothing
    kSilentMidUpload,      // passes the start of the upload, then nothing either way
    kSilentAfterUpload,    // passes the whole upload, withholds every answer to it
    kDripAnswer,           // passes the upload, answers it one byte at a time
    kResetMidUpload,       // resets the connection partway through the upload
    kRestartMidUpload,     // restarts the server (see on_restart) partway through the upload
    kGarbageAnswer,        // answers the first request with bytes that are no HTTP at all
    kHttpServerError,      // answers the first request with HTTP 500
    kNotIppAnswer,         // answers the first request "200 OK" as IPP, with a body that is
                           // not IPP, and keeps the connection open
    kNotIppAnswerHangUp,   // the same answer, then closes its side of the connection
    kHangUpAtOnce,         // closes each connection as soon as it is made
    kLateAnswer,           // passes everything, each answer kLateBy after the server gave it
    kSlowAnswer,           // passes everything, each answer kSlowBy after the server gave it
  };
  // Requests before the document are far smaller than this and the document is
  // larger: a connection that has passed this much is carrying the upload.
  static constexpr std::size_t kUploadUnderway = 4096;
  // Later than any patience of the program's: a print through kLateAnswer waits
  // to its deadline.
  static constexpr std::chrono::seconds kLateBy{10};
  // Slow, but within the program's patience: a print through kSlowAnswer takes
  // a few seconds and succeeds.
  static constexpr std::chrono::milliseconds kSlowBy{300};

  explicit FaultProxy(std::string upstream_socket);
  ~FaultProxy();
  FaultProxy(const FaultProxy&) = delete;
  FaultProxy& operator=(const FaultProxy&) = delete;

  // Applies to connections accepted from now on.
  void Set(Fault fault) { fault_.store(fault); }
  // Closes every connection it holds, as a server that went away would.
  void DropConnections() { drop_all_.store(true); }
  // Run on the proxy's thread for kRestartMidUpload, after it has dropped the
  // connection; after it the proxy passes everything.
  std::function<void()> on_restart;

  const std::string& socket_path() const { return socket_path_; }

 private:
  void Serve();

  std::string upstream_;
  std::string folder_;
  std::string socket_path_;
  int listener_ = -1;
  std::atomic<Fault> fault_{Fault::kNone};
  std::atomic<bool> stop_{false};
  std::atomic<bool> drop_all_{false};
  std::thread thread_;
};

}  // namespace drawmate::testing
