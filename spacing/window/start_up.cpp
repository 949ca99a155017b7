// Start-up: fixes the width, the diagram caption, the current tab and the pictures.
#include "spacing/window/start_up.h"

#include <QWidget>

#include "spacing/window/diagram_toggle.h"
#include "spacing/window/main_controls.h"
#include "widgets/tab_control.h"

namespace wexmoor {

void startUp(const MainControls& controls) {
  narrowWindow(controls);
  // Set from code, the tab raises no click; the pictures are set here instead.
  controls.tabSpacing->setCurrentTab(0);
  controls.picSteady->setVisible(true);
  controls.picKirkham->setVisible(false);
  controls.picTransient->setVisible(false);
  controls.picSubIrrigate->setVisible(false);
}

}  // namespace wexmoor
