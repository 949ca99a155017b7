// Fault reporting around the three calculations.
#include "spacing/calculation.h"

namespace wexmoor {

std::optional<Fault> runCalculation(Calculation calculation, Fields& fields,
                                    WorkingValues& values) {
  try {
    // Only a CalculationFault is turned into a message and a return value; any other exception,
    // such as a failed allocation, reaches the caller.
    calculation(fields, values);
  } catch (const CalculationFault& fault) {
    fields.showMessage(faultMessage(fault.fault()));
    return fault.fault();
  }
  return std::nullopt;
}

}  // namespace wexmoor
