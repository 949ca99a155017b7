// The diagram toggle: widens at exactly the narrow width, narrows at any other.
#include "spacing/window/diagram_toggle.h"

#include <QPushButton>

#include "spacing/window/captions.h"
#include "spacing/window/main_controls.h"
#include "spacing/window/outer_width.h"

namespace wexmoor {

void narrowWindow(const MainControls& controls) {
  setOuterWidth(controls.window, narrowWidth);
  controls.cmdShow->setText(showDiagramCaption);
}

void toggleDiagram(const MainControls& controls) {
  // A width the user dragged to counts as not narrow, unless it is exactly the narrow one.
  if (outerWidth(controls.window) == static_cast<float>(narrowWidth)) {
    setOuterWidth(controls.window, wideWidth);
    controls.cmdShow->setText(hideDiagramCaption);
  } else {
    narrowWindow(controls);
  }
}

}  // namespace wexmoor
