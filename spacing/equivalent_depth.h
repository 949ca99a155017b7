// Hooghoudt's equivalent depth de.
#pragma once

#include "spacing/working_values.h"

namespace wexmoor {

// de in ft for the distance d from the drains to the impermeable layer, the
// spacing L and the effective radius r. Throws CalculationFault on a division
// by zero, a logarithm of a value not positive or an overflowing store.
float equivalentDepth(float d, float L, float r);

// de for the working values DrainToImp, Spacing and EffRadius, stored in
// EquivDepth and returned.
float effdpt2(WorkingValues& values);

}  // namespace wexmoor
