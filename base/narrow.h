// A narrowing conversion between whole-number types that must keep the value.
// The compiler warns about an implicit narrowing, but a written cast silences
// it, wrong value or not; Narrow stops the program rather than pass a wrong
// number on.
//
//   const std::int16_t games = Narrow<std::int16_t>(scroll_bar.value());  // 1 to 20
#pragma once

#include <concepts>
#include <cstdlib>
#include <utility>

namespace drawmate {

template <std::integral To, std::integral From>
constexpr To Narrow(From value) {
  if (!std::in_range<To>(value)) std::abort();
  return static_cast<To>(value);
}

}  // namespace drawmate
