// Reset, and the diagram update on a click or double-click of the tab control.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include "tests/gui/handlers_fixture.h"

namespace wexmoor::gui {
namespace {

using Entries = std::vector<std::string>;
using Texts = std::vector<std::pair<const char*, const char*>>;

// The fields are first moved away from the values Reset gives them, so that each step Reset takes
// shows up as a change in the journal.
TEST_F(HandlersTest, ResetTakesItsStepsInOrderAndASecondResetChangesNothing) {
  type("txtDrainDepth", "5");
  type("txtImpDepth", "7");
  type("txtMidDepth", "2");
  type("txtHydCon", "4");
  type("txtDCoeff", "0.5");
  click("optDC");
  type("txtSpacing", "90");
  click("optKirk");
  click("cmdShow");
  auto* list = find<QComboBox>("ComboSize");
  for (int i = 0; i < 4; ++i) QTest::keyClick(list, Qt::Key_Down);
  journal_->take();

  click("cmdTReset");
  // The comparison is on order as well as content: the window narrows first, the options and
  // pictures follow, and a field's look is set before the texts are written. The typed 5, 7, 2, 4,
  // 0.5 and 90 come back as 4, 6, 0, 3, 0.375 and 80.
  EXPECT_EQ(journal_->take(),
            (Entries{"width 6840", "ComboSize Select Drain Diameter", "optKirk cleared",
                     "picSteady shown", "picKirkham hidden", "optDC cleared",
                     "txtSpacing colour", "txtSpacing disabled",
                     "txtDCoeff colour", "txtDCoeff enabled", "txtDrainDepth 4", "txtImpDepth 6",
                     "txtMidDepth 0", "txtHydCon 3", "txtDCoeff 0.375", "txtSpacing 80"}));
  EXPECT_EQ(caption("cmdShow"), "Show Diagram");
  EXPECT_EQ(caption("lblMidplane"), "Depth to mid-drain  water table (ft)");
  EXPECT_EQ(list->currentText(), "Select Drain Diameter");
  EXPECT_EQ(list->currentIndex(), -1);

  click("cmdTReset");
  // With everything already at its reset value, not even a repeated write of the same text may be
  // journalled.
  EXPECT_EQ(journal_->take(), Entries{});

  click("cmdShow");
  // Reset also put the button back to its hidden state: one click widens the window from 6840 to
  // 13995 instead of narrowing it.
  EXPECT_EQ(width(), 13995.0f);
  EXPECT_TRUE(whollyInView("picSteady"));
}

TEST_F(HandlersTest, ResetOnTheTransientTabGivesTheResultFieldItsLookBeforeItsText) {
  chooseTab(1);
  type("txtTime", "2");
  type("txtTDrainDepth", "5");
  click("cmdTCal");
  // Reset can record a change of look only if the calculation has made the result field active, so
  // the test ends here when it has not.
  ASSERT_EQ(look("txtTSpacing"), "active");
  journal_->take();

  click("cmdTReset");
  // The list appears although the test chose no drain, because the calculation had picked an
  // entry. There is no width entry, as the window was never widened.
  EXPECT_EQ(journal_->take(),
            (Entries{"ComboSize Select Drain Diameter", "txtTime 1", "txtTDrainDepth 4",
                     "txtTSpacing colour", "txtTSpacing disabled", "txtTSpacing 80"}));
}

// One user action in one of three forms. The test looks at tab first and at typed second, so
// control is read only when tab is -1.
struct Step {
  int tab;  // -1 for a step on a control
  const char* control;
  const char* typed;  // nullptr for a click
};

// Build the steps through these three functions: they fill the members a form does not use with -1
// or nullptr. An empty text passed to typeInto is still typing, since only nullptr stands for a
// click.
Step onTab(int tab) { return {tab, nullptr, nullptr}; }
Step clickOn(const char* control) { return {-1, control, nullptr}; }
Step typeInto(const char* control, const char* text) { return {-1, control, text}; }

struct ResetCase {
  const char* name;
  std::vector<Step> steps;
  // Holds fields that must keep their text as well as fields that Reset restores. An empty list
  // checks nothing.
  Texts texts;
  std::vector<std::pair<const char*, const char*>> looks;
  std::vector<const char*> selected;
  const char* pictures;
};

void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }

class ResetTest : public HandlersTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetTest, RestoresOneTabAndLeavesTheRest) {
  const ResetCase& c = GetParam();
  for (const Step& step : c.steps) {
    if (step.tab >= 0) {
      chooseTab(step.tab);
    } else if (step.typed != nullptr) {
      type(step.control, step.typed);
    } else {
      click(step.control);
    }
  }
  const int tab = tabs()->currentTab();

