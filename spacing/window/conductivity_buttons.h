// The three "Hydraulic Conductivity (ft/day)" buttons and the conductivity window they open.
#pragma once

#include <QWidget>

namespace wexmoor {

// Connects cndHydCon, cmdHydCon and cmdHydConn of the main window.
void connectConductivityButtons(QWidget* mainWindow);

}  // namespace wexmoor
