// The conductivity window among the top-level windows, and the user's actions on it.
#include "tests/conductivity/conductivity_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "tests/gui/window_fixture.h"

namespace wexmoor::gui {

// Finds conductivity windows among the application's top-level widgets and drives them with
// simulated mouse and key events, so focus and signals behave as they do for a user. Only visible
// windows count, because a closed one stays in Qt's list until its deferred deletion has run.
// theConductivityWindow builds on that list and throws unless it holds exactly one window.
std::vector<ConductivityWindow*> openConductivityWindows() {
  std::vector<ConductivityWindow*> open;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* window = qobject_cast<ConductivityWindow*>(widget);
    if (window != nullptr && window->isVisible()) open.push_back(window);
  }
  return open;
}

ConductivityWindow* theConductivityWindow() {
  const std::vector<ConductivityWindow*> open = openConductivityWindows();
  if (open.size() != 1) {
    throw std::runtime_error(std::to_string(open.size()) + " conductivity windows are open");
  }
  return open.front();
}

void chooseUnit(const ConductivityWindow* window, const QString& caption) {
  // Goes by caption because the numbers in the option names do not follow the order on screen.
  for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
    if (option->text() == caption) {
      QTest::mouseClick(option, Qt::LeftButton);
      return;
    }
  }
  throw std::runtime_error("no unit option shows " + caption.toStdString());
}

void expectDesignContents(const ConductivityWindow* window) {
  for (int row = 1; row <= layerCount; ++row) {
    const QString expected = row == 1 ? "1" : "";
    EXPECT_EQ(find<QLineEdit>(window, QString("txtX_%1").arg(row))->text(), expected) << row;
    EXPECT_EQ(find<QLineEdit>(window, QString("txtY_%1").arg(row))->text(), expected) << row;
  }
  for (int index = 0; index < unitCount; ++index) {
    const auto* option = find<QRadioButton>(window, QString("optUnits_%1").arg(index));
    // Comparing the two conditions also fails when a second option is checked.
    EXPECT_EQ(option->isChecked(), option->text() == "feet/day") << option->text().toStdString();
  }
}

// Deferred deletions wait for an event loop, and most tests run none, so they are sent explicitly;
// the null receiver means every object.
void runPendingDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace wexmoor::gui
