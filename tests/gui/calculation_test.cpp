// The three Calculate buttons on typed inputs: results, value boxes, looks and messages.
//
// Expected texts come from an independent float32 reference of the three
// calculations; they are the exact texts the window shows (tolerance zero).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <QComboBox>
#include <QEvent>
#include <QTest>

#include "common/fault.h"
#include "tests/gui/window_fixture.h"

namespace wexmoor::gui {
namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

// Shared base of the calculation tests, including the parameterised ones, so they can all compare
// many boxes in one call.
class CalculationTest : public WindowTest {
protected:
  void expectTexts(const Texts& expected) {
    // A mismatch does not stop the loop, so one run reports each wrong box by name.
    for (const auto& [field, shown] : expected) EXPECT_EQ(text(field), shown) << field;
  }
};

TEST_F(CalculationTest, SteadyStateSpacingByHooghoudtFromTheDefaults) {
  click("cmdCalculate");

  // Numbers written by the program start with a space in the sign's place, while the coefficient
  // keeps the text it had, 0.375. The leading space therefore tells a written box from an
  // untouched one.
  expectTexts({{"txtSpacing", " 105.9"}, {"txtSS", " 105.9"}, {"txtKS", " 105.9"},
               {"txtSde", " 1.651628"}, {"txtdeS", " 1.651628"},
               {"txtSdd", " 4"}, {"txtKb", " 4"}, {"txtSK", " 3"}, {"txtKK", " 3"},
               {"txtSM", " 4"}, {"txtKt", " 0"}, {"txtSd", " 2"}, {"txtKd", " 2"},
               {"txtDCoeff", "0.375"}});
  // The result box is inactive until a calculation succeeds; the fault test further down checks
  // the other half of this rule.
  EXPECT_EQ(look("txtSpacing"), "active");
  EXPECT_EQ(look("txtDCoeff"), "active");
  // No entry was chosen: the first one is used, chosen, and shown in every 2r box.
  EXPECT_EQ(find<QComboBox>("ComboSize")->currentText(), "Tile Diameter < 4 inches");
  expectTexts({{"txtS2r", "<4"}, {"txtK2r", "<4"}, {"txtT2r", "<4"}, {"txtSb2r", "<4"}});
  // Boxes of the other diagrams stay as designed.
  expectTexts({{"txtTdd", "dd"}, {"txtSbS", "S"}, {"txtdeT", ""}});
}

// Both expected texts are checked in two boxes each: the result on the tab and its copy in the
// diagram.
struct TransientCase {
  const char* name;
  const char* shape;
  const char* spacing;
  const char* equivalentDepth;
};

void PrintTo(const TransientCase& c, std::ostream* os) { *os << c.name; }

// The parameter interface is added separately because TestWithParam would bring in a second
// testing::Test base beside the one from CalculationTest.
class TransientTest : public CalculationTest,
                      public ::testing::WithParamInterface<TransientCase> {};

TEST_P(TransientTest, SpacingForTheDefaultTimeIsWrittenUnrounded) {
  const TransientCase& c = GetParam();
  chooseTab(1);
  click(c.shape);
  click("cmdTCal");

  // The spacing keeps its seven significant digits here, such as 108.5575, where the steady-state
  // result shows one decimal.
  expectTexts({{"txtTSpacing", c.spacing}, {"txtTs", c.spacing},
               {"txtTde", c.equivalentDepth}, {"txtdeT", c.equivalentDepth},
               {"txtTdd", " 4"}, {"txtTk", " 3"}, {"txtTf", " 0.03"}, {"txtTm0", " 4"},
               {"txtTm1", " 3"}, {"txtTd", " 2"}, {"txtTime", "1"}});
  EXPECT_EQ(look("txtTSpacing"), "active");
  expectTexts({{"txtS2r", "<4"}, {"txtK2r", "<4"}, {"txtT2r", "<4"}, {"txtSb2r", "<4"}});
  // Steady-state diagram boxes keep their design texts, although the 2r boxes of every diagram
  // were filled just above.
  expectTexts({{"txtSS", "S"}, {"txtSdd", "dd"}});
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TransientTest,
    ::testing::Values(TransientCase{"Elliptic", "optElliptic", " 108.5575", " 1.658332"},
                      TransientCase{"Parabolic", "optParabolic", " 57.55553", " 1.444649"}),
    [](const auto& row) { return std::string(row.param.name); });

// An empty typed list leaves the inputs at their defaults.
struct SubirrigationCase {
  const char* name;
  Texts typed;
  const char* spacing;
  const char* equivalentDepth;
};

void PrintTo(const SubirrigationCase& c, std::ostream* os) { *os << c.name; }

class SubirrigationTest : public CalculationTest,
                          public ::testing::WithParamInterface<SubirrigationCase> {};

TEST_P(SubirrigationTest, SpacingForTheTypedInputs) {
  const SubirrigationCase& c = GetParam();
  chooseTab(2);
  for (const auto& [field, typed] : c.typed) type(field, typed);
  click("cmdSbCalculate");

  expectTexts({{"txtSbSpacing", c.spacing}, {"txtSbS", c.spacing},
               {"txtSbde", c.equivalentDepth}, {"txtdeSb", c.equivalentDepth}});
  EXPECT_EQ(look("txtSbSpacing"), "active");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SubirrigationTest,
    ::testing::Values(SubirrigationCase{"Defaults", {}, " 59", " 1.452066"},
                      SubirrigationCase{"MidDrainHeight0", {{"txtMidDrain", "0"}}, " 78.4",
                                        " 1.557439"},
                      SubirrigationCase{"MidDrainHeight1_5", {{"txtMidDrain", "1.5"}}, " 42.3",
                                        " 1.310953"},
                      SubirrigationCase{"Conductivity1", {{"txtSHydCon", "1"}}, " 32.8",
                                        " 1.192212"},
                      SubirrigationCase{"IrrigationCoefficient0_1", {{"txtICoeff", "0.1"}},
                                        " 95.5", " 1.622212"}),
    [](const auto& row) { return std::string(row.param.name); });

// The two typed heights come out differently: 2.0 is read as a number and written back as 2 with a
// leading space, while 1.0 is copied as typed. The spacing stays 59, as with the defaults.
TEST_F(CalculationTest, SubirrigationWritesItsOwnBoxesAndTheTypedMidDrainText) {
  chooseTab(2);
  type("txtMidDrain", "1.0");
  type("txtOverDrain", "2.0");
  click("cmdSbCalculate");

  expectTexts({{"txtSbSpacing", " 59"}, {"txtSbdd", " 4"}, {"txtSbd", " 2"}, {"txtSbK", " 3"},
               {"txtSbY0", " 2"}, {"txtSbM", "1.0"}});
  expectTexts({{"txtSdd", "dd"}, {"txtTdd", "dd"}, {"txtdeS", ""}});
}

TEST_F(CalculationTest, ADiameterChosenInTheListIsUsedOnEveryTab) {
  auto* list = find<QComboBox>("ComboSize");
  // The list starts with nothing chosen, so four presses go from index -1 to index 3, the 6 inch
  // entry.
  for (int i = 0; i < 4; ++i) QTest::keyClick(list, Qt::Key_Down);
  ASSERT_EQ(list->currentText(), "Tile Diameter = 6 inches");

  chooseTab(2);
  click("cmdSbCalculate");
  // The larger drain widens the default spacing from 59 to 60.6, which shows that the chosen
  // radius reached the formulas and not just the boxes.
  expectTexts({{"txtSbSpacing", " 60.6"}, {"txtSbde", " 1.643242"}});
  expectTexts({{"txtS2r", " 6"}, {"txtK2r", " 6"}, {"txtT2r", " 6"}, {"txtSb2r", " 6"}});
  EXPECT_EQ(list->currentText(), "Tile Diameter = 6 inches");
}

struct ListCase {
  const char* name;
  int downs;          // arrow-key presses on the list, from no entry chosen
  const char* typed;  // then typed over the whole list text, or nullptr
  const char* spacing;
  const char* box;  // the 2r boxes
  // The entry the calculation used, chosen and shown afterwards.
  int used;
  const char* usedText;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class DiameterChoiceTest : public CalculationTest,
                           public ::testing::WithParamInterface<ListCase> {};

TEST_P(DiameterChoiceTest, ChoosesAndShowsTheEntryTheCalculationUsed) {
  const ListCase& c = GetParam();
  auto* list = find<QComboBox>("ComboSize");
  for (int i = 0; i < c.downs; ++i) QTest::keyClick(list, Qt::Key_Down);
  if (c.typed != nullptr) {
    list->lineEdit()->selectAll();
    QTest::keyClicks(list, c.typed);
  }

  click("cmdCalculate");
  expectTexts({{"txtSpacing", c.spacing}, {"txtS2r", c.box}});
  EXPECT_EQ(list->currentIndex(), c.used);
  EXPECT_EQ(list->currentText(), c.usedText);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, DiameterChoiceTest,
    ::testing::Values(
        ListCase{"NoEntryChosenTakesTheFirst", 0, nullptr, " 105.9", "<4", 0,
                 "Tile Diameter < 4 inches"},
        ListCase{"SixInchEntry", 4, nullptr, " 107.8", " 6", 3, "Tile Diameter = 6 inches"},
        ListCase{"TextThatIsNoEntryOverTheSixInchEntry", 4, "six inches", " 105.9", "<4", 0,
                 "Tile Diameter < 4 inches"},
        // The chosen index stays 0, yet the list must show the entry's text again.
        ListCase{"TextThatIsNoEntryOverTheFirstEntry", 1, "six inches", " 105.9", "<4", 0,
                 "Tile Diameter < 4 inches"}),
    [](const auto& row) { return std::string(row.param.name); });

// Records the order in which a text box's colour and enabled state change.
class LookOrder : public QObject {
public:
  // Events in order of arrival, repeats included, so a look that is set twice would show up too.
  std::vector<QEvent::Type> changes;

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange) {
      changes.push_back(event->type());
    }
    // False lets the event go on to the box, so watching does not alter its behaviour.
    return false;
  }
};

