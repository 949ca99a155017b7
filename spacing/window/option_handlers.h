// The click handlers of the option groups of the first two tabs: the equation
// options switch the third steady-state caption and picture, the mode options
// move the looks between a tab's spacing field and its partner.
#pragma once

namespace wexmoor {

class Fields;
struct MainControls;

// Each handler runs when its option becomes selected, by the user or from
// code, after its partner has been cleared; a click on the option already
// selected changes no selection and runs nothing.
void connectOptionHandlers(const MainControls& controls, Fields& fields);

}  // namespace wexmoor
