// xoshiro256**, written from its published description (Blackman and Vigna,
// "Scrambled linear pseudorandom number generators", 2018), plus a keyed
// absorb step that folds outside input into the state.
//
//   Xoshiro256StarStar generator(EntropySeed());
//   std::uint64_t word = generator.Next();
//   generator.Absorb(clock_reading);
//
// Why this generator: a 256-bit state with period 2^256 - 1, output that passes
// the TestU01 BigCrush and PractRand batteries, equidistribution in up to four
// dimensions, and about a nanosecond per 64-bit word without any memory beyond
// its four words. The Mersenne Twister is slower, carries 2.5 KB of state and
// fails linear-complexity tests; PCG64 needs 128-bit multiplication for no gain
// in quality here. It is not a cryptographic generator: the unpredictability of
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

  // Folds `input` into the state without discarding it: every word becomes a
  // strong mix of itself and the input (each input bit reaches every bit of
  // every word). For a fixed input the step is a
  // bijection of the state, so two different states never meet; a counter of
  // absorbs goes into the input as well, so the same input absorbed twice in a
  // row (two reseeds within one clock tick) still gives two new states. The four
  // words mix independently, so the CPU overlaps them.
  void Absorb(std::uint64_t input) {
    absorbed_offset_ += kGolden;
    const std::uint64_t key = input + absorbed_offset_;
    State mixed_in;
    for (std::size_t i = 0; i < s_.size(); ++i) mixed_in[i] = s_[i] ^ (key + i * kGolden);
    // Mix64 is a bijection with Mix64(0) = 0, so the new state is all zero
    // exactly when these four words are: known before the mixing ends.
    const bool zero_state = IsAllZero(mixed_in);
    for (std::size_t i = 0; i < s_.size(); ++i) s_[i] = Mix64(mixed_in[i]);
    if (zero_state) s_[0] = kGolden;
  }

  const State& state() const { return s_; }

  // The finaliser of SplitMix64 (Steele, Lea and Flood, 2014): a bijection of
  // 64-bit words in which every input bit affects every output bit.
  static constexpr std::uint64_t Mix64(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
  }

 private:
  static constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15u;

  static constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  // The all-zero state is the generator's one fixed point.
  static constexpr bool IsAllZero(const State& s) { return (s[0] | s[1] | s[2] | s[3]) == 0; }
  void AvoidZeroState() {
    if (IsAllZero(s_)) s_[0] = kGolden;
  }

  State s_;
  // The number of absorbs so far times kGolden (mod 2^64), kept as that product.
  std::uint64_t absorbed_offset_ = 0;
};

}  // namespace drawmate
