// Text box looks: background colour first, then the enabled state.
#include "spacing/window/field_look.h"

#include <QLineEdit>
#include <QPalette>

#include "widgets/system_colours.h"

namespace wexmoor {

void applyLook(QLineEdit* box, Look look) {
  const bool active = look == Look::Active;
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, active ? windowBackground() : buttonFace());
  box->setPalette(palette);
  box->setEnabled(active);
}

}  // namespace wexmoor
