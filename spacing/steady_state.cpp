// The steady-state calculation behind cmdCalculate: Hooghoudt or Kirkham, spacing or drainage coefficient.
#include "spacing/steady_state.h"

namespace wexmoor {

void calculateSteadyState(Fields&, WorkingValues&) {}

}  // namespace wexmoor
