// Arithmetic that reports a fault instead of producing infinity or NaN.
#pragma once

namespace wexmoor {

// Each throws CalculationFault when its operation has no finite result.
double divide(double numerator, double denominator);
double squareRoot(double value);
double naturalLog(double value);
double exponential(double value);

// Rounds to the nearest single-precision value; a value beyond the float
// range is an overflow.
float toSingle(double value);

}  // namespace wexmoor
