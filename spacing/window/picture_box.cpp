// Picture boxes: a two-pixel sunken border around a client area in button face.
#include "spacing/window/picture_box.h"

#include "spacing/window/system_colours.h"

namespace wexmoor {

PictureBox::PictureBox(const QString& name, const Twips& place, QWidget* parent)
    : QFrame(parent) {
  setObjectName(name);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  fillBackground(this, buttonFace());
  setFocusPolicy(Qt::TabFocus);
  placeAt(this, place);
}

void PictureBox::placeOnClient(QWidget* control, const Twips& place) const {
  placeAt(control, place, clientOrigin());
}

}  // namespace wexmoor
