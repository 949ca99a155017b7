// Picture settings by the current tab, each tab tested afresh in the order 0, 1, 2.
#include "spacing/window/diagram_update.h"

#include <QWidget>

#include "spacing/fields.h"
#include "spacing/window/main_controls.h"
#include "widgets/tab_control.h"

namespace wexmoor {

namespace {

// Compares pointers, so one pass sets all four boxes and nothing has to remember which picture was
// in view before.
void showOnly(const MainControls& controls, const QWidget* shown) {
  for (QWidget* picture : {controls.picSteady, controls.picKirkham, controls.picTransient,
                           controls.picSubIrrigate}) {
    picture->setVisible(picture == shown);
  }
}

}  // namespace

void updateDiagram(const MainControls& controls, const Fields& fields) {
  // Tab 0 has two pictures: with optHoog selected it shows picSteady, and in any other case
  // picKirkham, even when neither equation is selected. A tab index outside 0 to 2 leaves the
  // pictures as they were.
  if (controls.tabSpacing->currentTab() == 0) {
    showOnly(controls, fields.isSelected(Option::optHoog) ? controls.picSteady
                                                          : controls.picKirkham);
  }
  if (controls.tabSpacing->currentTab() == 1) showOnly(controls, controls.picTransient);
  if (controls.tabSpacing->currentTab() == 2) showOnly(controls, controls.picSubIrrigate);
}

}  // namespace wexmoor
