// Runs a calculation and tells the user when a fault stops it.
#pragma once

#include <optional>

#include "common/fault.h"
#include "spacing/fields.h"
#include "spacing/working_values.h"

namespace wexmoor {

using Calculation = void (*)(Fields&, WorkingValues&);

// Runs the calculation; when a fault stops it, shows the fault's message
// through the fields and returns the fault. What was written before stays.
std::optional<Fault> runCalculation(Calculation calculation, Fields& fields,
                                    WorkingValues& values);

// Counts the passes of a spacing iteration. Its stop test alone does not end
// every iteration (small spacings can alternate between two values), so a
// spacing that has not settled after maxPasses passes stops the calculation.
class PassCounter {
public:
  static constexpr int maxPasses = 1000;

  // Call at the start of each pass.
  void count() {
    if (++passes_ > maxPasses) throw CalculationFault(Fault::SpacingDoesNotSettle);
  }
  int passes() const { return passes_; }

private:
  int passes_ = 0;
};

}  // namespace wexmoor
