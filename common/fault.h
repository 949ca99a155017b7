// What can stop a calculation part-way, and the sentence that tells the user.
#pragma once

#include <stdexcept>
#include <string>

namespace wexmoor {

enum class Fault {
  DivisionByZero,
  NegativeSquareRoot,
  LogarithmNotPositive,
  Overflow,
  SpacingDoesNotSettle,
};

// Thrown at the step where a calculation cannot go on; whatever the
// calculation wrote before that step stays written.
class CalculationFault : public std::runtime_error {
public:
  explicit CalculationFault(Fault fault);
  Fault fault() const { return fault_; }

private:
  Fault fault_;
};

// A plain sentence naming what stopped the calculation.
std::string faultMessage(Fault fault);

}  // namespace wexmoor
