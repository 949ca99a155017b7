// The real message box of the window: modal, OK alone, no icon, the program's title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "spacing/window/main_window.h"
#include "tests/gui/message_box_answer.h"
#include "tests/gui/window_fixture.h"
#include "widgets/tab_control.h"

namespace wexmoor::gui {
namespace {

// Uses a window of its own and breaks the check on purpose: txtMidDrain starts at 1, and the
// backspace and the 3 leave it above the 2 in the over-drain field, so the button raises the box.
TEST(MessageBoxTest, TheSubirrigationCheckShowsTheProgramsModalBox) {
  MainWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* tabs = find<TabControl>(&window, "tabSpacing");
  tabs->setCurrentTab(2);
  QTest::keyClick(find<QLineEdit>(&window, "txtMidDrain"), Qt::Key_Backspace);
  QTest::keyClicks(find<QLineEdit>(&window, "txtMidDrain"), "3");

  const SeenBox seen = answerMessageBox([&] {
    QTest::mouseClick(find<QPushButton>(&window, "cmdSbCalculate"), Qt::LeftButton);
  });

  // Without a box the other fields hold only defaults, so comparing them would mislead.
  ASSERT_TRUE(seen.seen) << "no message box was shown";
  EXPECT_EQ(seen.caption, "Verlune1");
  EXPECT_EQ(seen.prompt, "Mid-drain height should be less than over-drain height");
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.buttons, 1);
  EXPECT_TRUE(seen.okButton);
  EXPECT_TRUE(seen.applicationModal);
  // The box must be gone once the action has returned.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace wexmoor::gui
