// Test doubles at the edge of the engine: a random source that hands out a
// script of values and logs every call, and a clock that stands still.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/random_source.h"

namespace drawmate::testing {

class ScriptedSource final : public RandomSource {
 public:
  explicit ScriptedSource(std::vector<float> values) : values_(std::move(values)) {}

  void ReseedFromClock() override { calls_ += 'R'; }
  float NextValue() override {
    if (next_ >= values_.size()) throw std::out_of_range("script of random values ran out");
    calls_ += 'V';
    return values_[next_++];
  }

  std::size_t consumed() const { return next_; }
  // One letter per call in call order: 'R' for a reseed, 'V' for a value.
  const std::string& calls() const { return calls_; }

 private:
  std::vector<float> values_;
  std::size_t next_ = 0;
  std::string calls_;
};

class FrozenClock final : public Clock {
 public:
  explicit FrozenClock(std::uint64_t ns) : ns_(ns) {}
  std::uint64_t Nanoseconds() override { return ns_; }

 private:
  std::uint64_t ns_;
};

}  // namespace drawmate::testing
