// Start-up, the diagram toggle and Quit of the main window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "spacing/window/main_controls.h"
#include "spacing/window/outer_width.h"
#include "spacing/window/start_up.h"
#include "tests/gui/handlers_fixture.h"

namespace wexmoor::gui {
namespace {

using Entries = std::vector<std::string>;

TEST_F(HandlersTest, OpensNarrowOnTheFirstTabWithOnlyTheHooghoudtDiagramSet) {
  EXPECT_EQ(width(), 6840.0f);
  EXPECT_EQ(caption("cmdShow"), "Show Diagram");
  EXPECT_EQ(tabs()->currentTab(), 0);
  EXPECT_EQ(picturesSet(), "picSteady");
  EXPECT_EQ(window_->height(), 481);  // 7215 twips, never changed
  // The tabs and the bottom row in view, the diagrams (from 448 pixels) not.
  EXPECT_TRUE(whollyInView("tabSpacing"));
  EXPECT_TRUE(whollyInView("cmdQuit"));
  EXPECT_LE(window_->width(), find("picSteady")->x());
  EXPECT_LE(window_->frameGeometry().width(), 456);

  // The load handler has already run on a window that was never shown.
  MainWindow unshown;
  EXPECT_FALSE(unshown.isVisible());
  EXPECT_EQ(outerWidth(&unshown), 6840.0f);
  EXPECT_EQ(gui::find<QPushButton>(&unshown, "cmdShow")->text(), "Show Diagram");
  EXPECT_TRUE(gui::find<QWidget>(&unshown, "picKirkham")->isHidden());
  EXPECT_TRUE(gui::find<QWidget>(&unshown, "picSubIrrigate")->isHidden());
}

TEST_F(HandlersTest, StartUpMakesTheFirstTabCurrentWhicheverWasCurrent) {
  chooseTab(2);
  click("cmdShow");
  ASSERT_EQ(picturesSet(), "picSubIrrigate");

  startUp(MainControls::of(window_.get()));
  EXPECT_EQ(tabs()->currentTab(), 0);
  EXPECT_EQ(width(), 6840.0f);
  EXPECT_EQ(caption("cmdShow"), "Show Diagram");
  EXPECT_EQ(picturesSet(), "picSteady");
}

struct ToggleCase {
  const char* name;
  int pressesBefore;
  int draggedTo;  // client width in pixels the user drags the window to; 0 for none
  float width;
  const char* caption;
};

void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class ToggleTest : public HandlersTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ToggleTest, TheWidthAloneDecidesAndTheNextPressGoesTheOtherWay) {
  const ToggleCase& c = GetParam();
  for (int i = 0; i < c.pressesBefore; ++i) click("cmdShow");
  if (c.draggedTo > 0) window_->resize(c.draggedTo, window_->height());

  click("cmdShow");
  EXPECT_EQ(width(), c.width);
  EXPECT_EQ(caption("cmdShow"), c.caption);
  const bool wide = c.width != 6840.0f;
  EXPECT_EQ(whollyInView("picSteady"), wide);
  EXPECT_EQ(picturesSet(), "picSteady");
  EXPECT_EQ(window_->height(), 481);

  click("cmdShow");
  EXPECT_EQ(width(), wide ? 6840.0f : 13995.0f);
  EXPECT_EQ(caption("cmdShow"), wide ? "Show Diagram" : "Hide Diagram");
}

// 14000 twips are 933 1/3 pixels: the window takes 933, which read back as 13995.
INSTANTIATE_TEST_SUITE_P(
    Presses, ToggleTest,
    ::testing::Values(ToggleCase{"FirstPressWidens", 0, 0, 13995.0f, "Hide Diagram"},
                      ToggleCase{"SecondPressNarrows", 1, 0, 6840.0f, "Show Diagram"},
                      ToggleCase{"DraggedWiderNarrows", 0, 700, 6840.0f, "Show Diagram"},
                      ToggleCase{"DraggedNarrowerNarrows", 0, 300, 6840.0f, "Show Diagram"},
                      ToggleCase{"DraggedOnePixelWiderNarrows", 0, 449, 6840.0f, "Show Diagram"},
                      ToggleCase{"WideDraggedToExactlyNarrowWidens", 1, 448, 13995.0f,
                                 "Hide Diagram"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(HandlersTest, APressOnAMaximisedWindowNarrowsItToItsNormalState) {
  window_->showMaximized();
  QCoreApplication::processEvents();
  ASSERT_TRUE(window_->isMaximized());

  click("cmdShow");
  QCoreApplication::processEvents();
  EXPECT_FALSE(window_->isMaximized());
  EXPECT_EQ(width(), 6840.0f);
  EXPECT_EQ(caption("cmdShow"), "Show Diagram");
}

TEST_F(HandlersTest, QuitEndsTheProgramAtOnceAndChangesNothingOnTheWay) {
  int ends = 0;
  window_->setProgramEnd([&ends] { ++ends; });
  click("cmdQuit");
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(journal_->take(), Entries{});
}

// The real end, in a child process: both windows leave the screen and the
// event loop returns 0, with no close event that could ask or refuse.
TEST(QuitDeathTest, EndsTheEventLoopWithEveryWindow) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        MainWindow window;
        window.show();
        QWidget other;  // stands for the conductivity window
        other.show();
        QTimer::singleShot(0, &window,
                           [&window] { gui::find<QPushButton>(&window, "cmdQuit")->click(); });
        // A guard, not a measure: without an end the loop would never return.
        QTimer::singleShot(60000, [] { std::_Exit(3); });
        const int code = QApplication::exec();
        std::_Exit(code == 0 && !window.isVisible() && !other.isVisible() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace wexmoor::gui
