// The stops that guard the engine's invariants, under node: a WebAssembly
// program cannot start a child to watch it die, so each stop is a run of this
// program of its own, which must end at the broken invariant (CMakeLists.txt
// checks how it ended).
//
//   stops_test narrow_too_large    # must stop
//   stops_test fits                # must go on, to show the others could
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "base/narrow.h"
#include "engine/pick_set.h"

namespace {

using drawmate::Narrow;

const std::map<std::string, std::function<long long()>>& Steps() {
  static const std::map<std::string, std::function<long long()>> steps = {
      {"fits", [] { return static_cast<long long>(Narrow<std::int16_t>(32767)); }},
      {"narrow_too_large", [] { return static_cast<long long>(Narrow<std::int16_t>(32768)); }},
      {"narrow_from_size_max",
       [] {
         return static_cast<long long>(
             Narrow<std::int16_t>(std::numeric_limits<std::size_t>::max()));
       }},
      {"narrow_negative_to_size", [] { return static_cast<long long>(Narrow<std::size_t>(-1)); }},
      {"one_number_too_many",
       [] {
         drawmate::PickNumbers numbers;
         for (std::int16_t n = 1; n <= drawmate::kMaxPickCount; ++n) numbers.push_back(n);
         numbers.push_back(7);
         return static_cast<long long>(numbers.size());
       }},
  };
  return steps;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || !Steps().contains(argv[1])) {
    std::fprintf(stderr, "usage: stops_test STEP\n");
    return 2;
  }
  const long long result = Steps().at(argv[1])();
  std::printf("went on past the step, with %lld\n", result);
  return 0;
}
