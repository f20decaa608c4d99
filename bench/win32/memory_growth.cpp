/*
 * Measures a process from inside itself and turns the samples into growth rates. After is called
 * once per run with the run's number and stores a snapshot at sampling intervals. Report then
 * works only on the stored samples: the first one past the warm-up is the baseline and the last
 * one the end point. Samples must arrive in run order, since both the search and the rates rely on
 * it.
 */
#include "bench/win32/memory_growth.h"

#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <algorithm>
#include <cstdio>

namespace drawmate::bench {

namespace {

double HeapBytesInUse() {
  HANDLE heaps[64];
  const DWORD count = std::min<DWORD>(GetProcessHeaps(64, heaps), 64);
  double bytes = 0;
  for (DWORD i = 0; i < count; ++i) {
    HeapLock(heaps[i]);
    PROCESS_HEAP_ENTRY entry{};
    // A zeroed entry starts the walk at the heap's first element, and each call advances it until
    // HeapWalk returns false.
    while (HeapWalk(heaps[i], &entry)) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += static_cast<double>(entry.cbData);
    }
    HeapUnlock(heaps[i]);
  }
  return bytes;
}

}  // namespace

MemoryGrowth::Sample MemoryGrowth::Take(int run) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  // Braced values are evaluated left to right, so the working set is read before the heap walk can
  // touch more pages.
  return {run, static_cast<double>(counters.WorkingSetSize) / 1024, HeapBytesInUse(),
          static_cast<double>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)),
          static_cast<double>(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS))};
}

void MemoryGrowth::After(int run) {
  if (run % kSampleEvery == 0) samples_.push_back(Take(run));
}

bool MemoryGrowth::Report(const char* json_path) const {
  const auto first = std::find_if(samples_.begin(), samples_.end(),
                                  [](const Sample& s) { return s.run >= kWarmUp; });
  // Two samples are needed for a rate; with one, the divisor below would be zero.
  if (first == samples_.end() || first + 1 == samples_.end()) {
    std::fprintf(stderr, "memory_growth: %s: too few samples after the warm-up\n", name_.c_str());
    return false;
  }
  const Sample& last = samples_.back();
  // Runs 100 to 2000 give 19.0, so 190 KiB more is reported as +10.0 per 100 runs.
  const double hundreds = (last.run - first->run) / 100.0;
  using Field = double Sample::*;
  auto per_100 = [&](Field field) { return (last.*field - (*first).*field) / hundreds; };
  // The largest and smallest step of the working set between two samples: a
  // steady leak steps alike every time, a one-off shows as one step.
  double least = 1e300, most = -1e300;
  // Samples of 1000, 1090 and 1180 KiB give 90 to 90; 1000, 1180 and 1180 give 0 to 180, though
  // both average 90.
  for (auto s = first + 1; s != samples_.end(); ++s) {
    const double step = (s->working_set_kib - (s - 1)->working_set_kib) * 100.0 / kSampleEvery;
    least = std::min(least, step);
    most = std::max(most, step);
  }
  const double working_set = per_100(&Sample::working_set_kib);
  const double heap = per_100(&Sample::heap_bytes);
  char objects[120] = "GDI and USER objects not counted here";
  if (last.gdi_objects > 0 || last.user_objects > 0) {
    std::snprintf(objects, sizeof objects, "GDI objects %+.1f, USER objects %+.1f",
                  per_100(&Sample::gdi_objects), per_100(&Sample::user_objects));
  }
  char label[400];
  std::snprintf(label, sizeof label,
                "working set %.0f to %.0f KiB from run %d to %d, %+.1f to %+.1f KiB per 100 "
                "runs between samples; heap in use %+.0f bytes per 100 runs; %s",
                first->working_set_kib, last.working_set_kib, first->run, last.run, least, most,
                heap, objects);
  std::printf("%-34s %+8.1f KiB per 100 runs after the first %d (%s)\n", name_.c_str(), working_set,
              kWarmUp, label);
  if (!json_path) return true;
  FILE* json = std::fopen(json_path, "w");
  if (!json) {
    std::fprintf(stderr, "memory_growth: cannot write %s\n", json_path);
    return false;
  }
  std::fprintf(
      json,
      "{\"benchmarks\": [\n  {\"run_name\": \"memory/%s\", \"aggregate_name\": \"growth\", "
      "\"real_time\": %.3f, \"time_unit\": \"KiB/100 runs\", "
      "\"heap_bytes_per_100\": %.1f, \"label\": \"%s\"}\n]}\n",
      name_.c_str(), working_set, heap, label);
  // Closing flushes buffered output, so a failed late write shows up here.
  return std::fclose(json) == 0;
}

}  // namespace drawmate::bench
