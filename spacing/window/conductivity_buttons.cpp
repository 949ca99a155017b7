// The three "Hydraulic Conductivity (ft/day)" buttons and the conductivity window they open.
#include "spacing/window/conductivity_buttons.h"

namespace wexmoor {

void connectConductivityButtons(QWidget*) {}

}  // namespace wexmoor
