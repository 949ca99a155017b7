// The steady-state calculation: four combinations, stop tests, rounding, faults, what it leaves.
#include "spacing/steady_state.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/fault.h"
#include "spacing/calculation.h"
#include "tests/support/expected_writes.h"
#include "tests/support/recording_fields.h"

namespace wexmoor {
namespace {

using testing::concat;
using testing::Log;
using TypedTexts = std::vector<testing::Typed>;

// Names the quantity that is computed; the other one is then read as an input.
enum class Mode { Spacing, Coefficient };
// Independent of the mode, which gives the four combinations the tests cover.
enum class Equation { Hooghoudt, Kirkham };

// The texts that the common steps write, in their order.
struct CommonTexts {
  const char* dd;
  const char* K;
  const char* m;
  const char* t;
  const char* d;
  // These two defaults fit a case that picks no drain: the calculation then takes list entry 0,
  // shown as "<4".
  const char* box = "<4";
  int index = 0;
};

Log commonWrites(const CommonTexts& c) {
  const Log inputs = {
      "txtSdd=" + std::string(c.dd), "txtKb=" + std::string(c.dd), "txtSK=" + std::string(c.K),
      "txtKK=" + std::string(c.K),   "txtSM=" + std::string(c.m),  "txtKt=" + std::string(c.t),
      "txtSd=" + std::string(c.d),   "txtKd=" + std::string(c.d),
  };
  return concat(inputs, testing::radiusWrites(c.box, c.index));
}

// These follow from a drain depth of 4, a layer depth of 6 and a txtMidDepth of 0: txtSM is 4 - 0
// = 4 and txtSd is 6 - 4 = 2.
const CommonTexts defaults{" 4", " 3", " 4", " 0", " 2"};

// How a case sets up the tab before Calculate.
struct Arrangement {
  Mode mode;
  Equation equation;
  TypedTexts typed;
  int diameter;  // chosen list entry, -1 for none
};

class SteadyStateTest : public ::testing::Test {
protected:
  // Each select() call names the option to switch on first and its counterpart second.
  void choose(Mode mode, Equation equation) {
    if (mode == Mode::Spacing) {
      fields.select(Option::optSSpacing, Option::optDC);
    } else {
      fields.select(Option::optDC, Option::optSSpacing);
    }
    if (equation == Equation::Hooghoudt) {
      fields.select(Option::optHoog, Option::optKirk);
    } else {
      fields.select(Option::optKirk, Option::optHoog);
    }
  }

  void type(const TypedTexts& typed) { fields.type(typed); }

  void arrange(const Arrangement& arrangement) {
    choose(arrangement.mode, arrangement.equation);
    type(arrangement.typed);
    fields.pickDiameter(arrangement.diameter);
  }

  std::optional<Fault> calculate() {
    // Drops the entries of the setup and of earlier runs, so that log() afterwards describes this
    // run alone.
    fields.clearLog();
    // A completed run yields no value and a stopped one its fault; the fault has by then also been
    // shown as a message, which the log records.
    return runCalculation(calculateSteadyState, fields, values);
  }

  // Pairs text and look, so that one comparison tells whether either of them changed.
  std::pair<std::string, Look> shown(Field field) const {
    return {fields.text(field), fields.look(field)};
  }

