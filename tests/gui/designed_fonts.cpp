// Resolved font families, read through QFontInfo as the control draws with them.
#include "tests/gui/designed_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QWidget>

#include "widgets/fonts.h"

namespace wexmoor::gui {

std::string missingFontFamilies() {
  std::string missing;
  for (const QString designed : {"MS Sans Serif", "Arial", "Arial Narrow"}) {
    const QString substitute = substituteFamily(designed);
    if (QFontDatabase::hasFamily(designed) || QFontDatabase::hasFamily(substitute)) continue;
    missing += (missing.empty() ? "" : ", ") + substitute.toStdString();
  }
  if (missing.empty()) return missing;
  return "fonts-liberation is not installed (no " + missing + ")";
}

std::string fontMismatch(const QWidget* control, const std::string& name) {
  const QFont font = control->font();
  const QString asked = font.families().value(0, font.family());
  const QString resolved = QFontInfo(font).family();
  if (resolved == asked || resolved == substituteFamily(asked)) return {};
  return name + " asks for \"" + asked.toStdString() +
         "\" and is drawn in \"" + resolved.toStdString() + "\"";
}

}  // namespace wexmoor::gui
