// A single-precision working value: every store rounds to float, every read
// yields a double, so arithmetic between stores runs in double precision.
#pragma once

#include "common/checked_math.h"

namespace wexmoor {

class Single {
public:
  Single() = default;

  // Rounds to float; throws CalculationFault on overflow.
  explicit Single(double value) : value_(toSingle(value)) {}

  // Rounds to float; throws CalculationFault on overflow, leaving the old value.
  Single& operator=(double value) {
    value_ = toSingle(value);
    return *this;
  }

  operator double() const { return value_; }
  float value() const { return value_; }

private:
  float value_ = 0.0f;
};

}  // namespace wexmoor
