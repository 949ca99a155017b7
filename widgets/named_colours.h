// The fixed colours the windows are designed in, apart from the system colours.
#pragma once

#include <QColor>

namespace wexmoor {

inline const QColor designBlue(0, 0, 255);
inline const QColor designWhite(255, 255, 255);
// The face of the conductivity buttons and the background of the value boxes.
inline const QColor designLavender(192, 192, 255);

}  // namespace wexmoor
