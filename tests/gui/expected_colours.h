// The designed colours that the window tests expect, written out apart from
// the window's own constants so that a changed constant fails a test.
#pragma once

#include <QColor>

namespace wexmoor {

inline const QColor expectedBlue(0, 0, 255);
inline const QColor expectedWhite(255, 255, 255);
inline const QColor expectedLavender(192, 192, 255);

}  // namespace wexmoor
