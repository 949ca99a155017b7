// The main window's key paths, driven by real key presses: the focus from the
// first paint on Quit, Enter and Return on buttons, option groups entered at
// their selected button, arrow keys, the keyboard order on each tab, and the
// focus that a click on a tab caption leaves.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTest>

#include "tests/gui/handlers_fixture.h"
#include "tests/gui/keyboard.h"

namespace wexmoor::gui {
namespace {

class KeyPathTest : public HandlersTest {
protected:
  void SetUp() override {
    HandlersTest::SetUp();
    window_->setProgramEnd([this] { ++ends_; });
    activate(window_.get());
  }

  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    pressKey(window_.get(), key, modifiers);
  }

  // Clicks any control, a text box too, as the mouse does.
  void clickControl(const QString& name) { QTest::mouseClick(find(name), Qt::LeftButton); }

  bool selected(const QString& option) const { return find<QRadioButton>(option)->isChecked(); }

  // The control as it is drawn now.
  QImage drawn(const QString& name) const { return find(name)->grab().toImage(); }

  int ends_ = 0;
};

TEST_F(KeyPathTest, TheFocusIsOnQuitAndDrawnThereFromTheFirstPaint) {
  EXPECT_EQ(focusedControl(), "cmdQuit");
  const QImage focused = drawn("cmdQuit");
  // The mouse, not the keyboard, takes the focus away.
  click("optHoog");
  ASSERT_EQ(focusedControl(), "optHoog");
  EXPECT_NE(drawn("cmdQuit"), focused) << "Quit looks the same with and without the focus";
}

struct PressCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class PressKeyTest : public KeyPathTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressKeyTest, RightAfterStartEndsTheProgram) {
  press(GetParam().key, GetParam().modifiers);
  EXPECT_EQ(ends_, 1);
}

