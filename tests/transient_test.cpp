// The transient calculation: spacing for a drawdown time, time for a spacing, and where each stops.
#include "spacing/transient.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/fault.h"
#include "spacing/calculation.h"
#include "tests/support/expected_writes.h"
#include "tests/support/recording_fields.h"

namespace wexmoor {
namespace {

// Runs the transient calculation in both directions, spacing from a time and time from a spacing,
// for an elliptic and a parabolic shape, and pins the exact texts it shows. Each case starts from
// the design state, selects its mode and shape, types its inputs and runs. Every run begins with
// the same input step, whose writes inputStep lists; the results follow only if no fault occurs.
// The result box depends on the mode, and each mode's result box is an input of the other, so the
// tests also check that an input is left alone.
enum class Mode { Spacing, Time };
enum class Shape { Elliptic, Parabolic };

using testing::Typed;

// Starts from the design state (defaults, spacing mode, elliptic, no diameter
// chosen) and types the case's inputs over it.
void arrange(testing::RecordingFields& fields, Mode mode, Shape shape,
             const std::vector<Typed>& typed) {
  if (mode == Mode::Time) fields.select(Option::optTime, Option::optSpacing);
  if (shape == Shape::Parabolic) fields.select(Option::optParabolic, Option::optElliptic);
  fields.type(typed);
}

// The writes of the input step for the default inputs but the two heights,
// with no diameter chosen beforehand.
std::vector<std::string> inputStep(const std::string& m0, const std::string& m1) {
  return testing::concat(
      {"txtTdd= 4", "txtTk= 3", "txtTf= 0.03", "txtTm0=" + m0, "txtTm1=" + m1, "txtTd= 2"},
      testing::radiusWrites("<4", 0));
}

// The box that receives the result. In the other mode the same box is read as an input, so a test
// must ask for it by mode.
Field resultField(Mode mode) { return mode == Mode::Spacing ? Field::txtTSpacing : Field::txtTime; }

TEST(TransientCalculation, SpacingModeWritesInputsThenTheUnroundedSpacing) {
  testing::RecordingFields fields;
  WorkingValues values;
  calculateTransient(fields, values);

  std::vector<std::string> expected = inputStep(" 4", " 3");
  // Both de boxes come first, then the look, then the spacing in its input box and on the diagram.
  expected.insert(expected.end(), {"txtdeT= 1.658332", "txtTde= 1.658332",
                                   "txtTSpacing look active", "txtTSpacing= 108.5575",
                                   "txtTs= 108.5575"});
  EXPECT_EQ(fields.log(), expected);

  // Two passes: the second changed the spacing by about 0.37 ft, and the spacing
  // is kept as the iteration left it.
  EXPECT_EQ(values.SpacingChange.value(), 0.3676300048828125f);
  // Not rounded to a tenth, unlike the subirrigation spacing; the box shows the same number to
  // seven digits, 108.5575.
  EXPECT_EQ(values.Spacing.value(), 108.55745697021484f);
  EXPECT_EQ(values.EquivDepth.value(), 1.6583315134048462f);
}

// The diagram's boxes txtTde and txtTs are missing from the log in this mode, which shows they are
// not rewritten.
TEST(TransientCalculation, TimeModeWritesInputsThenTheTimeAndLeavesTheDiagramsDeAndS) {
  testing::RecordingFields fields;
  arrange(fields, Mode::Time, Shape::Elliptic, {});
  WorkingValues values;
  calculateTransient(fields, values);

  std::vector<std::string> expected = inputStep(" 4", " 3");
  expected.insert(expected.end(),
                  {"txtdeT= 1.564173", "txtTime look active", "txtTime=0.559"});
  // Here de belongs to the design spacing of 80 and needs no passes.
  EXPECT_EQ(fields.log(), expected);
  // The box shows three decimals, 0.559, while the working value keeps its full precision.
  EXPECT_EQ(values.Time.value(), 0.5586195588111877f);
}

TEST(TransientCalculation, TimeModeAfterSpacingModeKeepsTheDiagramsDeAndS) {
  testing::RecordingFields fields;
  WorkingValues values;
  calculateTransient(fields, values);
  // The boxes keep the first run's results, so the spacing just found becomes the input of the
  // second run.
  fields.select(Option::optTime, Option::optSpacing);
  calculateTransient(fields, values);

  // These two still show the first run's numbers, while txtdeT below has been replaced.
  EXPECT_EQ(fields.text(Field::txtTde), " 1.658332");
  EXPECT_EQ(fields.text(Field::txtTs), " 108.5575");
  // The spacing found for 1 day, read back, takes about 1 day.
  EXPECT_EQ(fields.text(Field::txtTSpacing), " 108.5575");
  // Slightly above the 1.658332 of the first run, because the last pass there took de from the
  // spacing it started with and then moved the spacing on by about 0.37 ft. Here de comes from the
  // final spacing itself.
  EXPECT_EQ(fields.text(Field::txtdeT), " 1.659292");
  EXPECT_EQ(fields.text(Field::txtTime), "1.0");
}

// A case that ends with a result, given as the exact texts of de and of the mode's result box.
struct ResultCase {
  const char* name;
  Mode mode;
  Shape shape;
  std::vector<Typed> typed;
  const char* de;  // txtdeT
  const char* result;
};

// Lets GoogleTest print a row by its name.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class TransientResultTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(TransientResultTest, WritesTheExactTexts) {
  const ResultCase& c = GetParam();
  testing::RecordingFields fields;
  arrange(fields, c.mode, c.shape, c.typed);
  // Read before the run, because in time mode this box is an input and must come out unchanged.
  const std::string typedSpacing = fields.text(Field::txtTSpacing);
  const Look spacingLook = fields.look(Field::txtTSpacing);
  WorkingValues values;

