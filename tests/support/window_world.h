// What lies outside the window in a test: a clock that stands still, the
// program's own random source from a fixed seed, a printer that keeps what it
// is handed, and a screen of any size with an "end the program" that counts.
//
//   WindowWorld world;                            // a 1280 x 960 screen
//   FrmLottoHandlers form(toolkit, world.source, world.printer, world.platform);
//   world.printer.refusal = "The printer is stopped.";
#pragma once

#include "engine/lottery_random_source.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_printer.h"
#include "tests/support/scripted_source.h"

namespace drawmate::testing {

struct WindowWorld {
  explicit WindowWorld(TwipSize screen = {19200, 14400},
                       const Xoshiro256StarStar::State& seed = {11, 22, 33, 44})
      : source(clock, seed), platform(screen) {}

  FrozenClock clock{1'700'000'000'000'000'000u};
  LotteryRandomSource source;
  RecordingPrinter printer;
  FakePlatform platform;
};

}  // namespace drawmate::testing
