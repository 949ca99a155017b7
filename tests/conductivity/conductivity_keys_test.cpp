// The conductivity window's key paths, driven by real key presses: its
// keyboard order with the unit options visited at the selected unit, the
// arrow keys among the units, and Return on Calculate.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>

#include "tests/conductivity/conductivity_fixture.h"
#include "tests/gui/keyboard.h"
#include "tests/gui/window_fixture.h"

namespace wexmoor::gui {
namespace {

// The grid's cells in keyboard order: the headings, then rows 7 to 1, each from right to left.
QStringList cellsInOrder() {
  QStringList cells;
  for (int row : {0, 7, 6, 5, 4, 3, 2, 1}) {
    for (const char* column : {"txtY", "txtX", "txtPoint"}) {
      cells << QString("%1_%2").arg(column).arg(row);
    }
  }
  return cells;
}

class ConductivityKeysTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    click("cndHydCon");
    conductivity_ = theConductivityWindow();
    activate(conductivity_);
  }

  void TearDown() override {
    if (!openConductivityWindows().empty()) conductivity_->close();
    runPendingDeletions();
    WindowTest::TearDown();
  }

  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    pressKey(conductivity_, key, modifiers);
  }

  bool selected(const QString& option) const {
    return gui::find<QRadioButton>(conductivity_, option)->isChecked();
  }

  ConductivityWindow* conductivity_ = nullptr;
};

TEST_F(ConductivityKeysTest, TabVisitsTheUnitsAtTheSelectedOneThenTheGridThenCalculate) {
  ASSERT_EQ(focusedControl(), "txtX_1");
  tabTo(conductivity_, "optUnits_3");  // "feet/day", among the indices 0 to 4 before the grid

  QStringList expected = cellsInOrder();
  expected << "cmdK_Effect";
  EXPECT_EQ(tabRound(conductivity_), expected);
  QStringList backwards(expected.rbegin(), expected.rend());
  EXPECT_EQ(tabRound(conductivity_, Qt::ShiftModifier), backwards);
}

TEST_F(ConductivityKeysTest, TypingAtOnceReplacesTheFirstThickness) {
  ASSERT_EQ(focusedControl(), "txtX_1");
  press(Qt::Key_6);
  EXPECT_EQ(gui::find<QLineEdit>(conductivity_, "txtX_1")->text(), "6");
}

TEST_F(ConductivityKeysTest, ArrowKeysWalkTheUnitsAsTheyStandAndMoveTheirStop) {
  tabTo(conductivity_, "optUnits_3");
  press(Qt::Key_Down);
  EXPECT_EQ(focusedControl(), "optUnits_4");
  EXPECT_TRUE(selected("optUnits_4"));
  // Upwards on screen: feet/day, centimeters/day, inches/day, feet/hour,
  // centimeters/hour, inches/hour.
  for (const char* option : {"optUnits_3", "optUnits_2", "optUnits_6", "optUnits_1",
                             "optUnits_0", "optUnits_5"}) {
    press(Qt::Key_Up);
    EXPECT_EQ(focusedControl(), option);
    EXPECT_TRUE(selected(option)) << option;
  }

  // "inches/hour" has index 5: its stop comes after Calculate.
  press(Qt::Key_Tab);
  ASSERT_EQ(focusedControl(), "txtY_0");
  QStringList expected = cellsInOrder().mid(1);
  expected << "cmdK_Effect" << "optUnits_5";
  EXPECT_EQ(tabRound(conductivity_), expected);
}

TEST_F(ConductivityKeysTest, ReturnOnCalculateHandsTheConductivityOver) {
  tabTo(conductivity_, "optUnits_3");
  press(Qt::Key_Up);  // "centimeters/day"
  press(Qt::Key_Up);  // "inches/day"
  press(Qt::Key_Up);  // "feet/hour": the design layer gives 24 ft/day
  ASSERT_TRUE(selected("optUnits_1"));
  tabTo(conductivity_, "cmdK_Effect");
  press(Qt::Key_Return);

  EXPECT_TRUE(openConductivityWindows().empty());
  for (const char* field : {"txtHydCon", "txtTHydCon", "txtSHydCon"}) {
    EXPECT_EQ(text(field), " 24") << field;
  }
}

}  // namespace
}  // namespace wexmoor::gui
