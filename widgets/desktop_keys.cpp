// Focus shown from the first paint, and Enter or Return pressing the focused button.
#include "widgets/desktop_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPushButton>
#include <QWidget>

namespace wexmoor {

namespace {

bool pressesButton(const QKeyEvent* key) {
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
         (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Watches the window and its buttons.
class DesktopKeys : public QObject {
public:
  explicit DesktopKeys(QWidget* window) : QObject(window), window_(window) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt draws focus frames only once the keyboard has moved the focus, and
    // forgets that whenever the window is shown; the Show event comes after.
    if (watched == window_) {
      if (event->type() == QEvent::Show) window_->setAttribute(Qt::WA_KeyboardFocusChange);
      return false;
    }
    // Qt presses a button on Enter or Return only as the default button of a
    // dialog; these windows have none, so the focused button takes the key.
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!pressesButton(key)) return false;
    // One press per stroke, as Space gives: a held key repeats nothing.
    if (!key->isAutoRepeat()) static_cast<QPushButton*>(watched)->click();
    return true;
  }

private:
  QWidget* window_;
};

}  // namespace

void useDesktopKeys(QWidget* window) {
  auto* keys = new DesktopKeys(window);
  window->installEventFilter(keys);
  for (QPushButton* button : window->findChildren<QPushButton*>()) button->installEventFilter(keys);
}

}  // namespace wexmoor
