// The conductivity that the effective conductivity window hands over to the main window.
#pragma once

#include <string>

#include "spacing/fields.h"

namespace wexmoor {

// Writes the text into txtHydCon, txtTHydCon and txtSHydCon, in that order;
// nothing else changes, and no calculation runs.
void handOverConductivity(Fields& fields, const std::string& conductivity);

}  // namespace wexmoor
