// Equivalent depth: the closed form for small d/L, the series for large.
#include "spacing/equivalent_depth.h"

#include <cmath>

namespace wexmoor {

namespace {

// F of the series over the odd numbers, for x above 0.5.
float seriesF(double x) {
  Single sum;
  Single term;
  term = 1;
  for (int n = 1; 1e-5f < term; n += 2) {
    const double e = exponential(-2.0 * n * x);
    term = divide(4 * e, n * (1 - e));
    sum = sum + term;
  }
  return sum.value();
}

}  // namespace

float equivalentDepth(float d, float L, float r) {
  Single p;
  p = 4 * std::atan(1.0);
  Single x;
  x = divide((p + p) * d, L);

  Single de;
  if (x < 1e-6f) {
    de = d;
  } else {
    Single F;
    if (x <= 0.5f) {
      F = divide(p * p / 4, x) + naturalLog(x / 2 / p);
    } else {
      F = seriesF(x);
    }
    de = divide(p * L / 8, F + naturalLog(divide(L / p, r)));
  }
  return de.value();
}

float effdpt2(WorkingValues& values) {
  values.EquivDepth = equivalentDepth(values.DrainToImp.value(), values.Spacing.value(),
                                      values.EffRadius.value());
  return values.EquivDepth.value();
}

}  // namespace wexmoor
