// Equivalent depth: the closed form for small d/L, the series for large.
#include "spacing/equivalent_depth.h"

#include <cmath>

namespace wexmoor {

namespace {

// F of the series over the odd numbers, for x above 0.5.
float seriesF(double x) {
  Single sum;
  Single term(1);
  for (int n = 1; 1e-5f < term; n += 2) {
    const double e = exponential(-2.0 * n * x);
    term = divide(4 * e, n * (1 - e));
    sum = sum + term;
  }
  return sum.value();
}

}  // namespace

float equivalentDepth(float d, float L, float r) {
  const Single p(4 * std::atan(1.0));
  const Single x(divide((p + p) * d, L));
  if (x < 1e-6f) return d;

  const Single F(x <= 0.5f ? divide(p * p / 4, x) + naturalLog(x / 2 / p) : seriesF(x));
  return Single(divide(p * L / 8, F + naturalLog(divide(L / p, r)))).value();
}

float effdpt2(WorkingValues& values) {
  values.EquivDepth = equivalentDepth(values.DrainToImp.value(), values.Spacing.value(),
                                      values.EffRadius.value());
  return values.EquivDepth.value();
}

}  // namespace wexmoor
