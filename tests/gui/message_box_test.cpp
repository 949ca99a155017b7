// The real message box of the window: modal, OK alone, no icon, the program's title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "spacing/window/main_window.h"
#include "spacing/window/tab_control.h"
#include "tests/gui/window_fixture.h"

namespace wexmoor::gui {
namespace {

struct SeenBox {
  bool seen = false;
  QString caption;
  QString prompt;
  QMessageBox::Icon icon = QMessageBox::Information;
  QList<QAbstractButton*>::size_type buttons = 0;
  bool okButton = false;
  bool applicationModal = false;
};

TEST(MessageBoxTest, TheSubirrigationCheckShowsTheProgramsModalBox) {
  MainWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* tabs = find<TabControl>(&window, "tabSpacing");
  tabs->setCurrentTab(2);
  QTest::keyClick(find<QLineEdit>(&window, "txtMidDrain"), Qt::Key_Backspace);
  QTest::keyClicks(find<QLineEdit>(&window, "txtMidDrain"), "3");

  // Answers the box from inside its event loop, so that the test never waits on it.
  SeenBox seen;
  QTimer answer;
  answer.setInterval(0);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    answer.stop();
    seen = {true,
            box->windowTitle(),
            box->text(),
            box->icon(),
            box->buttons().size(),
            box->button(QMessageBox::Ok) != nullptr,
            box->windowModality() == Qt::ApplicationModal};
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  answer.start();
  QTest::mouseClick(find<QPushButton>(&window, "cmdSbCalculate"), Qt::LeftButton);
  answer.stop();

  ASSERT_TRUE(seen.seen) << "no message box was shown";
  EXPECT_EQ(seen.caption, "Verlune1");
  EXPECT_EQ(seen.prompt, "Mid-drain height should be less than over-drain height");
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.buttons, 1);
  EXPECT_TRUE(seen.okButton);
  EXPECT_TRUE(seen.applicationModal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace wexmoor::gui
