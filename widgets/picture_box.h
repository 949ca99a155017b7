// A picture box: a sunken frame whose client area holds a diagram and the
// controls placed over it.
#pragma once

#include <QFrame>
#include <QImage>
#include <QString>

#include "widgets/twips.h"

namespace wexmoor {

class PictureBox : public QFrame {
  Q_OBJECT

public:
  PictureBox(const QString& name, const Twips& place, QWidget* parent);

  // Places a control in twips from the top left of the client area.
  void placeOnClient(QWidget* control, const Twips& place) const;
  QPoint clientOrigin() const { return contentsRect().topLeft(); }

  // Takes the bitmap (a resource path) shown unscaled at the top left of the
  // client area; the box keeps its size, its background showing where the
  // bitmap does not reach. The bitmap is decoded when it is first drawn or
  // asked for, so that a box out of view costs nothing at start.
  void setPicture(const QString& resource);
  // The bitmap as shown, 24 bits a pixel; null while none is loaded.
  const QImage& picture() const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  // The resource still to be decoded into picture_; empty once it has been.
  mutable QString pending_;
  mutable QImage picture_;
};

}  // namespace wexmoor
