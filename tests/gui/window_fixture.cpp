// The shown window, its recorded messages and the user's actions on it and on any window.
#include "tests/gui/window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPalette>
#include <QTest>

#include "widgets/tab_control.h"

namespace wexmoor::gui {

QWidget* shownWindow(const QString& name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == name && window->isVisible()) return window;
  }
  throw std::runtime_error("no window named \"" + name.toStdString() + "\" is shown");
}

void WindowTest::SetUp() {
  window_ = std::make_unique<MainWindow>();
  window_->setMessageHandler([this](const std::string& prompt) { messages_.push_back(prompt); });
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

void WindowTest::TearDown() {
  // The streamed front() is evaluated only when the check fails, so it is never called on an empty
  // vector.
  EXPECT_TRUE(messages_.empty()) << "unexpected message: " << messages_.front();
  // Destroys the window while messages_ still exists, because the installed handler writes to it.
  window_.reset();
}

std::string WindowTest::look(const QString& field) const {
  const auto* box = find<QLineEdit>(field);
  const QColor background = box->palette().color(QPalette::Base);
  const QPalette system = QApplication::palette();
  // Both the enabled state and the background must agree; a mixed state falls through to the last
  // return, which names it with its colour.
  if (box->isEnabled() && background == system.color(QPalette::Base)) return "active";
  if (!box->isEnabled() && background == system.color(QPalette::Button)) return "inactive";
  return (box->isEnabled() ? "enabled in " : "disabled in ") + background.name().toStdString();
}

void typeInto(const QWidget* root, const QString& box, const QString& text) {
  auto* field = find<QLineEdit>(root, box);
  QTest::mouseClick(field, Qt::LeftButton);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(field, Qt::Key_Delete);
  } else {
    QTest::keyClicks(field, text);
  }
}

void clickOn(const QWidget* root, const QString& button) {
  QTest::mouseClick(find<QAbstractButton>(root, button), Qt::LeftButton);
}

void WindowTest::type(const QString& field, const QString& text) {
  if (!find(field)->isVisible()) throw std::runtime_error(field.toStdString() + " is not in view");
  typeInto(window_.get(), field, text);
}

void WindowTest::click(const QString& button) {
  if (!find(button)->isVisible()) throw std::runtime_error(button.toStdString() + " is not in view");
  clickOn(window_.get(), button);
}

void WindowTest::chooseTab(int tab) {
  auto* tabs = find<TabControl>("tabSpacing");
  const QRect caption = tabs->captionRow()->tabRect(tab);
  // Goes through window coordinates, so whatever covers the caption gets the click instead of the
  // tab row being addressed directly.
  clickWindowAt(tabs->captionRow()->mapTo(window_.get(), caption.center()));
}

void WindowTest::clickWindowAt(QPoint point) {
  QWidget* target = window_->childAt(point);
  if (target == nullptr) throw std::runtime_error("nothing to click there");
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window_.get(), point));
}

std::vector<std::string> WindowTest::takeMessages() {
  std::vector<std::string> taken;
  // The swap leaves messages_ empty, which TearDown requires of a test that expects messages.
  taken.swap(messages_);
  return taken;
}

}  // namespace wexmoor::gui
