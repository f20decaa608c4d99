/*
 * Converts through localtime_r, which fills a local struct, not shared storage.
 */
#include "print/local_time.h"

namespace drawmate {

std::tm LocalTime(std::time_t seconds) {
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

}  // namespace drawmate
