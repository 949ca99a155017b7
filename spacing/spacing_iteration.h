// The fixed-point iteration on the spacing that the three spacing calculations share.
#pragma once

#include <cmath>

#include "common/fault.h"
#include "spacing/working_values.h"

namespace wexmoor {

// The stop test alone does not end every iteration (small spacings can
// alternate between two values), so a spacing that has not settled after this
// many passes stops the calculation.
inline constexpr int maxSpacingPasses = 1000;

// The start values: Spacing 100 ft, then SpacingChange 20 ft, so that the
// first stop test always lets a pass run.
void startSpacingIteration(WorkingValues& values);

// Runs passes while tolerance < SpacingChange, the test coming before each
// pass. A pass computes the new spacing from the working values and returns
// it; the iteration stores SpacingChange as its distance from Spacing, then
// the new spacing into Spacing. Returns the number of passes; throws
// CalculationFault (SpacingDoesNotSettle) where pass maxSpacingPasses + 1
// would begin.
template <class Pass>
int iterateSpacing(WorkingValues& values, float tolerance, Pass pass) {
  int passes = 0;
  while (tolerance < values.SpacingChange) {
    if (++passes > maxSpacingPasses) throw CalculationFault(Fault::SpacingDoesNotSettle);
    const Single next(pass());
    values.SpacingChange = std::fabs(next - values.Spacing);
    values.Spacing = next;
  }
  return passes;
}

// Spacing rounded to the nearest tenth of a foot, a tie going up; the product
// with 10 is not rounded to single precision before the half is added.
void roundSpacingToTenth(WorkingValues& values);

}  // namespace wexmoor
