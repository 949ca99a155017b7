// Kirkham's G: the tangent part and twenty hyperbolic-cosine terms.
#include "spacing/kirkham_g.h"

#include <cmath>

#include "common/checked_math.h"
#include "common/single.h"

namespace wexmoor {

namespace {

constexpr int termCount = 20;

// The arguments arrive as floats and take part in the arithmetic as doubles.
double geometryFactor(double d, double h, double r, double L) {
  const Single a(std::atan(1.0) * 4);

  const double T1 = std::tan(divide(a * r / 4, h));
  const double T2 = std::tan(divide((d + d - r) * a / 4, h));
  const double F = naturalLog(divide(T2, T1)) * 2;

  // The tangents have shown h is not 0; C1 and C2 are the same for every term.
  const double C1 = std::cos(a * r / 2 / h);
  const double C2 = std::cos((d + d - r) * a / 2 / h);
  double sum = 0;
  for (int n = 1; n <= termCount; ++n) {
    const double X = CosH(a * n * L / 2 / h);
    const double term = naturalLog(divide(divide(C1 + X, X - C1) * (X - C2), C2 + X));
    sum = term + sum;
  }
  return sum * 2 + F;
}

}  // namespace

double KirkamG(float d, float h, float r, float L) { return geometryFactor(d, h, r, L); }

double CosH(double x) {
  // Beyond 200 every term's quotient is 1 in double precision anyway; the limit
  // keeps large spacings from overflowing.
  if (x > 200) x = 200;
  return (exponential(x) + exponential(-x)) / 2;
}

}  // namespace wexmoor
