// The equation and mode options, and the buttons that show the hidden equivalent-depth boxes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <QRadioButton>
#include <QTest>

#include "tests/gui/handlers_fixture.h"

namespace wexmoor::gui {
namespace {

using Entries = std::vector<std::string>;

// Drives the options and buttons and compares what the journal recorded, in order, with the
// expected entries. The usual pattern is to bring the window into a starting state, call take() to
// drop what that recorded, act once, and compare the next take(). Because the whole list is
// compared, an extra change fails a test just as a missing one does. Way lists the means of
// selecting an option, which must all lead to the same result.
enum class Way { Mouse, ArrowKey, SpaceKey, Code };

struct EquationCase {
  const char* name;
  Way way;
};

void PrintTo(const EquationCase& c, std::ostream* os) { *os << c.name; }

class EquationTest : public HandlersTest, public ::testing::WithParamInterface<EquationCase> {
protected:
  // Selects the option as the case says; the arrow key moves from its partner.
  void select(const char* option, const char* partner) {
    switch (GetParam().way) {
      case Way::Mouse:
        click(option);
        break;
      case Way::ArrowKey:
        find(partner)->setFocus();
        // Down goes from optHoog to optKirk and Up goes back, so the key depends on the target.
        // The partner gets the focus first because the arrow moves on from the focused option.
        QTest::keyClick(find(partner), QString(option) == "optKirk" ? Qt::Key_Down : Qt::Key_Up);
        break;
      case Way::SpaceKey:
        find(option)->setFocus();
        QTest::keyClick(find(option), Qt::Key_Space);
        break;
      case Way::Code:
        // No mouse or key event is involved, so this case passes only if the handler reacts to the
        // change of state and not to a click.
        find<QRadioButton>(option)->setChecked(true);
        break;
    }
  }
};

TEST_P(EquationTest, SwitchesTheCaptionAndTheSteadyStatePictureButNotTheText) {
  // A text other than the default 0, so that a handler that reset the field would be noticed.
  type("txtMidDepth", "3");
  journal_->take();

  select("optKirk", "optHoog");
  EXPECT_EQ(caption("lblMidplane"), "Ponded depth above ground surface (in)");
  EXPECT_EQ(journal_->take(), (Entries{"optHoog cleared", "picSteady hidden",
                                       "picKirkham shown"}));

  // The way back is not a mirror image: here the new picture is shown before the old one is
  // hidden, while the switch to optKirk hides first.
  select("optHoog", "optKirk");
  EXPECT_EQ(caption("lblMidplane"), "Depth to mid-drain  water table (ft)");
  EXPECT_EQ(journal_->take(), (Entries{"optKirk cleared", "picSteady shown",
                                       "picKirkham hidden"}));
  EXPECT_EQ(text("txtMidDepth"), "3");
}

INSTANTIATE_TEST_SUITE_P(Ways, EquationTest,
                         ::testing::Values(EquationCase{"Mouse", Way::Mouse},
                                           EquationCase{"ArrowKey", Way::ArrowKey},
                                           EquationCase{"SpaceKey", Way::SpaceKey},
                                           EquationCase{"Code", Way::Code}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(HandlersTest, OnAnotherTabTheEquationChangesTheCaptionOnly) {
  click("optKirk");
  chooseTab(1);
  ASSERT_EQ(picturesSet(), "picTransient");
  journal_->take();

  // Set by code because the option is on the first tab, which is not in front. No picture entry
  // may follow, since the picture in place belongs to the second tab.
  find<QRadioButton>("optHoog")->setChecked(true);
  EXPECT_EQ(caption("lblMidplane"), "Depth to mid-drain  water table (ft)");
  EXPECT_EQ(journal_->take(), (Entries{"optKirk cleared"}));
  EXPECT_EQ(picturesSet(), "picTransient");
}

TEST_F(HandlersTest, WithTheWindowWideKirkhamTakesThePlaceInViewAndTheToggleKeepsIt) {
  // Calculating first gives the boxes a result, so that txtKS can be seen to hold it once
  // picKirkham comes into view.
  click("cmdCalculate");
  click("cmdShow");
  click("optKirk");
  EXPECT_TRUE(whollyInView("picKirkham"));
  EXPECT_FALSE(find("picSteady")->isVisible());
  EXPECT_EQ(text("txtKS"), " 105.9");

  // Two presses bring the window back to the same width, and the chosen picture must survive both.
  click("cmdShow");
  click("cmdShow");
  EXPECT_EQ(picturesSet(), "picKirkham");
}

// One change of mode with the full list of entries that it must cause.
struct ModeCase {
  const char* name;
  int tab;
  const char* selectedFirst;  // nullptr when the option's partner is selected at design
  const char* option;
  Entries changes;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class ModeTest : public HandlersTest, public ::testing::WithParamInterface<ModeCase> {};

// The equality also proves that the texts are kept, because a changed text would add an entry of
// its own.
TEST_P(ModeTest, MovesTheLooksSpacingFieldFirstAndKeepsEveryText) {
  const ModeCase& c = GetParam();
  chooseTab(c.tab);
  // Clicking an option that is already selected changes nothing, so the partner has to be selected
  // first where the design selects the tested option.
  if (c.selectedFirst != nullptr) click(c.selectedFirst);
  journal_->take();

  click(c.option);
  EXPECT_EQ(journal_->take(), c.changes);
}

INSTANTIATE_TEST_SUITE_P(
    Options, ModeTest,
    ::testing::Values(
        ModeCase{"optDC",
                 0,
                 nullptr,
                 "optDC",
                 {"optSSpacing cleared", "txtSpacing colour",
                  "txtSpacing enabled", "txtDCoeff colour", "txtDCoeff disabled"}},
        ModeCase{"optSSpacing",
                 0,
                 "optDC",
                 "optSSpacing",
                 {"optDC cleared", "txtSpacing colour",
                  "txtSpacing disabled", "txtDCoeff colour", "txtDCoeff enabled"}},
        ModeCase{"optTime",
                 1,
                 nullptr,
                 "optTime",
                 {"optSpacing cleared", "txtTSpacing colour",
                  "txtTSpacing enabled", "txtTime colour", "txtTime disabled"}},
        ModeCase{"optSpacing",
                 1,
                 "optTime",
                 "optSpacing",
                 {"optTime cleared", "txtTSpacing colour",
                  "txtTSpacing disabled", "txtTime colour", "txtTime enabled"}}),
    [](const auto& row) { return std::string(row.param.name); });

// The computed 105.9 replaces the default 80 and stays in the field when the mode changes; only
// the looks move.
TEST_F(HandlersTest, DrainageCoefficientAfterASpacingCalculationMakesTheSpacingAnInput) {
  click("cmdCalculate");
  click("optDC");
  EXPECT_EQ(text("txtSpacing"), " 105.9");
  EXPECT_EQ(look("txtSpacing"), "active");
  EXPECT_EQ(text("txtDCoeff"), "0.375");
  EXPECT_EQ(look("txtDCoeff"), "inactive");

  // Choosing the spacing mode again takes the computed result for an input no longer.
  click("optSSpacing");
  EXPECT_EQ(look("txtSpacing"), "inactive");
  EXPECT_EQ(text("txtSpacing"), " 105.9");
}

// The calculations leave both spacing fields active. Running an option's handler again would turn
// them inactive, so their looks show that the clicks did nothing, and the only entries come from
// the change of tab.
TEST_F(HandlersTest, AClickOnTheSelectedOptionRunsNoHandler) {
  click("cmdCalculate");
  click("optKirk");
  chooseTab(1);
  click("cmdTCal");
  chooseTab(0);
  journal_->take();

  click("optSSpacing");
  click("optKirk");
  chooseTab(1);
  click("optSpacing");
  EXPECT_EQ(journal_->take(), (Entries{"picKirkham hidden", "picTransient shown"}));
  EXPECT_EQ(look("txtSpacing"), "active");
  EXPECT_EQ(look("txtTSpacing"), "active");
}

// The journal notes a box as shown even while its page is behind, so both boxes are recorded at
// once although only the one on the current tab is visible.
TEST_F(HandlersTest, HiddenDepthBoxesShowEachOnItsOwnTabWithTheirTexts) {
  click("cmdCalculate");
  journal_->take();

  click("Command2");
  EXPECT_EQ(journal_->take(), (Entries{"txtdeT shown", "txtdeS shown"}));
  EXPECT_TRUE(find("txtdeS")->isVisible());
  EXPECT_FALSE(find("txtdeT")->isVisible());
  EXPECT_EQ(text("txtdeS"), " 1.651628");
  chooseTab(1);
  EXPECT_TRUE(find("txtdeT")->isVisible());
  EXPECT_FALSE(find("txtdeS")->isVisible());
  EXPECT_EQ(text("txtdeT"), "");
  chooseTab(2);
  // Command2 leaves the third box alone, even on that box's own tab.
  EXPECT_TRUE(find("txtdeSb")->isHidden());
  journal_->take();

  click("Command1");
  EXPECT_EQ(journal_->take(), (Entries{"txtdeT hidden", "txtdeS hidden"}));
  EXPECT_EQ(text("txtdeS"), " 1.651628");
}

}  // namespace
}  // namespace wexmoor::gui
