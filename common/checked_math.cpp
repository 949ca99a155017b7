// Checked division, square root, logarithm, exponential and rounding to float.
#include "common/checked_math.h"

#include <cfloat>
#include <cmath>

#include "common/fault.h"

namespace wexmoor {

namespace {

double finiteOrOverflow(double value) {
  if (!std::isfinite(value)) throw CalculationFault(Fault::Overflow);
  return value;
}

}  // namespace

double divide(double numerator, double denominator) {
  if (denominator == 0.0) throw CalculationFault(Fault::DivisionByZero);
  return finiteOrOverflow(numerator / denominator);
}

double squareRoot(double value) {
  if (value < 0.0) throw CalculationFault(Fault::NegativeSquareRoot);
  return std::sqrt(value);
}

double naturalLog(double value) {
  if (!(value > 0.0)) throw CalculationFault(Fault::LogarithmNotPositive);
  return std::log(value);
}

double exponential(double value) {
  // log(DBL_MAX) is about 709.78; beyond it e to the power overflows.
  if (value > std::log(DBL_MAX)) throw CalculationFault(Fault::Overflow);
  return std::exp(value);
}

float toSingle(double value) {
  // Values from FLT_MAX plus half its last place upwards round to infinity.
  static const double overflowThreshold = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
  if (!(std::fabs(value) < overflowThreshold)) throw CalculationFault(Fault::Overflow);
  return static_cast<float>(value);
}

}  // namespace wexmoor
