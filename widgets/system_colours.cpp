// System colours from the application palette.
#include "widgets/system_colours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace wexmoor {

QColor windowBackground() { return QApplication::palette().color(QPalette::Base); }

QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }

QColor activeTitleBar() { return QApplication::palette().color(QPalette::Highlight); }

QColor titleBarText() { return QApplication::palette().color(QPalette::HighlightedText); }

void fillBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace wexmoor
