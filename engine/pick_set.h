// The numbers of one game, in the order they were drawn. Never sorted.
//
//   PickSet set = DrawPickSet(GameKind::Pick3, source);
//   for (std::int16_t n : set.numbers) { ... }
//   set.numbers.size();  // 3
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <span>

#include "engine/game_rules.h"

namespace drawmate {

// A sequence of at most kMaxPickCount numbers held in place: drawing a game
// allocates nothing, which keeps a draw close to the cost of its random values.
class PickNumbers {
 public:
  PickNumbers() = default;
  PickNumbers(std::initializer_list<std::int16_t> values) {
    for (std::int16_t v : values) push_back(v);
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::int16_t operator[](std::size_t i) const { return values_[i]; }
  const std::int16_t* begin() const { return values_.data(); }
  const std::int16_t* end() const { return values_.data() + size_; }
  std::span<const std::int16_t> view() const { return {values_.data(), size_}; }

  // One number past kMaxPickCount would be written outside the array: the
  // program stops instead, in every build.
  void push_back(std::int16_t value) {
    if (size_ >= values_.size()) std::abort();
    values_[size_++] = value;
  }

  // Writes `value` at `position` and drops whatever stood after it, so that
  // the numbers are then the first position + 1. For a draw, which counts its
  // positions itself and so never reads the size back.
  void PlaceAt(std::size_t position, std::int16_t value) {
    if (position >= values_.size()) std::abort();
    values_[position] = value;
    size_ = position + 1;
  }

  friend bool operator==(const PickNumbers& a, const PickNumbers& b) {
    const auto a_numbers = a.view();
    const auto b_numbers = b.view();
    return std::equal(a_numbers.begin(), a_numbers.end(), b_numbers.begin(), b_numbers.end());
  }

 private:
  std::array<std::int16_t, kMaxPickCount> values_{};
  std::size_t size_ = 0;
};

struct PickSet {
  PickNumbers numbers;

  friend bool operator==(const PickSet&, const PickSet&) = default;
};

}  // namespace drawmate
