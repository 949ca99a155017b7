// Font requests with a sans-serif fallback for machines without the family.
#include "widgets/fonts.h"

#include <QStringList>

namespace wexmoor {

QFont windowFont() { return requestedFont("MS Sans Serif", 8.25); }

QFont requestedFont(const QString& family, qreal points, bool bold) {
  QFont font(family);
  font.setFamilies({family, "sans-serif"});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace wexmoor
