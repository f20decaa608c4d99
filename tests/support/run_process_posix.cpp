/*
 * Starts a child with posix_spawn, collects its output through pipes and returns it with the exit
 * status. The three public functions take the same path: Spawn, then Drain, then Wait. They differ
 * in how much standard output is kept and whether it goes to a file. Draining has to come before
 * waiting, because a child blocked on a full pipe would never exit.
 */
#include "tests/support/run_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "tests/support/merged_environment.h"

extern char** environ;

namespace drawmate::testing {

namespace {

struct Spawned {
  pid_t pid;
  int out_fd;
  int err_fd;
};

// With `out_path`, standard output goes to that file and out_fd is -1.
Spawned Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extra_env,
              const char* out_path = nullptr) {
  int out[2] = {-1, -1}, err[2];
  // Close-on-exec keeps the pipe ends themselves out of the child; the copies made by adddup2 as 1
  // and 2 stay open there.
  if ((!out_path && pipe2(out, O_CLOEXEC) != 0) || pipe2(err, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (out_path) {
    posix_spawn_file_actions_addopen(&actions, 1, out_path, O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  }
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  // The child reads end-of-file at once instead of waiting on the test's terminal.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);

  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<std::string> inherited;
  for (char** e = environ; *e; ++e) inherited.emplace_back(*e);
  std::vector<std::string> env_strings = MergedEnvironment(inherited, extra_env);
  std::vector<char*> env;
  env.reserve(env_strings.size() + 1);
  // The pointers refer into env_strings, which therefore must stay unchanged until the spawn.
  for (auto& e : env_strings) env.push_back(e.data());
  env.push_back(nullptr);

  pid_t pid = 0;
  const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held a write end, Drain would never see end-of-file.
  if (!out_path) close(out[1]);
  close(err[1]);
  if (rc != 0) {
    if (!out_path) close(out[0]);
    close(err[0]);
    throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(rc));
  }
  return {pid, out[0], err[0]};
}

// Retries when a signal interrupts the wait. A child killed by a signal gives -1.
int Wait(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Drains both pipes until each is closed or `out` holds `limit` bytes.
void Drain(Spawned& p, ProcessResult& result, std::size_t limit) {
  pollfd fds[2] = {{p.out_fd, POLLIN, 0}, {p.err_fd, POLLIN, 0}};
  char buffer[65536];
  while (fds[0].fd >= 0 || fds[1].fd >= 0) {
    // poll ignores negative descriptors and reports no events for them, so a closed pipe, or the
    // absent out_fd, drops out.
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      std::string& sink = i == 0 ? result.out : result.err;
      std::size_t want = sizeof buffer;
      // Never reads past the limit: with a limit of 100 and 60 bytes held, it asks for 40.
      if (i == 0 && limit - result.out.size() < want) want = limit - result.out.size();
      const ssize_t got = read(fds[i].fd, buffer, want);
      if (got <= 0) {
        close(fds[i].fd);
        fds[i].fd = -1;
        continue;
      }
      sink.append(buffer, static_cast<std::size_t>(got));
      if (i == 0 && result.out.size() >= limit) {
        // Closing early lets a child that goes on writing meet a broken pipe; standard error is
        // still drained to its end.
        close(fds[0].fd);
        fds[0].fd = -1;
      }
    }
  }
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv,
                         const std::vector<std::string>& extra_env) {
  Spawned p = Spawn(argv, extra_env);
  ProcessResult result;
  Drain(p, result, static_cast<std::size_t>(-1));
  result.exit_status = Wait(p.pid);
  return result;
}

ProcessResult ReadThenClose(const std::vector<std::string>& argv, std::size_t bytes) {
  Spawned p = Spawn(argv, {});
  ProcessResult result;
  Drain(p, result, bytes);
  result.exit_status = Wait(p.pid);
  return result;
}

ProcessResult WriteOutputTo(const std::vector<std::string>& argv, const std::string& path) {
  Spawned p = Spawn(argv, {}, path.c_str());
  ProcessResult result;
  Drain(p, result, static_cast<std::size_t>(-1));
  result.exit_status = Wait(p.pid);
  return result;
}

}  // namespace drawmate::testing
