// The program's message box as both windows raise it: OK alone, no icon on
// the box or its button even where the style puts icons on buttons, centred
// over the window that raised it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include <QApplication>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>

#include "spacing/window/main_window.h"
#include "tests/gui/message_box_answer.h"
#include "tests/gui/window_fixture.h"
#include "widgets/tab_control.h"

namespace wexmoor::gui {
namespace {

// The application style as some desktops set it up: standard buttons with icons.
class IconsOnButtons : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

struct Raiser {
  const char* name;
  // Raises the message from the shown main window and returns the window that raised it.
  std::function<QWidget*(MainWindow&)> raise;
};

void PrintTo(const Raiser& c, std::ostream* os) { *os << c.name; }

class MessageBoxLookTest : public ::testing::TestWithParam<Raiser> {
protected:
  void SetUp() override {
    designStyle_ = QApplication::style()->name();
    QApplication::setStyle(new IconsOnButtons(designStyle_));
  }
  void TearDown() override { QApplication::setStyle(designStyle_); }

private:
  QString designStyle_;
};

TEST_P(MessageBoxLookTest, ShowsOkAloneWithoutIconsCentredOverItsWindow) {
  MainWindow window;
  window.move(300, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QWidget* raiser = nullptr;
  const SeenBox seen = answerMessageBox([&] { raiser = GetParam().raise(window); });

  ASSERT_TRUE(seen.seen) << "no message box was shown";
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.buttons, 1);
  EXPECT_TRUE(seen.okButton);
  EXPECT_FALSE(seen.okButtonIcon) << "the OK button shows an icon";
  ASSERT_NE(raiser, nullptr);
  const QPoint offset = seen.frame.center() - raiser->frameGeometry().center();
  EXPECT_LE(std::abs(offset.x()), 1) << "left or right of its window by " << offset.x();
  // Without a window manager Qt allows for a title bar that it cannot see.
  EXPECT_LE(std::abs(offset.y()), 40) << "above or below its window by " << offset.y();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MessageBoxLookTest,
    ::testing::Values(
        Raiser{"SubirrigationCheck",
               [](MainWindow& window) -> QWidget* {
                 find<TabControl>(&window, "tabSpacing")->setCurrentTab(2);
                 typeInto(&window, "txtMidDrain", "3");
                 clickOn(&window, "cmdSbCalculate");
                 return &window;
               }},
        Raiser{"ConductivityOverflow",
               [](MainWindow& window) -> QWidget* {
                 clickOn(&window, "cndHydCon");
                 QWidget* conductivity = shownWindow("frmHydCon");
                 typeInto(conductivity, "txtX_1", "1E38");
                 typeInto(conductivity, "txtY_1", "1E38");
                 clickOn(conductivity, "cmdK_Effect");
                 return conductivity;
               }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace wexmoor::gui
