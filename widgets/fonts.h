// Fonts requested by their designed family, then a metric-compatible
// substitute, then the system's sans-serif face.
#pragma once

#include <QFont>
#include <QString>

namespace wexmoor {

// The window's own font, used by every control without a font of its own.
QFont windowFont();

QFont requestedFont(const QString& family, qreal points, bool bold = false);

// The installed family that stands in for a designed one with the same
// widths: "Liberation Sans" for "MS Sans Serif" and "Arial", "Liberation Sans
// Narrow" for "Arial Narrow"; empty for any other family.
QString substituteFamily(const QString& family);

}  // namespace wexmoor
