// The keyboard conventions of a desktop window that Qt leaves to the program.
#pragma once

class QWidget;

namespace wexmoor {

// Draws the keyboard focus from the first paint, not only after the first
// Tab, and lets Enter or Return press the focused button, as Space does.
// Takes the buttons that the window holds when it is called.
void useDesktopKeys(QWidget* window);

}  // namespace wexmoor
