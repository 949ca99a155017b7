// The load handler of frmVerlune, run once after its design contents are in place.
#pragma once

namespace wexmoor {

struct MainControls;

// Narrow with "Show Diagram", the first tab current, only picSteady set visible.
void startUp(const MainControls& controls);

}  // namespace wexmoor
