/*
 * Starts a child program with pipes on its standard input and output, and exchanges whole lines
 * with it. Bytes read beyond a line's end wait in a buffer for the next Receive.
 */
#include "tests/ui/web/line_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace drawmate::testing {

LineProcess::LineProcess(const std::vector<std::string>& argv) {
  int in[2];
  int out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipe");
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // These pointers lead into the strings of argv, which must stay alive until execv; execv also
  // needs the null pointer at the end.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("no fork");
  if (pid_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    close(in[0]);
    // If the child kept this write end, it would never see the end of its own input.
    close(in[1]);
    close(out[0]);
    close(out[1]);
    execv(args[0], args.data());
    // Reached only when execv fails; _exit leaves without running the test program's exit handlers
    // in the copy.
    _exit(127);
  }
  close(in[0]);
  // With this end open here, a read after the child's end would wait forever.
  close(out[1]);
  to_ = in[1];
  from_ = out[0];
  // A test that fails writes to a bridge that may have gone; it must not die of it.
  std::signal(SIGPIPE, SIG_IGN);
}

LineProcess::~LineProcess() {
  // Closed before the wait, so that a child reading its input sees it end and can finish.
  close(to_);
  close(from_);
  int status = 0;
  waitpid(pid_, &status, 0);
}

void LineProcess::Send(const std::string& line) {
  const std::string whole = line + "\n";
  for (std::size_t sent = 0; sent < whole.size();) {
    // A pipe may take only part of the line, so the rest is sent in further rounds. On failure
    // Send just returns; the caller learns of it from Receive.
    const ssize_t n = write(to_, whole.data() + sent, whole.size() - sent);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

// Looks in the buffer before reading, as one read may bring several lines or part of one. At the
// end of the output, a remainder without a line end is not returned.
std::optional<std::string> LineProcess::Receive() {
  for (;;) {
    const std::size_t end = buffered_.find('\n');
    if (end != std::string::npos) {
      std::string line = buffered_.substr(0, end);
      buffered_.erase(0, end + 1);
      return line;
    }
    char chunk[4096];
    const ssize_t n = read(from_, chunk, sizeof chunk);
    if (n <= 0) return std::nullopt;
    buffered_.append(chunk, static_cast<std::size_t>(n));
  }
}

}  // namespace drawmate::testing