  testing::RecordingFields fields;
  WorkingValues values;
};

struct ResultCase {
  const char* name;
  Arrangement arrangement;
  Log results;  // what follows the common steps
  // A case that changes only txtDCoeff or txtSpacing can leave this out, since neither enters the
  // common texts.
  CommonTexts common = defaults;
};

void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class SteadyStateResultTest : public SteadyStateTest,
                              public ::testing::WithParamInterface<ResultCase> {};

TEST_P(SteadyStateResultTest, WritesEveryFieldInOrder) {
  const ResultCase& c = GetParam();
  arrange(c.arrangement);
  // The mode decides which field is the result; the partner is the input, and neither its text nor
  // its look may change.
  const Field result = c.arrangement.mode == Mode::Spacing ? Field::txtSpacing : Field::txtDCoeff;
  const Field partner = c.arrangement.mode == Mode::Spacing ? Field::txtDCoeff : Field::txtSpacing;
  const auto partnerBefore = shown(partner);

  EXPECT_EQ(calculate(), std::nullopt);
  EXPECT_EQ(fields.log(), concat(commonWrites(c.common), c.results));
  EXPECT_EQ(fields.look(result), Look::Active);
  EXPECT_EQ(shown(partner), partnerBefore);
}

// In spacing mode the result goes to the two summary boxes first, and the field turns active
// before it gets its text.
Log spacingResults(const std::string& de, const std::string& spacing) {
  return {"txtdeS=" + de,     "txtSde=" + de,           "txtSS=" + spacing,
          "txtKS=" + spacing, "txtSpacing look active", "txtSpacing=" + spacing};
}

// Unlike spacing mode this leaves txtSde alone, and it writes the result field before the summary
// boxes, which here receive the spacing that was read as input.
Log coefficientResults(const std::string& de, const std::string& q, const std::string& spacing) {
  return {"txtdeS=" + de, "txtDCoeff look active", "txtDCoeff=" + q, "txtSS=" + spacing,
          "txtKS=" + spacing};
}

// A six-inch drain in a deeper profile; each mode reads the one of txtDCoeff and
// txtSpacing that is its input.
const TypedTexts sixInchDrain{{Field::txtDrainDepth, "5"}, {Field::txtImpDepth, "15"},
                              {Field::txtMidDepth, "1"},   {Field::txtHydCon, "2"},
                              {Field::txtDCoeff, "0.5"},   {Field::txtSpacing, "60"}};
// txtSM is 5 - 1 = 4 and txtSd is 15 - 5 = 10; index 3 is the list entry shown as 6.
const CommonTexts sixInchDrainTexts{" 5", " 2", " 4", " 1", " 10", " 6", 3};

INSTANTIATE_TEST_SUITE_P(
    Inputs, SteadyStateResultTest,
    ::testing::Values(
        // Defaults: two passes, 105.67925 then 105.91413; de from the spacing entering pass 2.
        ResultCase{"DefaultsSpacingHooghoudt",
                   {Mode::Spacing, Equation::Hooghoudt, {}, -1},
                   spacingResults(" 1.651628", " 105.9")},
        // G is about 12.62; no equivalent depth since start, so de shows 0.
        ResultCase{"DefaultsSpacingKirkham",
                   {Mode::Spacing, Equation::Kirkham, {}, -1},
                   spacingResults(" 0", " 381.6")},
        ResultCase{"DefaultsCoefficientHooghoudt",
                   {Mode::Coefficient, Equation::Hooghoudt, {}, -1},
                   coefficientResults(" 1.564173", "0.642", " 80")},
        ResultCase{"DefaultsCoefficientKirkham",
                   {Mode::Coefficient, Equation::Kirkham, {}, -1},
                   coefficientResults(" 0", "1.789", " 80")},
        // txtSM and txtKt use the ponded depth in inches; the formula uses t = 0.5 ft.
        ResultCase{"PondedSixInches",
                   {Mode::Spacing, Equation::Kirkham, {{Field::txtMidDepth, "6"}}, -1},
                   spacingResults(" 0", " 429.4"),
                   {" 4", " 3", "-2", " 6", " 2"}},
        ResultCase{"PondedTwelveInches",
                   {Mode::Spacing, Equation::Kirkham, {{Field::txtMidDepth, "12"}}, -1},
                   spacingResults(" 0", " 477.2"),
                   {" 4", " 3", "-8", " 12", " 2"}},
        ResultCase{"PondedThreeInches",
                   {Mode::Spacing, Equation::Kirkham, {{Field::txtMidDepth, "3"}}, -1},
                   spacingResults(" 0", " 405.5"),
                   {" 4", " 3", " 1", " 3", " 2"}},
        // The first pass moves from 100 to exactly 101 and ends the iteration, so de is
        // that of 100 ft; a second pass would show 1.638407.
        ResultCase{"HooghoudtStopsAtAChangeOfExactlyOne",
                   {Mode::Spacing, Equation::Hooghoudt, {{Field::txtDCoeff, "0.41055174"}}, -1},
                   spacingResults(" 1.63545", " 101")},
        // 0.1775081 then 0.0775081: a change of exactly the single-precision 0.1 ends it;
        // a third pass would reach 0.038 and show 0.
        ResultCase{"KirkhamStopsAtAChangeOfSinglePrecisionTenth",
                   {Mode::Spacing,
                    Equation::Kirkham,
                    {{Field::txtDrainDepth, "0.25"},
                     {Field::txtImpDepth, "0.5"},
                     {Field::txtHydCon, "0.042333577"},
                     {Field::txtDCoeff, "1"}},
                    -1},
                   spacingResults(" 0", " 0.1"),
                   {" 0.25", " 0.04233358", " 0.25", " 0", " 0.25"}},
        // The equivalent depth takes its series here.
        ResultCase{"DeepLayerTakesThreePasses",
                   {Mode::Spacing,
                    Equation::Hooghoudt,
                    {{Field::txtDrainDepth, "6"},
                     {Field::txtImpDepth, "40"},
                     {Field::txtMidDepth, "2"},
                     {Field::txtHydCon, "0.8"},
                     {Field::txtDCoeff, "0.25"}},
                    5},
                   spacingResults(" 7.178678", " 106.2"),
                   {" 6", " 0.8", " 4", " 2", " 34", " 10", 5}},
        // Beside the inputs that never settle (K = 0.05 below), the spacing swings between
        // about 0.5 and 1.5 ft, each swing a little smaller, until the 52nd pass changes it
        // by less than 1 ft: an iteration that needs far more than 20 passes settles.
        ResultCase{"SwingingSpacingSettlesAfterFiftyTwoPasses",
                   {Mode::Spacing,
                    Equation::Hooghoudt,
                    {{Field::txtDrainDepth, "3"},
                     {Field::txtImpDepth, "3.4"},
                     {Field::txtMidDepth, "2.97"},
                     {Field::txtHydCon, "0.0500028"},
                     {Field::txtDCoeff, "0.3"}},
                    6},
                   spacingResults(" 4.454332", " 1.5"),
                   {" 3", " 0.0500028", " 0.02999997", " 2.97", " 0.4000001", ">=12", 6}},
        ResultCase{"SixInchDrainSpacingHooghoudt",
                   {Mode::Spacing, Equation::Hooghoudt, sixInchDrain, 3},
                   spacingResults(" 4.8962", " 102.9"),
                   sixInchDrainTexts},
        // G changes between the passes: 13.059693, then 13.059355.
        ResultCase{"SixInchDrainSpacingKirkham",
                   {Mode::Spacing, Equation::Kirkham, sixInchDrain, 3},
                   spacingResults(" 0", " 232.6"),
                   sixInchDrainTexts},
        ResultCase{"SixInchDrainCoefficientHooghoudt",
                   {Mode::Coefficient, Equation::Hooghoudt, sixInchDrain, 3},
                   coefficientResults(" 3.597001", "1.194", " 60"),
                   sixInchDrainTexts},
        ResultCase{"SixInchDrainCoefficientKirkham",
                   {Mode::Coefficient, Equation::Kirkham, sixInchDrain, 3},
                   coefficientResults(" 0", "1.935", " 60"),
                   sixInchDrainTexts},
        // The final spacing is exactly 381.25: the tie goes up.
        ResultCase{"TieRoundsUp",
                   {Mode::Spacing, Equation::Kirkham, {{Field::txtDCoeff, "0.37535293"}}, -1},
                   spacingResults(" 0", " 381.3")},
        // The final spacing is exactly -95.75: the tie goes towards the larger value.
        ResultCase{"NegativeTieRoundsTowardsTheLargerValue",
                   {Mode::Spacing, Equation::Kirkham, {{Field::txtDCoeff, "-1.4945515"}}, -1},
                   spacingResults(" 0", "-95.7")},
        ResultCase{"TypedSpacingStaysUnrounded",
                   {Mode::Coefficient, Equation::Hooghoudt, {{Field::txtSpacing, "80.123456"}}, -1},
                   coefficientResults(" 1.564698", "0.64", " 80.12346")},
        // With d >= 0 a negative spacing gives de = d and no fault.
        ResultCase{"NegativeSpacingHooghoudt",
                   {Mode::Coefficient, Equation::Hooghoudt, {{Field::txtSpacing, "-80"}}, -1},
                   coefficientResults(" 2", "0.72", "-80")},
        ResultCase{"NegativeSpacingKirkham",
                   {Mode::Coefficient, Equation::Kirkham, {{Field::txtSpacing, "-80"}}, -1},
                   coefficientResults(" 0", "-1.789", "-80")}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SteadyStateTest, StopAtExactlyOneLeavesThatChange) {
  // No choose() is needed: untouched fields stand in spacing mode with Hooghoudt selected.
  type({{Field::txtDCoeff, "0.41055174"}});
  calculate();
  // The stop test accepts a change equal to the limit; a further pass would have left a smaller
  // change here.
  EXPECT_EQ(values.SpacingChange.value(), 1.0f);
}

TEST_F(SteadyStateTest, StopAtSinglePrecisionTenthLeavesThatChange) {
  choose(Mode::Spacing, Equation::Kirkham);
  type({{Field::txtDrainDepth, "0.25"},
        {Field::txtImpDepth, "0.5"},
        {Field::txtHydCon, "0.042333577"},
        {Field::txtDCoeff, "1"}});
  calculate();
  // As a float, 0.1 lies slightly above the double 0.1, so a limit held in double precision would
  // reject this change and start another pass.
  EXPECT_EQ(values.SpacingChange.value(), 0.1f);
}

TEST_F(SteadyStateTest, KirkhamShowsTheDepthTheLastHooghoudtRunLeft) {
  calculate();
  choose(Mode::Spacing, Equation::Kirkham);
  calculate();
  // Kirkham computes no depth of its own, so both boxes repeat the one kept in values from the
  // Hooghoudt run.
  EXPECT_EQ(fields.text(Field::txtdeS), " 1.651628");
  EXPECT_EQ(fields.text(Field::txtSde), " 1.651628");

  // The Kirkham run before this has not overwritten the stored depth, so it also appears in
  // coefficient mode.
  choose(Mode::Coefficient, Equation::Kirkham);
  calculate();
  EXPECT_EQ(fields.text(Field::txtdeS), " 1.651628");
}

TEST_F(SteadyStateTest, KirkhamShowsTheDepthAFaultedRunStoredBeforeItsFault) {
  // The first pass stores de for 100 ft and reaches a spacing of 0; the second faults.
  type({{Field::txtMidDepth, "4"}});
  // txtSM is 4 - 4 = 0 here, which makes the sum under the root 0 and so the spacing that the
  // second pass divides by.
  EXPECT_EQ(calculate(), Fault::DivisionByZero);

  type({{Field::txtMidDepth, "0"}});
  choose(Mode::Spacing, Equation::Kirkham);
  calculate();
  // 1.63545 is the depth for the starting 100 ft, which shows that it was stored before the fault
  // and not rolled back.
  EXPECT_EQ(fields.text(Field::txtdeS), " 1.63545");
  EXPECT_EQ(fields.text(Field::txtSde), " 1.63545");
}

TEST_F(SteadyStateTest, CoefficientModeLeavesTheSpacingFieldAndTheDeBox) {
  calculate();
  choose(Mode::Coefficient, Equation::Hooghoudt);
  calculate();
  // The computed spacing read back carries the typed coefficient again.
  EXPECT_EQ(fields.text(Field::txtDCoeff), "0.375");
  // The depth now belongs to the rounded 105.9 read from the field, not to 105.67925, hence
  // 1.652228. The formula then gives about 0.37516, shown as 0.375.
  EXPECT_EQ(fields.text(Field::txtdeS), " 1.652228");
  // Still the depth of the spacing run, because coefficient mode does not write this box.
  EXPECT_EQ(fields.text(Field::txtSde), " 1.651628");
  EXPECT_EQ(fields.text(Field::txtSpacing), " 105.9");
  EXPECT_EQ(fields.look(Field::txtSpacing), Look::Active);
}

TEST_F(SteadyStateTest, CalculatingTwiceDividesThePondedDepthOnce) {
  choose(Mode::Spacing, Equation::Kirkham);
  type({{Field::txtMidDepth, "6"}});
  calculate();
  const Log first = fields.log();
  calculate();
  EXPECT_EQ(fields.log(), first);
  // Each run reads the 6 inches from the field anew: 6 / 12 = 0.5 ft. Dividing the stored value
  // again would give about 0.042.
  EXPECT_EQ(values.MidDepth.value(), 0.5f);
}

struct FaultCase {
  const char* name;
  Arrangement arrangement;
  Fault fault;
  Log writes;  // everything written before the fault
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class SteadyStateFaultTest : public SteadyStateTest,
                             public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SteadyStateFaultTest, StopsKeepingWhatWasWrittenAndTheResultFields) {
  const FaultCase& c = GetParam();
  arrange(c.arrangement);
  const auto spacingBefore = shown(Field::txtSpacing);
  const auto coefficientBefore = shown(Field::txtDCoeff);

  EXPECT_EQ(calculate(), c.fault);
  // The message has to be the last entry: nothing may be written once the fault has occurred.
  EXPECT_EQ(fields.log(), concat(c.writes, {"message " + faultMessage(c.fault)}));
  // Both possible result fields are compared, so the check holds in either mode, for the look as
  // well as the text.
  EXPECT_EQ(shown(Field::txtSpacing), spacingBefore);
  EXPECT_EQ(shown(Field::txtDCoeff), coefficientBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SteadyStateFaultTest,
    ::testing::Values(
        FaultCase{"ZeroCoefficientHooghoudt",
                  {Mode::Spacing, Equation::Hooghoudt, {{Field::txtDCoeff, "0"}}, -1},
                  Fault::DivisionByZero,
                  commonWrites(defaults)},
        FaultCase{"TextCoefficientKirkham",
                  {Mode::Spacing, Equation::Kirkham, {{Field::txtDCoeff, "none"}}, -1},
                  Fault::DivisionByZero,
                  commonWrites(defaults)},
        FaultCase{"NegativeCoefficientHooghoudt",
                  {Mode::Spacing, Equation::Hooghoudt, {{Field::txtDCoeff, "-0.375"}}, -1},
                  Fault::NegativeSquareRoot,
                  commonWrites(defaults)},
        // The first pass gives about -381.6 ft; the second takes CosH below -709.
        FaultCase{"NegativeCoefficientKirkham",
                  {Mode::Spacing, Equation::Kirkham, {{Field::txtDCoeff, "-0.375"}}, -1},
                  Fault::Overflow,
                  commonWrites(defaults)},
        FaultCase{"WaterTableBelowTheDrains",
                  {Mode::Spacing, Equation::Hooghoudt, {{Field::txtMidDepth, "5"}}, -1},
                  Fault::NegativeSquareRoot,
                  commonWrites({" 4", " 3", "-1", " 5", " 2"})},
        FaultCase{"WaterTableAtTheDrains",
                  {Mode::Spacing, Equation::Hooghoudt, {{Field::txtMidDepth, "4"}}, -1},
                  Fault::DivisionByZero,
                  commonWrites({" 4", " 3", " 0", " 4", " 2"})},
        FaultCase{"ZeroConductivity",
                  {Mode::Spacing, Equation::Hooghoudt, {{Field::txtHydCon, "0"}}, -1},
                  Fault::DivisionByZero,
                  commonWrites({" 4", " 0", " 4", " 0", " 2"})},
        FaultCase{"LayerAtTheSurfaceKirkham",
                  {Mode::Spacing, Equation::Kirkham, {{Field::txtImpDepth, "0"}}, -1},
                  Fault::DivisionByZero,
                  commonWrites({" 4", " 3", " 4", " 0", "-4"})},
        FaultCase{"DrainsOnTheLayerKirkham",
                  {Mode::Spacing, Equation::Kirkham, {{Field::txtImpDepth, "4"}}, -1},
                  Fault::LogarithmNotPositive,
                  commonWrites({" 4", " 3", " 4", " 0", " 0"})},
        FaultCase{"ZeroSpacingHooghoudt",
                  {Mode::Coefficient, Equation::Hooghoudt, {{Field::txtSpacing, "0"}}, -1},
                  Fault::DivisionByZero,
                  commonWrites(defaults)},
        // G exists for a spacing of 0; the formula's division by the spacing faults.
        FaultCase{"EmptySpacingKirkham",
                  {Mode::Coefficient, Equation::Kirkham, {{Field::txtSpacing, ""}}, -1},
                  Fault::DivisionByZero,
                  commonWrites(defaults)},
        FaultCase{"LargeNegativeSpacingKirkham",
                  {Mode::Coefficient, Equation::Kirkham, {{Field::txtSpacing, "-1000"}}, -1},
                  Fault::Overflow,
                  commonWrites(defaults)},
        FaultCase{"ConductivityBeyondSinglePrecision",
                  {Mode::Spacing, Equation::Hooghoudt, {{Field::txtHydCon, "1e39"}}, -1},
                  Fault::Overflow,
                  {"txtSdd= 4", "txtKb= 4"}},
        // The spacing alternates between about 0.46 and 1.47 ft, more than 1 ft apart.
        FaultCase{"SpacingThatNeverSettles",
                  {Mode::Spacing,
                   Equation::Hooghoudt,
                   {{Field::txtDrainDepth, "3"},
                    {Field::txtImpDepth, "3.4"},
                    {Field::txtMidDepth, "2.97"},
                    {Field::txtHydCon, "0.05"},
                    {Field::txtDCoeff, "0.3"}},
                   6},
                  Fault::SpacingDoesNotSettle,
                  commonWrites({" 3", " 0.05", " 0.02999997", " 2.97", " 0.4000001", ">=12", 6})}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SteadyStateTest, AFaultKeepsThePondedDepthAlreadyInFeet) {
  choose(Mode::Spacing, Equation::Kirkham);
  type({{Field::txtMidDepth, "6"}, {Field::txtDCoeff, "0"}});
  EXPECT_EQ(calculate(), Fault::DivisionByZero);
  // The conversion 6 / 12 = 0.5 comes before the division by the coefficient that faults, and the
  // fault does not undo it.
  EXPECT_EQ(values.MidDepth.value(), 0.5f);
}

TEST_F(SteadyStateTest, AFaultKeepsAnEarlierResult) {
  calculate();
  // With a coefficient of 0 the run faults after the common steps, before any result box is
  // written.
  type({{Field::txtDCoeff, "0"}});
  EXPECT_EQ(calculate(), Fault::DivisionByZero);
  EXPECT_EQ(fields.text(Field::txtSpacing), " 105.9");
  EXPECT_EQ(fields.look(Field::txtSpacing), Look::Active);
  // The summary box also belongs to the results, so it too goes on showing the run that succeeded.
  EXPECT_EQ(fields.text(Field::txtSS), " 105.9");
}

}  // namespace
}  // namespace wexmoor
