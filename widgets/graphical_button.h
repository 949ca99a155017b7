// Push buttons in the graphical style: a flat face of the button's own
// colour inside a button's raised border.
#pragma once

#include <QColor>

class QPushButton;

namespace wexmoor {

// The face takes the colour without any gradient; the border, the caption and
// the focus stay the application style's.
void drawInGraphicalStyle(QPushButton* button, const QColor& face);

}  // namespace wexmoor
