// The main window's outer width in twips, frame included, read and set.
#pragma once

class QWidget;

namespace wexmoor {

// The frame counted into the outer width in pixels: the platform's, but no less
// than the 4-pixel border a side of a sizable window, so that at 6840 twips
// the client area ends where the diagrams begin on every platform.
int frameAllowance(const QWidget* window);

float outerWidth(const QWidget* window);

// Leaves a maximised or full-screen state first, so that the width takes
// effect; the height stays.
void setOuterWidth(QWidget* window, int twips);

}  // namespace wexmoor
