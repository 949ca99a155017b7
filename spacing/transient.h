// The transient calculation behind cmdTCal: the spacing for a drawdown time, or the time for a spacing.
#pragma once

#include "spacing/fields.h"
#include "spacing/working_values.h"

namespace wexmoor {

// Reads its tab's fields, computes in the working values and writes the
// results. Throws CalculationFault where the calculation stops; what it wrote
// before stays.
void calculateTransient(Fields& fields, WorkingValues& values);

}  // namespace wexmoor