  click("cmdTReset");
  for (const auto& [field, shown] : c.texts) EXPECT_EQ(text(field), shown) << field;
  for (const auto& [field, shown] : c.looks) EXPECT_EQ(look(field), shown) << field;
  for (const char* option : c.selected) {
    EXPECT_TRUE(find<QRadioButton>(option)->isChecked()) << option;
  }
  EXPECT_TRUE(find<QRadioButton>("optHoog")->isChecked());
  EXPECT_EQ(caption("lblMidplane"), "Depth to mid-drain  water table (ft)");
  EXPECT_EQ(find<QComboBox>("ComboSize")->currentText(), "Select Drain Diameter");
  EXPECT_EQ(tabs()->currentTab(), tab);
  EXPECT_EQ(picturesSet(), c.pictures);

  // With the Hooghoudt equation selected, the first tab shows its diagram.
  chooseTab(0);
  // Had Reset left Kirkham in force, the cases that chose it would get picKirkham here.
  EXPECT_EQ(picturesSet(), "picSteady");
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, ResetTest,
    ::testing::Values(
        ResetCase{"SteadyStateAfterACalculation",
                  {clickOn("cmdCalculate")},
                  {{"txtSpacing", "80"}, {"txtDCoeff", "0.375"}, {"txtSS", " 105.9"},
                   {"txtSde", " 1.651628"}, {"txtdeS", " 1.651628"}},
                  {{"txtSpacing", "inactive"}, {"txtDCoeff", "active"}},
                  {"optSSpacing"},
                  "picSteady"},
        ResetCase{"SteadyStateInCoefficientMode",
                  {clickOn("optDC"), typeInto("txtSpacing", "120"), clickOn("cmdCalculate")},
                  {{"txtSpacing", "80"}, {"txtDCoeff", "0.375"}, {"txtSS", " 120"}},
                  {{"txtSpacing", "inactive"}, {"txtDCoeff", "active"}},
                  {"optSSpacing"},
                  "picSteady"},
        ResetCase{"SteadyStateWithKirkham",
                  {clickOn("optKirk"), typeInto("txtMidDepth", "3")},
                  {{"txtMidDepth", "0"}},
                  {},
                  {},
                  "picSteady"},
        ResetCase{"TransientInTimeModeWithAParabola",
                  {typeInto("txtDrainDepth", "5"), onTab(1), clickOn("optTime"),
                   clickOn("optParabolic"), typeInto("txtTSpacing", "50"),
                   typeInto("txtTDrainDepth", "5"), typeInto("txtTDrainPor", "0.05"),
                   clickOn("cmdTCal")},
                  {{"txtTime", "1"}, {"txtTSpacing", "80"}, {"txtTDrainDepth", "4"},
                   {"txtTImpDepth", "6"}, {"txtTDrainPor", "0.03"}, {"txtTs", "S"},
                   {"txtTdd", " 5"}, {"txtDrainDepth", "5"}},
                  {{"txtTime", "active"}, {"txtTSpacing", "inactive"}},
                  {"optSpacing", "optParabolic"},
                  "picTransient"},
        ResetCase{"TransientWithKirkhamKeepsThePondedDepth",
                  {clickOn("optKirk"), typeInto("txtMidDepth", "3"), onTab(1)},
                  {{"txtMidDepth", "3"}},
                  {},
                  {},
                  "picTransient"},
        ResetCase{"SubIrrigationRestoresTheSteadyStateTab",
                  {typeInto("txtDrainDepth", "5"), clickOn("optDC"), clickOn("optKirk"),
                   typeInto("txtMidDepth", "3"), onTab(2), typeInto("txtMidDrain", "0.5"),
                   typeInto("txtICoeff", "0.3"), clickOn("cmdSbCalculate")},
                  {{"txtDrainDepth", "4"}, {"txtMidDepth", "0"}, {"txtSpacing", "80"},
                   {"txtMidDrain", "0.5"}, {"txtICoeff", "0.3"}, {"txtSbM", "0.5"}},
                  {{"txtSpacing", "inactive"}, {"txtDCoeff", "active"},
                   {"txtSbSpacing", "active"}},
                  {"optSSpacing"},
                  "picSubIrrigate"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(HandlersTest, AfterResetTheFirstDiameterIsChosenAgainAndTheWorkingValuesStay) {
  auto* list = find<QComboBox>("ComboSize");
  for (int i = 0; i < 4; ++i) QTest::keyClick(list, Qt::Key_Down);
  click("cmdCalculate");
  const QString equivalentDepth = text("txtdeS");
  // The later comparisons prove something only if this depth differs from the one a run without a
  // chosen drain would show.
  ASSERT_NE(equivalentDepth, " 1.651628");  // the 6-inch drain's, not the first entry's

  click("cmdTReset");
  // Kirkham computes no equivalent depth: it shows the one left before the Reset.
  click("optKirk");
  click("cmdCalculate");
  EXPECT_EQ(text("txtSde"), equivalentDepth);
  EXPECT_EQ(text("txtdeS"), equivalentDepth);
  // With nothing chosen the calculation falls back to the first list entry, so the box reads "<4"
  // and not the earlier 6.
  EXPECT_EQ(text("txtS2r"), "<4");
  EXPECT_EQ(list->currentText(), "Tile Diameter < 4 inches");
}

struct UpdateCase {
  const char* name;
  bool kirkham;
  int tab;
  bool doubleClick;
  const char* pictures;
};

void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.name; }

class DiagramUpdateTest : public HandlersTest,
                          public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(DiagramUpdateTest, TheCurrentTabsDiagramIsTheOneSetAndComesInViewWithShowDiagram) {
  const UpdateCase& c = GetParam();
  if (c.kirkham) click("optKirk");
  // Starts from a different tab, so that the click under test is a real change: tab 0 starts from
  // 1, 1 from 2 and 2 from 0.
  chooseTab((c.tab + 1) % 3);
  journal_->take();

  if (c.doubleClick) {
    doubleClickTab(c.tab);
  } else {
    chooseTab(c.tab);
  }
  ASSERT_EQ(tabs()->currentTab(), c.tab);
  EXPECT_EQ(picturesSet(), c.pictures);
  for (const std::string& entry : journal_->take()) {
    // Searching backwards from position 0 can match only at the start, so the result is 0 for
    // "picSteady shown" and npos for "width 6840".
    EXPECT_EQ(entry.rfind("pic", 0), 0u) << entry;  // pictures only, no width
  }
  EXPECT_EQ(width(), 6840.0f);

  click("cmdShow");
  EXPECT_TRUE(whollyInView(c.pictures));
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, DiagramUpdateTest,
    ::testing::Values(UpdateCase{"SteadyStateHooghoudt", false, 0, false, "picSteady"},
                      UpdateCase{"SteadyStateKirkham", true, 0, false, "picKirkham"},
                      UpdateCase{"Transient", false, 1, false, "picTransient"},
                      UpdateCase{"SubIrrigation", true, 2, false, "picSubIrrigate"},
                      UpdateCase{"SteadyStateKirkhamDoubleClick", true, 0, true, "picKirkham"},
                      UpdateCase{"TransientDoubleClick", false, 1, true, "picTransient"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace wexmoor::gui
