// The order in which the Tab key visits the window's controls.
#pragma once

class QWidget;

namespace wexmoor {

// Chains the window's controls in keyboard order.
void setKeyboardOrder(QWidget* window);

}  // namespace wexmoor
