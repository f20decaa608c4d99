// A moment as the calendar and the clock on the wall say it where the program
// runs, by the system's own time zone rules.
//
//   std::tm now = LocalTime(std::time(nullptr));
#pragma once

#include <ctime>

namespace drawmate {

std::tm LocalTime(std::time_t seconds);

}  // namespace drawmate
