// The subirrigation calculation: its writes, its height check and its faults.
#include "spacing/subirrigation.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "spacing/calculation.h"
#include "tests/support/expected_writes.h"
#include "tests/support/recording_fields.h"

namespace wexmoor {
namespace {

// Runs the subirrigation calculation against recorded window fields and pins what it writes, in
// which order, and what it leaves in the working values. A test types its inputs without recording
// them, runs the calculation, then compares the log, the boxes and the working values with
// expected ones. Three parameterized suites split the outcomes: a spacing, a height message that
// ends the run without a fault, and a fault that stops it part way. Numbers are compared exactly,
// so a change in precision or in the number of passes shows up.
const std::string heightPrompt = "Mid-drain height should be less than over-drain height";

using testing::concat;
using testing::radiusWrites;
using testing::Typed;

void arrange(testing::RecordingFields& fields, const std::vector<Typed>& typed, int diameter) {
  fields.type(typed);
  fields.pickDiameter(diameter);
}

TEST(Subirrigation, DesignTextsWriteEveryBoxInOrder) {
  testing::RecordingFields fields;
  WorkingValues values;

  EXPECT_EQ(runCalculation(calculateSubirrigation, fields, values), std::nullopt);

  // No diameter was chosen, so the run picks entry 0 itself and writes it after the radius boxes.
  // Numbers carry a leading space where a minus sign would stand; txtSbM has none because it
  // repeats the typed text.
  const std::vector<std::string> expected =
      concat(concat({"txtSbdd= 4", "txtSbK= 3", "txtSbY0= 2", "txtSbM=1", "txtSbd= 2"},
                    radiusWrites("<4", 0)),
             {"txtdeSb= 1.452066", "txtSbde= 1.452066", "txtSbS= 59",
              "txtSbSpacing look active", "txtSbSpacing= 59"});
  EXPECT_EQ(fields.log(), expected);
  // The look changes just before the spacing text is written, so a run that stops earlier leaves
  // the box inactive.
  EXPECT_EQ(fields.look(Field::txtSbSpacing), Look::Active);
  EXPECT_EQ(fields.chosenDiameter(), 0);
}

TEST(Subirrigation, DesignTextsLeaveTheWorkingValues) {
  testing::RecordingFields fields;
  WorkingValues values;
  calculateSubirrigation(fields, values);

  EXPECT_EQ(values.DrainDepth.value(), 4.0f);
  EXPECT_EQ(values.ImpDepth.value(), 6.0f);
  EXPECT_EQ(values.HydCon.value(), 3.0f);
  EXPECT_EQ(values.OverDrain.value(), 2.0f);
  // The 1 ft at mid-drain less the 2 ft over the drain. The formulas are reached only while this
  // difference is negative.
  EXPECT_EQ(values.MidHeight.value(), -1.0f);
  // Layer depth 6 less drain depth 4.
  EXPECT_EQ(values.DrainToImp.value(), 2.0f);
  EXPECT_EQ(values.EffRadius.value(), 0.008f);
  // The coefficient over 12, negated: 0.25 / 12 = 0.0208333. A coefficient of 12 gives -1 in the
  // same way.
  EXPECT_EQ(values.DCoeff.value(), -0.02083333395421505f);
  // The rounded spacing is what stays here: 100 - 39.5 - 1.46 - 0.08 is about 58.96, kept as 59.
  EXPECT_EQ(values.Spacing.value(), 59.0f);
  // The third pass's change (about 0.08 after 39.5 and 1.46).
  EXPECT_EQ(values.SpacingChange.value(), 0.08268356323242188f);
  EXPECT_EQ(values.EquivDepth.value(), 1.4520660638809204f);
}

TEST(Subirrigation, EachRunStartsAgainFromOneHundredFeet) {
  testing::RecordingFields first;
  // Shared by the first and the last run, so the last one starts with the spacing left for a
  // conductivity of 1.
  WorkingValues values;
  first.type(Field::txtSHydCon, "1");
  calculateSubirrigation(first, values);

  testing::RecordingFields fresh;
  WorkingValues freshValues;
  calculateSubirrigation(fresh, freshValues);

  testing::RecordingFields again;
  calculateSubirrigation(again, values);
  // The seven digits of de make this sensitive: a different starting spacing would change de even
  // where the spacing still rounded to 59.
  EXPECT_EQ(again.log(), fresh.log());
}

// One row of inputs typed over the design texts, with the results expected from it.
struct SpacingCase {
  const char* name;
  std::vector<Typed> typed;
  int diameter;  // -1: no entry chosen
  std::string spacing;  // txtSbSpacing and txtSbS
  std::string de;       // txtSbde and txtdeSb
  float lastChange;     // exact SpacingChange of the last pass, which tells the passes apart
  std::vector<Typed> shown;  // further boxes the row pins
};

// GoogleTest finds this by the type's namespace and prints the row's name in place of its raw
// bytes.
void PrintTo(const SpacingCase& c, std::ostream* os) { *os << c.name; }

class SubirrigationSpacingTest : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(SubirrigationSpacingTest, ShowsTheRoundedSpacing) {
  const SpacingCase& c = GetParam();
  testing::RecordingFields fields;
  WorkingValues values;
  arrange(fields, c.typed, c.diameter);

