// The steady-state calculation behind cmdCalculate: Hooghoudt or Kirkham, spacing or coefficient.
#pragma once

#include "spacing/fields.h"
#include "spacing/working_values.h"

namespace wexmoor {

// Reads its tab's fields, computes in the working values and writes the
// value boxes of both steady-state diagrams, the 2r boxes, txtdeS and the
// result field of the chosen mode. Throws CalculationFault where the
// calculation stops, a spacing that does not settle included; what it wrote
// before stays, and the result field keeps its text and look.
void calculateSteadyState(Fields& fields, WorkingValues& values);

}  // namespace wexmoor
