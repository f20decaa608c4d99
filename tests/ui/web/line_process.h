// A program the test talks to a line at a time: a request on its standard
// input, its answer a line on its standard output. Its standard error is the
// test's own, so that what it says there shows in the test's log.
//
//   LineProcess bridge({"/usr/bin/python3", "page_bridge.py", site, "index.html"});
//   bridge.Send("click\tcmdDoQuickPick");
//   std::optional<std::string> answer = bridge.Receive();
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace drawmate::testing {

class LineProcess {
 public:
  explicit LineProcess(const std::vector<std::string>& argv);
  ~LineProcess();  // closes its input and waits for it to end
  LineProcess(const LineProcess&) = delete;
  LineProcess& operator=(const LineProcess&) = delete;

  void Send(const std::string& line);
  // The next line it writes, without its line end; nothing once it has ended.
  std::optional<std::string> Receive();

 private:
  pid_t pid_ = -1;
  int to_ = -1;
  int from_ = -1;
  std::string buffered_;
};

}  // namespace drawmate::testing
