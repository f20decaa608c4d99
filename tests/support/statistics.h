// Tail probabilities for the statistical battery.
#pragma once

namespace drawmate::testing {

// P(X >= x) for X chi-square distributed with `df` degrees of freedom.
double ChiSquareUpperTail(double x, double df);

// P(|Z| >= |z|) for a standard normal Z.
double NormalTwoSidedTail(double z);

}  // namespace drawmate::testing
