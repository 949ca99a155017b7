// The effective drain radius for the diameter chosen in ComboSize.
#pragma once

#include "spacing/fields.h"

namespace wexmoor {

// Looks up the chosen entry of ComboSize (none chosen counts as the first),
// writes its diameter text into txtS2r, txtSb2r, txtK2r and txtT2r in that
// order, makes that entry the chosen one and returns the radius in ft.
double EffectiveRadius(Fields& fields);

}  // namespace wexmoor
