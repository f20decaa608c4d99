/*
 * Fills four 64-bit words from the system generator, or builds each from two std::random_device
 * values when that fails.
 */
#include "engine/entropy_seed.h"

#include <random>

#include "engine/system_entropy.h"

namespace drawmate {

std::array<std::uint64_t, 4> EntropySeed() {
  std::array<std::uint64_t, 4> seed{};
  if (!FillFromSystemEntropy(reinterpret_cast<unsigned char*>(seed.data()), sizeof seed)) {
    std::random_device device;
    // Every word is overwritten, so nothing of a partial system fill remains.
    for (auto& word : seed) {
      word = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }
  }
  return seed;
}

}  // namespace drawmate
