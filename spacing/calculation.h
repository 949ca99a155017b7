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

}  // namespace wexmoor
