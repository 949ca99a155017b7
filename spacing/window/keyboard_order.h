// The order in which the Tab key visits the window's controls.
#pragma once

namespace wexmoor {

class ControlIndex;

// Chains the window's controls in keyboard order.
void setKeyboardOrder(const ControlIndex& controls);

}  // namespace wexmoor
