// A picture box: a sunken frame whose client area holds a diagram and the
// controls placed over it.
#pragma once

#include <QFrame>
#include <QString>

#include "spacing/window/twips.h"

namespace wexmoor {

class PictureBox : public QFrame {
  Q_OBJECT

public:
  PictureBox(const QString& name, const Twips& place, QWidget* parent);

  // Places a control in twips from the top left of the client area.
  void placeOnClient(QWidget* control, const Twips& place) const;
  QPoint clientOrigin() const { return contentsRect().topLeft(); }
};

}  // namespace wexmoor
