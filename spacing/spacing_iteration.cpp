// Start values and the rounding of the spacing iteration.
#include "spacing/spacing_iteration.h"

#include "common/number_text.h"

namespace wexmoor {

void startSpacingIteration(WorkingValues& values) {
  values.Spacing = 100;
  values.SpacingChange = 20;
}

void roundSpacingToTenth(WorkingValues& values) {
  values.Spacing = floorHalfUp(values.Spacing * 10) / 10;
}

}  // namespace wexmoor
