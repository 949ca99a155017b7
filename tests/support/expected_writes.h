// Pieces of the ordered write logs that the calculations are expected to leave.
#pragma once

#include <string>
#include <vector>

namespace wexmoor::testing {

using Log = std::vector<std::string>;

// head followed by tail.
Log concat(Log head, const Log& tail);

// What EffectiveRadius writes: the text into the 2r boxes of all four
// diagrams, in their order, then the list entry it chooses.
Log radiusWrites(const std::string& text, int index);

}  // namespace wexmoor::testing
