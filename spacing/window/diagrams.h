// The four picture boxes right of the tabs, with their value boxes.
#pragma once

class QWidget;

namespace wexmoor {

// Builds picSteady, picKirkham, picTransient and picSubIrrigate on the window,
// with the value boxes and the lines and labels that lie on them.
void buildDiagrams(QWidget* window);

}  // namespace wexmoor
