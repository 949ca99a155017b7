// The three "Hydraulic Conductivity (ft/day)" buttons and the conductivity window they open.
#pragma once

#include <QWidget>

#include "spacing/fields.h"

namespace wexmoor {

// Connects cndHydCon, cmdHydCon and cmdHydConn of the main window; the
// conductivity window's Calculate writes through the main window's fields.
void connectConductivityButtons(QWidget* mainWindow, Fields& fields);

}  // namespace wexmoor
