// Fault messages shown when a calculation stops.
#include "common/fault.h"

namespace wexmoor {

CalculationFault::CalculationFault(Fault fault)
    : std::runtime_error(faultMessage(fault)), fault_(fault) {}

std::string faultMessage(Fault fault) {
  switch (fault) {
    case Fault::DivisionByZero:
      return "The calculation stopped: the inputs lead to a division by zero.";
    case Fault::NegativeSquareRoot:
      return "The calculation stopped: the inputs lead to the square root of a negative number.";
    case Fault::LogarithmNotPositive:
      return "The calculation stopped: the inputs lead to the logarithm of a number that is not "
             "positive.";
    case Fault::Overflow:
      return "The calculation stopped: a value grew beyond the range of the calculation.";
    case Fault::SpacingDoesNotSettle:
      return "The calculation stopped: the spacing does not settle on one value for these inputs.";
  }
  return "The calculation stopped.";
}

}  // namespace wexmoor
