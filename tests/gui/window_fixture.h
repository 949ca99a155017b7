// A shown main window driven as a user would: typing into fields, clicking
// buttons, options and tab captions. Messages are recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "spacing/window/main_window.h"

namespace wexmoor::gui {

// The widget of that name and kind; throws, failing the test with the name,
// when the window has none.
template <class Widget>
Widget* find(const QWidget* root, const QString& name) {
  auto* found = root->findChild<Widget*>(name);
  if (found == nullptr) {
    throw std::runtime_error("no widget named \"" + name.toStdString() + "\" of kind " +
                             Widget::staticMetaObject.className());
  }
  return found;
}

// Replaces the text of the named box under root by typing, as a user would
// after selecting it all.
void typeInto(const QWidget* root, const QString& box, const QString& text);
// Clicks the named button or option under root.
void clickOn(const QWidget* root, const QString& button);
// The shown top-level window of that name; throws, failing the test, when none is shown.
QWidget* shownWindow(const QString& name);

class WindowTest : public ::testing::Test {
protected:
  void SetUp() override;
  // Every message a test raised must have been taken by it.
  void TearDown() override;

  template <class Widget = QWidget>
  Widget* find(const QString& name) const {
    return gui::find<Widget>(window_.get(), name);
  }

  QString text(const QString& field) const { return find<QLineEdit>(field)->text(); }
  // "active" or "inactive" when the box shows one of the two looks, else what it shows.
  std::string look(const QString& field) const;

  // Replaces the field's text by typing, as a user would after selecting it all.
  void type(const QString& field, const QString& text);
  void click(const QString& button);
  // Clicks the caption of the tab, at whatever widget lies on top there.
  void chooseTab(int tab);
  // Clicks the window at a point of its client area, on the topmost widget there.
  void clickWindowAt(QPoint point);

  std::vector<std::string> takeMessages();

  std::unique_ptr<MainWindow> window_;

private:
  std::vector<std::string> messages_;
};

}  // namespace wexmoor::gui
