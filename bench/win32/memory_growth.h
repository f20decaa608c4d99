// What a Windows program keeps as it repeats one task: its working set and the
// bytes in use on its heaps, sampled every 100 runs, and their growth per 100
// runs once the first 100 (first paints, caches, pools) are behind it. A
// program that keeps nothing per run grows by nothing; one that keeps a few
// bytes per control it makes shows them here long before a user notices.
//
//   MemoryGrowth growth("window, 20 games + Clear", 2000);
//   for (int run = 1; run <= 2000; ++run) { DoTheTask(); growth.After(run); }
//   growth.Report(json_path);   // prints the figures; writes them as JSON when given a path
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace drawmate::bench {

class MemoryGrowth {
 public:
  static constexpr int kSampleEvery = 100;
  static constexpr int kWarmUp = 100;  // runs before the first sample that counts

  // `runs`: how many the caller will make, for the room the samples need.
  MemoryGrowth(std::string name, int runs) : name_(std::move(name)) {
    // Kept in room reserved before the first run, the samples add nothing to
    // the heaps that they measure.
    samples_.reserve(static_cast<std::size_t>(runs / kSampleEvery + 1));
  }

  // Samples after every kSampleEvery-th run.
  void After(int run);
  // Prints the growth per 100 runs after the warm-up; with a path, also writes
  // it there in Google Benchmark's JSON form for bench/summarise.py. False when
  // the file could not be written.
  bool Report(const char* json_path) const;

 private:
  struct Sample {
    int run;
    double working_set_kib;
    double heap_bytes;    // in use, on every heap of the process
    double gdi_objects;   // 0 where the system does not count them (Wine)
    double user_objects;  // likewise
  };
  static Sample Take(int run);

  std::string name_;
  std::vector<Sample> samples_;
};

}  // namespace drawmate::bench
