// Font requests: the designed family first, its metric-compatible substitute
// next, and the system's sans-serif face only when neither is installed.
#include "widgets/fonts.h"

#include <QStringList>

namespace wexmoor {

QFont windowFont() { return requestedFont("MS Sans Serif", 8.25); }

QString substituteFamily(const QString& family) {
  if (family == "MS Sans Serif" || family == "Arial") return "Liberation Sans";
  if (family == "Arial Narrow") return "Liberation Sans Narrow";
  return {};
}

QFont requestedFont(const QString& family, qreal points, bool bold) {
  QFont font(family);
  QStringList families{family};
  if (const QString substitute = substituteFamily(family); !substitute.isEmpty()) {
    families << substitute;
  }
  families << "sans-serif";
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace wexmoor
