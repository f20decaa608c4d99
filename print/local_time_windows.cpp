#include "print/local_time.h"

namespace drawmate {

std::tm LocalTime(std::time_t seconds) {
  std::tm local{};
  localtime_s(&local, &seconds);  // localtime_r's work, its arguments the other way round
  return local;
}

}  // namespace drawmate