TEST_P(PressKeyTest, PressesTheFocusedButtonOnly) {
  tabTo(window_.get(), "cmdShow");
  press(GetParam().key, GetParam().modifiers);
  EXPECT_EQ(caption("cmdShow"), "Hide Diagram");
  EXPECT_GT(width(), 6840.0f);

  tabTo(window_.get(), "cmdCalculate");
  press(GetParam().key, GetParam().modifiers);
  EXPECT_EQ(text("txtSpacing"), " 105.9");

  // In a text box the key presses no button: the window has no default button.
  type("txtDrainDepth", "5");
  press(GetParam().key, GetParam().modifiers);
  EXPECT_EQ(text("txtSpacing"), " 105.9");
  EXPECT_EQ(text("txtSdd"), " 4");
  EXPECT_EQ(ends_, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, PressKeyTest,
                         ::testing::Values(PressCase{"Return", Qt::Key_Return, Qt::NoModifier},
                                           PressCase{"KeypadEnter", Qt::Key_Enter,
                                                     Qt::KeypadModifier},
                                           PressCase{"Space", Qt::Key_Space, Qt::NoModifier}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(KeyPathTest, ModifiedReturnPressesNothing) {
  press(Qt::Key_Return, Qt::ControlModifier);
  press(Qt::Key_Return, Qt::AltModifier);
  EXPECT_EQ(ends_, 0);
}

struct OrderCase {
  const char* name;
  int tab;
  QStringList stops;  // after cmdQuit, until the focus is back on it
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class KeyboardOrderTest : public KeyPathTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(KeyboardOrderTest, TabAndShiftTabVisitTheShownControlsInTheDesignedOrder) {
  const OrderCase& c = GetParam();
  tabTo(window_.get(), "tabSpacing");
  for (int i = 0; i < c.tab; ++i) press(Qt::Key_Right);
  ASSERT_EQ(tabs()->currentTab(), c.tab);
  tabTo(window_.get(), "cmdQuit");

  EXPECT_EQ(tabRound(window_.get()), c.stops);
  QStringList backwards(c.stops.rbegin(), c.stops.rend());
  EXPECT_EQ(tabRound(window_.get(), Qt::ShiftModifier), backwards);
}

// Hidden controls and disabled result fields take no focus; the pictures and
// their value boxes do, whether or not the window is wide enough to show them.
INSTANTIATE_TEST_SUITE_P(
    Tabs, KeyboardOrderTest,
    ::testing::Values(
        OrderCase{"SteadyState",
                  0,
                  {"optSSpacing", "cmdTReset", "tabSpacing", "txtDrainDepth", "txtImpDepth",
                   "txtMidDepth", "txtHydCon", "txtDCoeff", "cmdCalculate", "optHoog",
                   "ComboSize", "cmdShow", "picSteady", "txtSK", "txtSM", "txtSS", "txtSde",
                   "txtS2r", "txtSdd", "txtSd", "Command1", "Command2", "cndHydCon"}},
        OrderCase{"Transient",
                  1,
                  {"cmdTReset", "tabSpacing", "optSpacing", "optElliptic", "txtTDrainDepth",
                   "txtTImpDepth", "txtTIMidDepth", "txtTFMidDepth", "txtTHydCon",
                   "txtTDrainPor", "txtTime", "cmdTCal", "ComboSize", "cmdShow", "picTransient",
                   "Command1", "Command2", "txtTdd", "txtTd", "txtTde", "txtTs", "txtTm0",
                   "txtTm1", "txtTk", "txtT2r", "txtTf", "cmdHydCon"}},
        OrderCase{"SubIrrigation",
                  2,
                  {"cmdTReset", "tabSpacing", "ComboSize", "cmdShow", "Command1", "Command2",
                   "cmdHydConn", "cmdSbCalculate", "txtICoeff", "txtSHydCon", "txtMidDrain",
                   "txtSImpDepth", "txtSDrainDepth", "txtOverDrain", "picSubIrrigate", "txtSbd",
                   "txtSbdd", "txtSb2r", "txtSbde", "txtSbS", "txtSbM", "txtSbY0", "txtSbK"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(KeyPathTest, ShownBoxesAndEnabledResultFieldsJoinTheOrder) {
  click("Command2");
  click("optDC");
  click("cmdQuit");
  EXPECT_EQ(tabRound(window_.get()).mid(0, 10),
            (QStringList{"optDC", "cmdTReset", "tabSpacing", "txtDrainDepth", "txtImpDepth",
                         "txtMidDepth", "txtHydCon", "cmdCalculate", "txtSpacing", "optHoog"}));
  EXPECT_TRUE(tabRound(window_.get()).contains("txtdeS"));
}

TEST_F(KeyPathTest, ArrowKeysSelectWithinTheGroupAndTabLeavesIt) {
  press(Qt::Key_Tab);
  ASSERT_EQ(focusedControl(), "optSSpacing");
  press(Qt::Key_Down);
  EXPECT_EQ(focusedControl(), "optDC");
  EXPECT_TRUE(selected("optDC"));
  EXPECT_EQ(look("txtSpacing"), "active") << "the option's handler ran";
  EXPECT_EQ(look("txtDCoeff"), "inactive");
  press(Qt::Key_Down);
  EXPECT_EQ(focusedControl(), "optDC") << "the arrow keys stay within the group";

  press(Qt::Key_Tab);
  EXPECT_EQ(focusedControl(), "cmdTReset");
  press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(focusedControl(), "optDC") << "the group is entered at its selected button";
  press(Qt::Key_Up);
  EXPECT_EQ(focusedControl(), "optSSpacing");
  EXPECT_TRUE(selected("optSSpacing"));

  tabTo(window_.get(), "optHoog");
  press(Qt::Key_Down);
  EXPECT_TRUE(selected("optKirk"));
  EXPECT_EQ(caption("lblMidplane"), "Ponded depth above ground surface (in)");
  EXPECT_EQ(picturesSet(), "picKirkham");
}

TEST_F(KeyPathTest, SideBySideOptionsMoveWithLeftAndRight) {
  chooseTab(1);
  press(Qt::Key_Tab);
  ASSERT_EQ(focusedControl(), "optSpacing");
  press(Qt::Key_Left);
  EXPECT_EQ(focusedControl(), "optTime");
  EXPECT_TRUE(selected("optTime"));
  EXPECT_EQ(look("txtTSpacing"), "active");
  press(Qt::Key_Tab);
  EXPECT_EQ(focusedControl(), "optElliptic");
  press(Qt::Key_Right);
  EXPECT_TRUE(selected("optParabolic"));
  press(Qt::Key_Tab);
  EXPECT_EQ(focusedControl(), "txtTDrainDepth");
  press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(focusedControl(), "optParabolic");
}

TEST_F(KeyPathTest, TabEntersAGroupAtTheOptionSelectedFromCode) {
  click("optKirk");  // the mouse leaves the focus on it
  click("cmdTReset");
  ASSERT_TRUE(selected("optHoog"));
  const QStringList round = tabRound(window_.get());
  EXPECT_TRUE(round.contains("optHoog"));
  EXPECT_FALSE(round.contains("optKirk"));
}

TEST_F(KeyPathTest, AnOptionFocusedWithoutBeingSelectedHandsTheStopBack) {
  // A press on the option, released away from it, focuses it and selects nothing.
  QTest::mousePress(find("optDC"), Qt::LeftButton);
  QTest::mouseRelease(find("optDC"), Qt::LeftButton, {}, QPoint(-20, -20));
  ASSERT_EQ(focusedControl(), "optDC");
  ASSERT_TRUE(selected("optSSpacing"));

  press(Qt::Key_Tab);
  const QStringList round = tabRound(window_.get());
  EXPECT_TRUE(round.contains("optSSpacing"));
  EXPECT_FALSE(round.contains("optDC"));
}

struct CaptionClickCase {
  const char* name;
  const char* focusedBefore;
  int tab;
};

void PrintTo(const CaptionClickCase& c, std::ostream* os) { *os << c.name; }

class CaptionClickTest : public KeyPathTest,
                         public ::testing::WithParamInterface<CaptionClickCase> {};

TEST_P(CaptionClickTest, LeavesTheFocusOnTheCaptionRowWhereArrowsChangeTheTab) {
  const CaptionClickCase& c = GetParam();
  clickControl(c.focusedBefore);
  ASSERT_EQ(focusedControl(), c.focusedBefore);
  chooseTab(c.tab);

  EXPECT_EQ(focusedControl(), "tabSpacing");
  EXPECT_FALSE(find<QComboBox>("ComboSize")->lineEdit()->hasSelectedText());
  EXPECT_EQ(tabs()->currentTab(), c.tab);

  // The arrow keys change the tab and run the diagram update, as a click does.
  press(c.tab == 0 ? Qt::Key_Right : Qt::Key_Left);
  EXPECT_EQ(tabs()->currentTab(), 1);
  EXPECT_EQ(picturesSet(), "picTransient");
  press(Qt::Key_Right);
  EXPECT_EQ(tabs()->currentTab(), 2);
  EXPECT_EQ(picturesSet(), "picSubIrrigate");
  EXPECT_EQ(focusedControl(), "tabSpacing");
}

INSTANTIATE_TEST_SUITE_P(
    FocusBefore, CaptionClickTest,
    ::testing::Values(CaptionClickCase{"FromAnInputOfThePage", "txtDrainDepth", 2},
                      CaptionClickCase{"FromAnOptionOfThePage", "optHoog", 2},
                      CaptionClickCase{"FromCalculate", "cmdCalculate", 2},
                      CaptionClickCase{"FromQuit", "cmdQuit", 2},
                      CaptionClickCase{"OnTheCurrentCaption", "cmdShow", 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(KeyPathTest, TheCaptionRowDrawsItsFocus) {
  clickControl("txtDrainDepth");
  const QImage unfocused = tabs()->captionRow()->grab().toImage();
  chooseTab(0);
  ASSERT_EQ(focusedControl(), "tabSpacing");
  EXPECT_NE(tabs()->captionRow()->grab().toImage(), unfocused);

  press(Qt::Key_Tab);
  EXPECT_EQ(focusedControl(), "txtDrainDepth") << "Tab goes on into the current page";
}

}  // namespace
}  // namespace wexmoor::gui
