// The Windows print console (gdi_print_console.exe) under Wine, spoken to one
// line at a time from the Linux side, and the Wine session it runs in.
//
//   ::testing::AddGlobalTestEnvironment(new ConsoleWineSession);
//   PrintConsole console;                       // with the CUPS_SERVER of now
//   std::string reply = console.Ask("run 20");  // "wrote 1: ...|2: ..."
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <string>

namespace drawmate::testing {

// The run's Wine session (DRAWMATE_WINE_SESSION, or one of our own when the
// program runs outside ctest), seen through a session folder of our own whose
// environment names this process's print server: the run's session names
// none, and sharing ours through its env.d would show it to every other
// Windows test of the run. Same prefix, same wineserver.
class ConsoleWineSession final : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;

  // A session folder for a console started now, with the print server that
  // CUPS_SERVER names at this moment.
  static std::string WithOurPrintServer();

 private:
  static inline std::string overlay_;
  std::string own_session_;
};

class PrintConsole {
 public:
  // How long one reply may take: a guard against a hang, not a speed target.
  static constexpr std::chrono::seconds kReplyPatience{30};

  PrintConsole();
  ~PrintConsole();
  PrintConsole(const PrintConsole&) = delete;
  PrintConsole& operator=(const PrintConsole&) = delete;

  bool started() const { return pid_ > 0; }
  void Send(const std::string& line);
  // The next line it writes, or "(no reply)" when none comes in time.
  std::string Reply();
  std::string Ask(const std::string& line) {
    Send(line);
    return Reply();
  }

 private:
  pid_t pid_ = -1;
  int to_ = -1, from_ = -1;
  std::string pending_;
};

}  // namespace drawmate::testing
