// Showing and hiding txtdeT and txtdeS; each is in view only while its own tab is current.
#include "spacing/window/depth_box_buttons.h"

#include <QLineEdit>
#include <QPushButton>

#include "spacing/window/controls.h"
#include "spacing/window/main_controls.h"

namespace wexmoor {

namespace {

void connectSetting(const MainControls& controls, const char* button, bool visible) {
  QObject::connect(control<QPushButton>(controls.window, button), &QPushButton::clicked,
                   controls.window, [controls, visible] {
                     controls.txtdeT->setVisible(visible);
                     controls.txtdeS->setVisible(visible);
                   });
}

}  // namespace

void connectDepthBoxButtons(const MainControls& controls) {
  connectSetting(controls, "Command2", true);
  connectSetting(controls, "Command1", false);
}

}  // namespace wexmoor
