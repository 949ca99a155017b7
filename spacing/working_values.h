// The main window's working values, shared by all three calculators.
#pragma once

#include "common/single.h"

namespace wexmoor {

// Inputs, intermediate results and results passed between the calculation
// routines. All start at 0 and are never cleared: each calculation stores the
// values it uses, and the rest keep what the last calculation left.
struct WorkingValues {
  Single DrainDepth;
  Single ImpDepth;
  Single MidDepth;
  Single HydCon;
  Single DCoeff;
  Single MidHeight;
  Single DrainToImp;
  Single Spacing;
  Single SpacingChange;
  Single EquivDepth;
  Single Time;
  Single TDrainDepth;
  Single TImpDepth;
  Single TIMidDepth;
  Single EffRadius;
  Single TFMidDepth;
  Single DrainPor;
  Single InitHeight;
  Single Pi;
  Single OverDrain;
};

}  // namespace wexmoor
