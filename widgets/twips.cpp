// Twips to logical pixels, edge by edge.
#include "widgets/twips.h"

#include <QWidget>

namespace wexmoor {

QRect toPixels(const Twips& twips) {
  const int left = pixels(twips.left);
  const int top = pixels(twips.top);
  return QRect(left, top, pixels(twips.left + twips.width) - left,
               pixels(twips.top + twips.height) - top);
}

void placeAt(QWidget* widget, const Twips& twips, QPoint origin) {
  widget->setGeometry(toPixels(twips).translated(origin));
}

}  // namespace wexmoor
