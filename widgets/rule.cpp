// Rules: a thin widget that fills itself with the line's colour.
#include "widgets/rule.h"

#include <algorithm>

#include <QPainter>

#include "widgets/twips.h"

namespace wexmoor {

Rule::Rule(QWidget* parent, int x1, int y1, int x2, int y2, const QColor& colour, int penWidth,
           QPoint origin)
    : QWidget(parent), colour_(colour) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  const int before = (penWidth - 1) / 2;
  QRect line;
  if (y1 == y2) {
    const int left = pixels(std::min(x1, x2));
    line = QRect(left, pixels(y1) - before, pixels(std::max(x1, x2)) - left + 1, penWidth);
  } else {
    const int top = pixels(std::min(y1, y2));
    line = QRect(pixels(x1) - before, top, penWidth, pixels(std::max(y1, y2)) - top + 1);
  }
  setGeometry(line.translated(origin));
}

void Rule::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), colour_); }

}  // namespace wexmoor