TEST_F(CalculationTest, AWrittenResultTakesTheActiveLookColourFirstThenEnabled) {
  LookOrder order;
  // Installed just before the click, so changes made while the window was being built are not
  // recorded.
  find("txtSpacing")->installEventFilter(&order);
  click("cmdCalculate");

  EXPECT_EQ(look("txtSpacing"), "active");
  EXPECT_EQ(order.changes, (std::vector<QEvent::Type>{QEvent::PaletteChange,
                                                       QEvent::EnabledChange}));
}

TEST_F(CalculationTest, AFaultIsToldAndTheProgramGoesOn) {
  // The calculation divides by this coefficient, so zero brings on the fault.
  type("txtDCoeff", "0");
  click("cmdCalculate");

  EXPECT_EQ(takeMessages(), std::vector<std::string>{faultMessage(Fault::DivisionByZero)});
  // What came before the fault stays; the result field keeps its text and look.
  expectTexts({{"txtSdd", " 4"}, {"txtSd", " 2"}, {"txtS2r", "<4"}, {"txtSpacing", "80"},
               {"txtSS", "S"}});
  EXPECT_EQ(look("txtSpacing"), "inactive");

  // A valid value afterwards must give the usual result, so the fault leaves nothing behind that
  // blocks the next calculation.
  type("txtDCoeff", "0.375");
  click("cmdCalculate");
  EXPECT_EQ(text("txtSpacing"), " 105.9");
}

