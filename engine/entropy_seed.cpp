#include "engine/entropy_seed.h"

#include <sys/random.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <random>

namespace drawmate {

std::array<std::uint64_t, 4> EntropySeed() {
  std::array<std::uint64_t, 4> seed{};
  auto* bytes = reinterpret_cast<unsigned char*>(seed.data());
  std::size_t filled = 0;
  while (filled < sizeof seed) {
    const ssize_t got = getrandom(bytes + filled, sizeof seed - filled, 0);
    if (got > 0) {
      filled += static_cast<std::size_t>(got);
    } else if (got < 0 && errno != EINTR) {
      break;
    }
  }
  if (filled < sizeof seed) {
    std::random_device device;
    for (auto& word : seed) {
      word = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }
  }
  return seed;
}

}  // namespace drawmate