  calculateSubirrigation(fields, values);

  EXPECT_EQ(fields.text(Field::txtSbSpacing), c.spacing);
  EXPECT_EQ(fields.text(Field::txtSbS), c.spacing);
  EXPECT_EQ(fields.text(Field::txtSbde), c.de);
  EXPECT_EQ(fields.text(Field::txtdeSb), c.de);
  // Compared exactly, because the rounded spacing alone could stay the same with one pass more or
  // fewer.
  EXPECT_EQ(values.SpacingChange.value(), c.lastChange);
  // The box's name is added to the failure text, since the loop would otherwise not tell which box
  // differed.
  for (const Typed& s : c.shown) EXPECT_EQ(fields.text(s.field), s.text) << fieldName(s.field);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SubirrigationSpacingTest,
    ::testing::Values(
        SpacingCase{"MidDrainHeightZero", {{Field::txtMidDrain, "0"}}, -1, " 78.4",
                    " 1.557439", 0.0391693115234375f, {}},
        SpacingCase{"MidDrainHeightOneAndAHalf", {{Field::txtMidDrain, "1.5"}}, -1, " 42.3",
                    " 1.310953", 0.12523269653320312f, {}},
        SpacingCase{"ConductivityOne", {{Field::txtSHydCon, "1"}}, -1, " 32.8", " 1.192212",
                    0.14818572998046875f, {}},
        SpacingCase{"IrrigationCoefficientTenthTwoPasses", {{Field::txtICoeff, "0.1"}}, -1,
                    " 95.5", " 1.622212", 0.17443084716796875f, {}},
        SpacingCase{"SixInchDrain", {}, 3, " 60.6", " 1.643242", 0.039035797119140625f,
                    {{Field::txtSb2r, " 6"}}},
        SpacingCase{"DrainsOnTheLayerTwoPasses", {{Field::txtSImpDepth, "4"}}, -1, " 41.6",
                    " 0", 0.0f, {{Field::txtSbd, " 0"}}},
        SpacingCase{"EmptyMidDrainHeightReadsZero", {{Field::txtMidDrain, ""}}, -1, " 78.4",
                    " 1.557439", 0.0391693115234375f, {{Field::txtSbM, ""}}},
        SpacingCase{"MidDrainHeightShownAsTyped", {{Field::txtMidDrain, "1.0"}}, -1, " 59",
                    " 1.452066", 0.08268356323242188f, {{Field::txtSbM, "1.0"}}},
        SpacingCase{"OverDrainHeightShownInGeneralForm", {{Field::txtOverDrain, "2.0"}}, -1,
                    " 59", " 1.452066", 0.08268356323242188f, {{Field::txtSbY0, " 2"}}},
        // 1.99999999 is 2 in single precision, but enters the difference unrounded.
        SpacingCase{"MidDrainHeightJustBelowOverDrainGoesOn",
                    {{Field::txtMidDrain, "1.99999999"}}, -1, " 0", "-0.001873101",
                    0.0016737538389861584f, {}},
        // The first pass moves from 100 to exactly 99.5 and ends the iteration, so de is
        // that of 100 ft; a second pass would show 1.633953.
        SpacingCase{"StopsAtAChangeOfExactlyHalfAFoot", {{Field::txtSHydCon, "8.10491943"}}, -1,
                    " 99.5", " 1.63545", 0.5f, {}},
        // With d = 0 and q = -1 the spacing is the square root of 12 K.
        SpacingCase{"SpacingOnAHalfTenthRoundsUp",
                    {{Field::txtSImpDepth, "4"}, {Field::txtICoeff, "12"},
                     {Field::txtSHydCon, "292.546875"}},
                    -1, " 59.3", " 0", 0.0f, {}},
        SpacingCase{"SpacingJustBelowAHalfTenthRoundsDown",
                    {{Field::txtSImpDepth, "4"}, {Field::txtICoeff, "12"},
                     {Field::txtSHydCon, "292.5468444824219"}},
                    -1, " 59.2", " 0", 0.0f, {}}),
    [](const auto& row) { return std::string(row.param.name); });

// A mid-drain height that is not below the 2 ft over the drain, and the difference expected from
// it.
struct HeightCase {
  const char* name;
  std::string mid;  // over the drain stays at 2
  float midHeight;
};

void PrintTo(const HeightCase& c, std::ostream* os) { *os << c.name; }

class SubirrigationHeightCheckTest : public ::testing::TestWithParam<HeightCase> {};

TEST_P(SubirrigationHeightCheckTest, ShowsTheMessageAndStopsBeforeTheFormulas) {
  const HeightCase& c = GetParam();
  testing::RecordingFields fields;
  WorkingValues values;
  calculateSubirrigation(fields, values);
  // A copy from a complete run, so the checks below can tell values that were kept from values
  // that were never set.
  const WorkingValues before = values;
  // Drops the first run's entries; the expected log covers the second run alone.
  fields.clearLog();

  fields.type(Field::txtSDrainDepth, "5");
  fields.type(Field::txtMidDrain, c.mid);
  // An entry other than the 0 left by the first run, so a reset of the choice would be noticed.
  fields.pickDiameter(4);

  // No fault is returned: the calculation shows this message itself and ends normally.
  EXPECT_EQ(runCalculation(calculateSubirrigation, fields, values), std::nullopt);

  // The four input boxes are already written when the check stops the run. The d box, the radius
  // boxes and the list choice come after it and are missing here.
  const std::vector<std::string> expected = {"txtSbdd= 5", "txtSbK= 3", "txtSbY0= 2",
                                             "txtSbM=" + c.mid, "message " + heightPrompt};
  EXPECT_EQ(fields.log(), expected);
  EXPECT_EQ(fields.messages(), std::vector<std::string>{heightPrompt});
  EXPECT_EQ(fields.chosenDiameter(), 4);
  // The earlier result stays on show although the inputs above it have changed.
  EXPECT_EQ(fields.text(Field::txtSbSpacing), " 59");

  // Values read before the check are new, while those worked out after it still come from the
  // first run.
  EXPECT_EQ(values.DrainDepth.value(), 5.0f);
  EXPECT_EQ(values.MidHeight.value(), c.midHeight);
  EXPECT_EQ(values.DrainToImp.value(), before.DrainToImp.value());
  EXPECT_EQ(values.Spacing.value(), before.Spacing.value());
  EXPECT_EQ(values.SpacingChange.value(), before.SpacingChange.value());
  EXPECT_EQ(values.EffRadius.value(), before.EffRadius.value());
  EXPECT_EQ(values.DCoeff.value(), before.DCoeff.value());
  EXPECT_EQ(values.EquivDepth.value(), before.EquivDepth.value());
}

INSTANTIATE_TEST_SUITE_P(Heights, SubirrigationHeightCheckTest,
                         ::testing::Values(HeightCase{"BothHeightsTwo", "2", 0.0f},
                                           HeightCase{"MidDrainAboveOverDrain", "3", 1.0f}),
                         [](const auto& row) { return std::string(row.param.name); });

// Without an earlier run, the result and radius boxes still hold their design texts and no
// diameter entry is chosen, so the stop must come before the radius step.
TEST(SubirrigationHeightCheck, LeavesAResultFieldThatHasNeverBeenWritten) {
  testing::RecordingFields fields;
  WorkingValues values;
  fields.type(Field::txtMidDrain, "2");

  calculateSubirrigation(fields, values);

  EXPECT_EQ(fields.text(Field::txtSbSpacing), "80");
  EXPECT_EQ(fields.look(Field::txtSbSpacing), Look::Inactive);
  EXPECT_EQ(fields.text(Field::txtSb2r), "2r");
  EXPECT_EQ(fields.chosenDiameter(), -1);
}

// Inputs that stop the calculation with a fault, and how far it got before that.
struct FaultCase {
  const char* name;
  std::vector<Typed> typed;
  int diameter;
  Fault fault;
  std::vector<std::string> writes;  // before the fault's message
  std::optional<float> spacingLeft;  // tells the first pass from the second
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class SubirrigationFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SubirrigationFaultTest, StopsWithTheWritesMadeSoFar) {
  const FaultCase& c = GetParam();
  testing::RecordingFields fields;
  WorkingValues values;
  arrange(fields, c.typed, c.diameter);

  // The calculation goes through runCalculation, which turns the stop into a returned fault and a
  // message.
  EXPECT_EQ(runCalculation(calculateSubirrigation, fields, values), c.fault);

  // The message is the last entry, so nothing is written once the fault has occurred.
  EXPECT_EQ(fields.log(), concat(c.writes, {"message " + faultMessage(c.fault)}));
  EXPECT_EQ(fields.text(Field::txtSbSpacing), "80");
  EXPECT_EQ(fields.look(Field::txtSbSpacing), Look::Inactive);
  // Rows without a value here are not checked for it.
  if (c.spacingLeft) {
    EXPECT_EQ(values.Spacing.value(), *c.spacingLeft);
  }
}

// Every write before the first pass when the boxes and the diameter are left at their design
// state. Faults inside the passes add no box writes, because results are written only after the
// spacing settles.
const std::vector<std::string> designWritesBeforeTheIteration =
    concat({"txtSbdd= 4", "txtSbK= 3", "txtSbY0= 2", "txtSbM=1", "txtSbd= 2"},
           radiusWrites("<4", 0));

INSTANTIATE_TEST_SUITE_P(
    Inputs, SubirrigationFaultTest,
    ::testing::Values(
        FaultCase{"ZeroIrrigationCoefficient", {{Field::txtICoeff, "0"}}, -1,
                  Fault::DivisionByZero, designWritesBeforeTheIteration, 100.0f},
        FaultCase{"LayerAboveTheDrainsByTheHeightOverDrain", {{Field::txtSImpDepth, "2"}}, -1,
                  Fault::DivisionByZero,
                  concat({"txtSbdd= 4", "txtSbK= 3", "txtSbY0= 2", "txtSbM=1", "txtSbd=-2"},
                         radiusWrites("<4", 0)),
                  100.0f},
        FaultCase{"NegativeIrrigationCoefficient", {{Field::txtICoeff, "-0.25"}}, -1,
                  Fault::NegativeSquareRoot, designWritesBeforeTheIteration, 100.0f},
        FaultCase{"EmptyConductivityFaultsInTheSecondPass", {{Field::txtSHydCon, ""}}, -1,
                  Fault::DivisionByZero,
                  concat({"txtSbdd= 4", "txtSbK= 0", "txtSbY0= 2", "txtSbM=1", "txtSbd= 2"},
                         radiusWrites("<4", 0)),
                  0.0f},
        FaultCase{"IrrigationCoefficientNearZeroOverflowsT", {{Field::txtICoeff, "1e-40"}}, -1,
                  Fault::Overflow, designWritesBeforeTheIteration, 100.0f},
        FaultCase{"MidDrainHeightBeyondSinglePrecision", {{Field::txtMidDrain, "1e39"}}, -1,
                  Fault::Overflow, {"txtSbdd= 4", "txtSbK= 3", "txtSbY0= 2"}, std::nullopt},
        FaultCase{"SpacingAlternatingBetweenTwoValues",
                  {{Field::txtSDrainDepth, "2"}, {Field::txtSImpDepth, "6"},
                   {Field::txtMidDrain, "0"}, {Field::txtOverDrain, "0.1"},
                   {Field::txtSHydCon, "0.02"}, {Field::txtICoeff, "0.5"}},
                  6, Fault::SpacingDoesNotSettle,
                  concat({"txtSbdd= 2", "txtSbK= 0.02", "txtSbY0= 0.1", "txtSbM=0", "txtSbd= 4"},
                         radiusWrites(">=12", 6)),
                  std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace wexmoor