TEST_F(CalculationTest, AVeryLongNumberIsTakenWholeAndOverflows) {
  // Longer than Qt's default limit of 32767 characters; far beyond the float range.
  find<QLineEdit>("txtDrainDepth")->setText(QString(40000, '9'));
  click("cmdCalculate");

  // The full length shows that the box did not cut the text; a shortened number could have hidden
  // the overflow.
  EXPECT_EQ(text("txtDrainDepth").size(), 40000);
  EXPECT_EQ(takeMessages(), std::vector<std::string>{faultMessage(Fault::Overflow)});
  // The overflow comes while the number is being read, before the first diagram box is written,
  // unlike the division fault above.
  expectTexts({{"txtSdd", "dd"}, {"txtSpacing", "80"}});
}

TEST_F(CalculationTest, SubirrigationCheckStopsBeforeTheFormulasWithItsMessage) {
  chooseTab(2);
  // The over-drain height is 2 by default, so this tests the limit itself: an equal height is
  // refused too.
  type("txtMidDrain", "2");
  type("txtSHydCon", "5");
  click("cmdSbCalculate");

  EXPECT_EQ(takeMessages(),
            std::vector<std::string>{"Mid-drain height should be less than over-drain height"});
  // These four boxes are written before the check and stay filled; the ones below belong to later
  // steps and keep their design texts.
  expectTexts({{"txtSbdd", " 4"}, {"txtSbK", " 5"}, {"txtSbY0", " 2"}, {"txtSbM", "2"}});
  expectTexts({{"txtSbd", "d"}, {"txtSb2r", "2r"}, {"txtSbS", "S"}, {"txtSbSpacing", "80"},
               {"txtdeSb", ""}});
  EXPECT_EQ(look("txtSbSpacing"), "inactive");
  // The radius lookup would have chosen the first entry, so the unchanged prompt shows that it did
  // not run.
  EXPECT_EQ(find<QComboBox>("ComboSize")->currentText(), "Drain Diameter");
}

}  // namespace
}  // namespace wexmoor::gui
