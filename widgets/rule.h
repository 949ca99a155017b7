// A straight horizontal or vertical line drawn between two points given in twips.
#pragma once

#include <QColor>
#include <QWidget>

namespace wexmoor {

class Rule : public QWidget {
  Q_OBJECT

public:
  // Either the two x or the two y must be equal. The line is penWidth pixels
  // thick, centred on the points; origin is the container's client origin.
  Rule(QWidget* parent, int x1, int y1, int x2, int y2, const QColor& colour, int penWidth,
       QPoint origin = {});

  const QColor& colour() const { return colour_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QColor colour_;
};

}  // namespace wexmoor
