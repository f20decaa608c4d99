/*
 * Draws games one by one, adds each valid game to count tables and running sums, and at the end
 * turns those into named p-values. Numbers are held as offsets from the lowest number of the game,
 * which lets them index the tables directly. Only the previous game's offsets are kept, so memory
 * depends on the game rule and not on how many games are drawn.
 */
#include "tests/support/draw_battery.h"

#include <algorithm>
#include <cmath>

#include "engine/draw_pick_set.h"
#include "tests/support/statistics.h"

namespace drawmate::testing {

namespace {

// All cells share one expected count, which must not be zero. Counts 8 and 12 with 10 expected
// give 4/10 + 4/10 = 0.8.
double PearsonStatistic(const std::vector<std::uint64_t>& counts, double expected) {
  double x = 0;
  for (std::uint64_t c : counts) {
    const double d = static_cast<double>(c) - expected;
    x += d * d / expected;
  }
  return x;
}

// Keeps only totals and the last side seen. previous starts at -1, which equals neither side, so
// the first value opens a run: high, high, low, high gives 3 high, 1 low and 3 runs.
struct RunsCounter {
  std::uint64_t high = 0, low = 0, runs = 0;
  int previous = -1;

  void Add(bool is_high) {
    (is_high ? high : low)++;
    if (static_cast<int>(is_high) != previous) ++runs;
    previous = is_high;
  }

  // Uses the normal approximation to the number of runs, and needs values on both sides, since
  // otherwise the variance is 0. With 50 high and 50 low the mean is 51 and the variance about
  // 24.7, so 41 runs lie about 2 deviations below it.
  double PValue() const {
    const auto n1 = static_cast<double>(high), n2 = static_cast<double>(low), n = n1 + n2;
    const double mean = 2 * n1 * n2 / n + 1;
    const double variance = (mean - 1) * (mean - 2) / (n - 1);
    return NormalTwoSidedTail((static_cast<double>(runs) - mean) / std::sqrt(variance));
  }
};

struct SerialCorrelation {
  double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  std::uint64_t n = 0;

  void Add(double x, double y) {
    sx += x, sy += y, sxx += x * x, syy += y * y, sxy += x * y;
    ++n;
  }

  // The factors of 1/n cancel between covariance and variances, so plain sums suffice. For
  // independent values r times the root of n is near standard normal: r = 0.02 over 10000 pairs
  // gives 2.
  double PValue() const {
    const auto count = static_cast<double>(n);
    const double cov = sxy - sx * sy / count;
    const double r = cov / std::sqrt((sxx - sx * sx / count) * (syy - sy * sy / count));
    return NormalTwoSidedTail(r * std::sqrt(count));
  }
};

}  // namespace

// Needs at least one result, which RunDrawBattery provides. The reference points into this report
// and lives no longer than it.
const BatteryResult& BatteryReport::Weakest() const {
  return *std::min_element(results.begin(), results.end(),
                           [](const auto& a, const auto& b) { return a.p_value < b.p_value; });
}

BatteryReport RunDrawBattery(GameKind kind, RandomSource& source, std::uint64_t games) {
  const GameRule& rule = RuleOf(kind);
  const auto count = static_cast<std::size_t>(rule.count);
  const auto span = static_cast<std::size_t>(rule.span());
  // Rounds down: a span of 49 gives 24 low offsets and 25 high ones. The runs test uses the actual
  // counts, so the halves need not be equal.
  const std::size_t middle = span / 2;

  std::vector<std::uint64_t> overall(span, 0);
  std::vector<std::vector<std::uint64_t>> by_position(count, std::vector<std::uint64_t>(span, 0));
  // One table for each pair j < k, at j * count + k; the other slots stay zero and are not read.
  std::vector<std::vector<std::uint64_t>> pairs(count * count,
                                                std::vector<std::uint64_t>(span * span, 0));
  std::vector<RunsCounter> runs(count);
  std::vector<SerialCorrelation> serial(count);
  std::vector<std::size_t> previous(count, 0);

  BatteryReport report;
  for (std::uint64_t g = 0; g < games; ++g) {
    const PickSet set = DrawPickSet(kind, source);
    std::size_t v[kMaxPickCount];
    bool valid = set.numbers.size() == count;
    for (std::size_t k = 0; valid && k < count; ++k) {
      const int n = set.numbers[k];
      valid = n >= rule.lowest && n <= rule.highest;
      // A number below the range wraps to a huge offset here, but valid is already false, so it
      // never becomes an index.
      v[k] = static_cast<std::size_t>(n - rule.lowest);
      for (std::size_t j = 0; valid && rule.distinct && j < k; ++j) valid = v[j] != v[k];
    }
    if (!valid) {
      ++report.invalid_games;
      continue;
    }
    for (std::size_t k = 0; k < count; ++k) {
      ++overall[v[k]];
      ++by_position[k][v[k]];
      runs[k].Add(v[k] >= middle);
      // Must come before previous is overwritten. The first game has no predecessor, so 1000 valid
      // games give 999 pairs.
      if (g > 0) serial[k].Add(static_cast<double>(previous[k]), static_cast<double>(v[k]));
      previous[k] = v[k];
      for (std::size_t j = 0; j < k; ++j) ++pairs[j * count + k][v[j] * span + v[k]];
    }
  }

  const double n = static_cast<double>(games - report.invalid_games);
  const double s = static_cast<double>(span), c = static_cast<double>(count);
  auto add = [&report](std::string name, double p) {
    report.results.push_back({std::move(name), p});
  };

  // The numbers of a distinct game are a uniform subset, not independent draws:
  // their Pearson statistic is (s - c) / (s - 1) times a chi-square with s - 1
  // degrees of freedom, so it is scaled back before the tail is read.
  const double overall_scale = rule.distinct ? (s - 1) / (s - c) : 1.0;
  // Each game adds c numbers over s cells. For 49000 games of six distinct numbers from 49, each
  // cell expects 6000 and the scale is 48/43, about 1.116.
  add("frequency", ChiSquareUpperTail(overall_scale * PearsonStatistic(overall, n * c / s), s - 1));
  for (std::size_t k = 0; k < count; ++k) {
    const std::string at = " at position " + std::to_string(k + 1);
    add("frequency" + at, ChiSquareUpperTail(PearsonStatistic(by_position[k], n / s), s - 1));
    add("runs" + at, runs[k].PValue());
    add("serial correlation" + at, serial[k].PValue());
    for (std::size_t j = 0; j < k; ++j) {
      // A distinct game never pairs a number with itself: those cells are left out.
      std::vector<std::uint64_t> cells;
      const auto& table = pairs[j * count + k];
      for (std::size_t a = 0; a < span; ++a) {
        for (std::size_t b = 0; b < span; ++b) {
          if (!rule.distinct || a != b) cells.push_back(table[a * span + b]);
        }
      }
      // Leaving out the diagonal changes both the expected count and the degrees of freedom: a
      // distinct game over 49 numbers has 49 * 48 = 2352 cells and 2351 degrees.
      const double cells_n = static_cast<double>(cells.size());
      add("pairs at positions " + std::to_string(j + 1) + " and " + std::to_string(k + 1),
          ChiSquareUpperTail(PearsonStatistic(cells, n / cells_n), cells_n - 1));
    }
  }
  return report;
}

}  // namespace drawmate::testing
