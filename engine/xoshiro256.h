// xoshiro256**, written from its published description (Blackman and Vigna,
// "Scrambled linear pseudorandom number generators", 2018), plus an absorb
// step that folds outside input into the state.
//
//   Xoshiro256StarStar generator(EntropySeed());
//   std::uint64_t word = generator.Next();
//   generator.Absorb(clock_reading);
//
// Why this generator: a 256-bit state with period 2^256 - 1, output that passes
// the published statistical batteries, and a cheap step with no memory beyond
// its four words. It is not a cryptographic generator: the unpredictability of
// our draws rests on the 256-bit seed from the operating system and on every
// game's reseed, not on the output function.
#pragma once

#include <array>
#include <cstdint>

namespace drawmate {

class Xoshiro256StarStar {
 public:
  using State = std::array<std::uint64_t, 4>;

  explicit Xoshiro256StarStar(const State& seed) : s_(seed) { AvoidZeroState(); }

  std::uint64_t Next() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
  }

  // Folds `input` into the state without discarding it, with the least work
  // that keeps each game apart. The input, times an odd constant (a bijection
  // that carries each bit into every bit above it: the low bits, which a clock
  // reading changes, reach the top bits that values are made from), goes by
  // one exclusive or into the word that the next output is made from. So the
  // very next value and, through the state, every value after depend on the
  // input. Each absorb also adds that constant to another word, a counter of
  // absorbs, so that absorbs of one input with nothing drawn between them
  // still give a new state each time. The two steps are independent, so the
  // CPU overlaps them.
  void Absorb(std::uint64_t input) {
    s_[0] += kGolden;
    s_[1] ^= input * kGolden;
    AvoidZeroState();
  }

  const State& state() const { return s_; }

 private:
  static constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15u;

  static constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  // The all-zero state is the generator's one fixed point.
  static constexpr bool IsAllZero(const State& s) { return (s[0] | s[1] | s[2] | s[3]) == 0; }
  void AvoidZeroState() {
    if (IsAllZero(s_)) s_[0] = kGolden;
  }

  State s_;
};

}  // namespace drawmate
