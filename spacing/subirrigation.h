// The subirrigation calculation behind cmdSbCalculate, with its check of the two heights.
#pragma once

#include "spacing/fields.h"
#include "spacing/working_values.h"

namespace wexmoor {

// Reads its tab's fields, computes in the working values and writes the
// results. Throws CalculationFault where the calculation stops; what it wrote
// before stays.
void calculateSubirrigation(Fields& fields, WorkingValues& values);

}  // namespace wexmoor
