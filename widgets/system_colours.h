// The system colours the window is drawn in, taken from the application palette.
#pragma once

#include <QColor>

class QWidget;

namespace wexmoor {

QColor windowBackground();
QColor buttonFace();
// Qt has no title-bar roles; the selection colours are the nearest ones.
QColor activeTitleBar();
QColor titleBarText();

// Makes the widget fill its background with the colour.
void fillBackground(QWidget* widget, const QColor& colour);

}  // namespace wexmoor
