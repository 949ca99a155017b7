// Key presses through the platform window and the focus they leave.
#include "tests/gui/keyboard.h"

#include <stdexcept>

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace wexmoor::gui {

namespace {

constexpr int roundLimit = 100;

}  // namespace

void activate(QWidget* window) {
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) {
    throw std::runtime_error(window->objectName().toStdString() + " does not become active");
  }
}

void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(window->windowHandle(), key, modifiers);
}

QString focusedControl() {
  const QWidget* widget = QApplication::focusWidget();
  while (widget != nullptr && widget->objectName().isEmpty()) widget = widget->parentWidget();
  return widget == nullptr ? QString("(no focus)") : widget->objectName();
}

QStringList tabRound(QWidget* window, Qt::KeyboardModifiers modifiers) {
  const QWidget* start = QApplication::focusWidget();
  QStringList visited;
  for (int i = 0; i < roundLimit; ++i) {
    pressKey(window, Qt::Key_Tab, modifiers);
    if (QApplication::focusWidget() == start) return visited;
    visited << focusedControl();
  }
  throw std::runtime_error("Tab does not come back to the start: " +
                           visited.join(", ").toStdString());
}

void tabTo(QWidget* window, const QString& control) {
  for (int i = 0; i < roundLimit; ++i) {
    if (focusedControl() == control) return;
    pressKey(window, Qt::Key_Tab);
  }
  throw std::runtime_error("Tab does not reach " + control.toStdString());
}

}  // namespace wexmoor::gui
