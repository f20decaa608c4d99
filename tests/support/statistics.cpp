/*
 * Computes chi-square and normal tail probabilities. The chi-square tail goes through the
 * regularised upper incomplete gamma function, which picks whichever expansion converges well for
 * its arguments.
 */
#include "tests/support/statistics.h"

#include <cmath>

namespace drawmate::testing {

namespace {

// Regularised incomplete gamma functions: the series for P(a, x) where it
// converges fast (x < a + 1), Lentz's continued fraction for Q(a, x) elsewhere.
double LowerSeries(double a, double x) {
  double term = 1.0 / a, sum = term;
  for (int n = 1; n < 100000; ++n) {
    term *= x / (a + n);
    sum += term;
    if (std::fabs(term) < std::fabs(sum) * 1e-16) break;
  }
  return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

double UpperContinuedFraction(double a, double x) {
  constexpr double kTiny = 1e-300;
  // b - a + 1 style terms start the recurrence; kTiny stands in for zero, so no division by zero
  // occurs.
  double b = x + 1 - a, c = 1 / kTiny, d = 1 / b, h = d;
  for (int i = 1; i < 100000; ++i) {
    const double an = -i * (i - a);
    b += 2;
    d = an * d + b;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1 / d;
    const double delta = d * c;
    h *= delta;
    if (std::fabs(delta - 1) < 1e-16) break;
  }
  return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

double UpperRegularisedGamma(double a, double x) {
  // The whole distribution lies above zero, and returning here keeps log(x) away from x = 0.
  if (x <= 0) return 1;
  if (x < a + 1) return 1 - LowerSeries(a, x);
  return UpperContinuedFraction(a, x);
}

}  // namespace

// For x = 2 and df = 2 this is Q(1, 1), taken as 1 - P by the series: about 0.368.
double ChiSquareUpperTail(double x, double df) { return UpperRegularisedGamma(df / 2, x / 2); }

double NormalTwoSidedTail(double z) { return std::erfc(std::fabs(z) / std::sqrt(2.0)); }

}  // namespace drawmate::testing
