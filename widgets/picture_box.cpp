// Picture boxes: a two-pixel sunken border around a client area in button face,
// with the diagram's bitmap at its top left.
#include "widgets/picture_box.h"

#include <QPainter>
#include <QtGlobal>

#include "widgets/system_colours.h"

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

void PictureBox::setPicture(const QString& resource) {
  pending_ = resource;
  picture_ = QImage();
  update();
}

const QImage& PictureBox::picture() const {
  if (!pending_.isEmpty()) {
    picture_ = QImage(pending_).convertToFormat(QImage::Format_RGB888);
    if (picture_.isNull()) {
      qWarning("%s: no picture at %s", qPrintable(objectName()), qPrintable(pending_));
    }
    pending_.clear();
  }
  return picture_;
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  // A bitmap larger than the client area is cut at the border, not drawn over it.
  painter.setClipRect(contentsRect());
  painter.drawImage(clientOrigin(), picture());
}

}  // namespace wexmoor