  calculateTransient(fields, values);

  EXPECT_EQ(fields.text(Field::txtdeT), c.de);
  EXPECT_EQ(fields.text(resultField(c.mode)), c.result);
  EXPECT_EQ(fields.look(resultField(c.mode)), Look::Active);
  // Only spacing mode copies its results to the diagram. In time mode the diagram must still hold
  // its design texts "de" and "S".
  if (c.mode == Mode::Spacing) {
    EXPECT_EQ(fields.text(Field::txtTde), c.de);
    EXPECT_EQ(fields.text(Field::txtTs), c.result);
  } else {
    EXPECT_EQ(fields.text(Field::txtTde), "de");
    EXPECT_EQ(fields.text(Field::txtTs), "S");
    EXPECT_EQ(fields.text(Field::txtTSpacing), typedSpacing);
    EXPECT_EQ(fields.look(Field::txtTSpacing), spacingLook);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TransientResultTest,
    ::testing::Values(
        ResultCase{"SpacingEllipticDefaults", Mode::Spacing, Shape::Elliptic, {}, " 1.658332",
                   " 108.5575"},
        ResultCase{"SpacingParabolicDefaultsThreePasses", Mode::Spacing, Shape::Parabolic, {},
                   " 1.444649", " 57.55553"},
        ResultCase{"TimeEllipticDefaults", Mode::Time, Shape::Elliptic, {}, " 1.564173", "0.559"},
        ResultCase{"TimeParabolicDefaults", Mode::Time, Shape::Parabolic, {}, " 1.564173",
                   "1.784"},
        ResultCase{"TimeExchangedDepthsIsNegative",
                   Mode::Time,
                   Shape::Elliptic,
                   {{Field::txtTIMidDepth, "1"}, {Field::txtTFMidDepth, "0"}},
                   " 1.564173",
                   "-0.559"},
        ResultCase{"TimeParabolicFinalAboveInitial",
                   Mode::Time,
                   Shape::Parabolic,
                   {{Field::txtTIMidDepth, "0.5"}, {Field::txtTFMidDepth, "0"}},
                   " 1.564173",
                   "0.061"},
        ResultCase{"TimeEllipticEqualDepthsIsZero",
                   Mode::Time,
                   Shape::Elliptic,
                   {{Field::txtTIMidDepth, "1"}},
                   " 1.564173",
                   "0.0"},
        ResultCase{"TimeParabolicEqualDepths",
                   Mode::Time,
                   Shape::Parabolic,
                   {{Field::txtTIMidDepth, "1"}},
                   " 1.564173",
                   "0.607"},
        ResultCase{"SpacingParabolicEqualDepths",
                   Mode::Spacing,
                   Shape::Parabolic,
                   {{Field::txtTIMidDepth, "1"}},
                   " 1.649692",
                   " 105.4278"},
        // With 1.16 rounded to single precision the last digit would be 6.
        ResultCase{"SpacingParabolicFactorInDoublePrecision",
                   Mode::Spacing,
                   Shape::Parabolic,
                   {{Field::txtTIMidDepth, "1"}, {Field::txtTime, "5"}},
                   " 1.835098",
                   " 248.6385"},
        ResultCase{"TimePorosityZeroIsZero",
                   Mode::Time,
                   Shape::Elliptic,
                   {{Field::txtTDrainPor, "0"}},
                   " 1.564173",
                   "0.0"},
        ResultCase{"TimeNegativeSpacingTakesDeEqualToD",
                   Mode::Time,
                   Shape::Elliptic,
                   {{Field::txtTSpacing, "-80"}},
                   " 2",
                   "0.493"},
        // de = d = -1 and a negative logarithm term: T is positive again.
        ResultCase{"SpacingLayerAboveTheDrains",
                   Mode::Spacing,
                   Shape::Elliptic,
                   {{Field::txtTImpDepth, "3"}},
                   "-1",
                   " 49.66189"}),
    [](const auto& row) { return std::string(row.param.name); });

// Checks the full texts for one fault; the parameterized fault test compares only which controls
// were written.
TEST(TransientCalculation, FaultKeepsTheInputStepAndLeavesTheResults) {
  testing::RecordingFields fields;
  // Exchanged depths give heights of 3 and 4 and so a negative logarithm. Time mode shows that as
  // a negative time, but here it ends up under a square root.
  arrange(fields, Mode::Spacing, Shape::Elliptic,
          {{Field::txtTIMidDepth, "1"}, {Field::txtTFMidDepth, "0"}});
  WorkingValues values;

  EXPECT_EQ(runCalculation(calculateTransient, fields, values), Fault::NegativeSquareRoot);

  std::vector<std::string> expected = inputStep(" 3", " 4");
  expected.push_back("message " + faultMessage(Fault::NegativeSquareRoot));
  EXPECT_EQ(fields.log(), expected);
  // The design text and look remain, because the result box is touched only after the passes have
  // finished.
  EXPECT_EQ(fields.text(Field::txtTSpacing), "80");
  EXPECT_EQ(fields.look(Field::txtTSpacing), Look::Inactive);
}

// Inputs that must end in a given fault. The diameter is left out by the rows that choose none and
// comes last for that reason.
struct FaultCase {
  const char* name;
  Mode mode;
  Shape shape;
  std::vector<Typed> typed;
  Fault fault;
  int diameter = -1;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class TransientFaultTest : public ::testing::TestWithParam<FaultCase> {};

// The control written, without the text: "txtTdd= 4" gives "txtTdd".
std::string writtenControl(const std::string& entry) { return entry.substr(0, entry.find('=')); }

TEST_P(TransientFaultTest, StopsAfterTheInputStep) {
  const FaultCase& c = GetParam();
  testing::RecordingFields fields;
  arrange(fields, c.mode, c.shape, c.typed);
  fields.pickDiameter(c.diameter);
  const Field result = resultField(c.mode);
  // The text and look before the run are the reference, as the fault must leave both as they were.
  const std::string resultText = fields.text(result);
  const Look resultLook = fields.look(result);
  WorkingValues values;

  EXPECT_EQ(runCalculation(calculateTransient, fields, values), c.fault);

  // With nothing chosen the input step picks entry 0; a chosen entry is kept and written again.
  const int chosen = c.diameter == -1 ? 0 : c.diameter;
  // The same eleven writes for every row, in both modes and shapes, and then the message. No row
  // may fault within the input step, since its list would be shorter.
  const std::vector<std::string> expected = {
      "txtTdd", "txtTk",  "txtTf",   "txtTm0", "txtTm1",
      "txtTd",  "txtS2r", "txtSb2r", "txtK2r", "txtT2r",
      "ComboSize " + std::to_string(chosen), "message " + faultMessage(c.fault)};
  std::vector<std::string> written;
  // Texts are cut off because they vary with each row's inputs, while the order of the controls
  // does not.
  for (const std::string& entry : fields.log()) written.push_back(writtenControl(entry));
  EXPECT_EQ(written, expected);
  EXPECT_EQ(fields.text(result), resultText);
  EXPECT_EQ(fields.look(result), resultLook);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TransientFaultTest,
    ::testing::Values(
        FaultCase{"SpacingFinalAtDrainDepth",
                  Mode::Spacing,
                  Shape::Elliptic,
                  {{Field::txtTFMidDepth, "4"}},
                  Fault::DivisionByZero},
        FaultCase{"TimeParabolicFinalAtDrainDepth",
                  Mode::Time,
                  Shape::Parabolic,
                  {{Field::txtTFMidDepth, "4"}},
                  Fault::DivisionByZero},
        FaultCase{"SpacingEllipticInitialAtDrainDepth",
                  Mode::Spacing,
                  Shape::Elliptic,
                  {{Field::txtTIMidDepth, "4"}},
                  Fault::LogarithmNotPositive},
        FaultCase{"TimeParabolicInitialAtDrainDepth",
                  Mode::Time,
                  Shape::Parabolic,
                  {{Field::txtTIMidDepth, "4"}},
                  Fault::LogarithmNotPositive},
        FaultCase{"SpacingEllipticFinalJustBelowDrains",
                  Mode::Spacing,
                  Shape::Elliptic,
                  {{Field::txtTFMidDepth, "4.5"}},
                  Fault::LogarithmNotPositive},
        FaultCase{"SpacingParabolicHeightsOfOppositeSigns",
                  Mode::Spacing,
                  Shape::Parabolic,
                  {{Field::txtTFMidDepth, "4.5"}},
                  Fault::LogarithmNotPositive},
        FaultCase{"SpacingEllipticEqualDepths",
                  Mode::Spacing,
                  Shape::Elliptic,
                  {{Field::txtTIMidDepth, "1"}},
                  Fault::DivisionByZero},
        FaultCase{"SpacingEllipticLayerAtDrains",
                  Mode::Spacing,
                  Shape::Elliptic,
                  {{Field::txtTImpDepth, "4"}},
                  Fault::DivisionByZero},
        // T = 0 gives a spacing of 0, which the next pass's equivalent depth divides by.
        FaultCase{"SpacingParabolicLayerAtDrains",
                  Mode::Spacing,
                  Shape::Parabolic,
                  {{Field::txtTImpDepth, "4"}},
                  Fault::DivisionByZero},
        FaultCase{"SpacingConductivityZero",
                  Mode::Spacing,
                  Shape::Elliptic,
                  {{Field::txtTHydCon, "0"}},
                  Fault::DivisionByZero},
        FaultCase{"SpacingPorosityZero",
                  Mode::Spacing,
                  Shape::Elliptic,
                  {{Field::txtTDrainPor, "0"}},
                  Fault::DivisionByZero},
        FaultCase{"SpacingNegativeConductivity",
                  Mode::Spacing,
                  Shape::Elliptic,
                  {{Field::txtTHydCon, "-3"}},
                  Fault::NegativeSquareRoot},
        FaultCase{"SpacingNegativeTime",
                  Mode::Spacing,
                  Shape::Elliptic,
                  {{Field::txtTime, "-1"}},
                  Fault::NegativeSquareRoot},
        FaultCase{"SpacingParabolicFinalAboveRange",
                  Mode::Spacing,
                  Shape::Parabolic,
                  {{Field::txtTIMidDepth, "1"}, {Field::txtTFMidDepth, "0"}},
                  Fault::NegativeSquareRoot},
        FaultCase{"SpacingOverflowingT",
                  Mode::Spacing,
                  Shape::Elliptic,
                  {{Field::txtTHydCon, "1e38"}, {Field::txtTime, "1e38"}},
                  Fault::Overflow},
        FaultCase{"TimeEmptySpacing",
                  Mode::Time,
                  Shape::Elliptic,
                  {{Field::txtTSpacing, ""}},
                  Fault::DivisionByZero},
        FaultCase{"TimeConductivityZero",
                  Mode::Time,
                  Shape::Elliptic,
                  {{Field::txtTHydCon, "0"}},
                  Fault::DivisionByZero},
        FaultCase{"TimeLayerAtDrains",
                  Mode::Time,
                  Shape::Elliptic,
                  {{Field::txtTImpDepth, "4"}},
                  Fault::DivisionByZero},
        FaultCase{"TimeOverflowingTime",
                  Mode::Time,
                  Shape::Elliptic,
                  {{Field::txtTSpacing, "1e19"}, {Field::txtTDrainPor, "1e38"}},
                  Fault::Overflow},
        // The spacing alternates between about 0.45 ft and 3.5 ft.
        FaultCase{"SpacingThatDoesNotSettle",
                  Mode::Spacing,
                  Shape::Parabolic,
                  {{Field::txtTDrainDepth, "3"},
                   {Field::txtTImpDepth, "3.45"},
                   {Field::txtTIMidDepth, "1"},
                   {Field::txtTHydCon, "0.002"},
                   {Field::txtTDrainPor, "0.3"}},
                  Fault::SpacingDoesNotSettle,
                  6}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace wexmoor
