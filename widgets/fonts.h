// Fonts requested by family, falling back to the system's sans-serif face.
#pragma once

#include <QFont>
#include <QString>

namespace wexmoor {

// The window's own font, used by every control without a font of its own.
QFont windowFont();

QFont requestedFont(const QString& family, qreal points, bool bold = false);

}  // namespace wexmoor
