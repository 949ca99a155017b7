// The active and inactive looks of a text box.
#pragma once

#include "spacing/fields.h"

class QLineEdit;

namespace wexmoor {

// Active: window background, then enabled. Inactive: button face, then
// disabled. The colour is set for every colour group, so that a disabled box
// shows it too.
void applyLook(QLineEdit* box, Look look);

}  // namespace wexmoor
