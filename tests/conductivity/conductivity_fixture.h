// Finding and driving the conductivity window as a user would; typeInto and
// clickOn of the window fixture drive its boxes and buttons.
#pragma once

#include <vector>

#include <QString>

#include "conductivity/window/conductivity_window.h"
#include "tests/gui/window_fixture.h"

namespace wexmoor::gui {

// The conductivity windows that are open, that is shown and not yet closed.
std::vector<ConductivityWindow*> openConductivityWindows();

// The one open conductivity window; throws, failing the test, when none or
// more than one is open.
ConductivityWindow* theConductivityWindow();

// Clicks the unit option that shows this caption.
void chooseUnit(const ConductivityWindow* window, const QString& caption);

// Row 1 "1" and "1", rows 2 to 7 empty, "feet/day" the only selected unit.
void expectDesignContents(const ConductivityWindow* window);

// Runs the deletions that closed windows have left pending.
void runPendingDeletions();

}  // namespace wexmoor::gui
