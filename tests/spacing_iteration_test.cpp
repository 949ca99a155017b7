// The spacing iteration the three calculations share: its stop test, its stores, its pass bound
// and the rounding of its result to a tenth of a foot.
#include "spacing/spacing_iteration.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/fault.h"
#include "tests/support/fault_of.h"

namespace wexmoor {
namespace {

WorkingValues started() {
  WorkingValues values;
  startSpacingIteration(values);
  return values;
}

TEST(SpacingIteration, StartsFromOneHundredFeetAndAChangeOfTwenty) {
  const WorkingValues values = started();
  EXPECT_EQ(values.Spacing.value(), 100.0f);
  EXPECT_EQ(values.SpacingChange.value(), 20.0f);
}

// Each pass returns the next spacing of the list; tolerance zero on every figure.
struct StopCase {
  const char* name;
  float tolerance;
  std::vector<double> spacings;
  int passes;
  float spacing;
  float change;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class SpacingStopTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(SpacingStopTest, StopsWhenAPassChangesTheSpacingByNoMoreThanTheTolerance) {
  const StopCase& c = GetParam();
  WorkingValues values = started();
  std::vector<float> seen;

  const int passes = iterateSpacing(values, c.tolerance, [&] {
    seen.push_back(values.Spacing.value());
    return c.spacings.at(seen.size() - 1);
  });

  EXPECT_EQ(passes, c.passes);
  EXPECT_EQ(values.Spacing.value(), c.spacing);
  EXPECT_EQ(values.SpacingChange.value(), c.change);
  // Each pass starts from the spacing that the pass before it took.
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(c.passes));
  for (std::size_t i = 1; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i], static_cast<float>(c.spacings[i - 1]));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tolerances, SpacingStopTest,
    ::testing::Values(
        StopCase{"ChangeEqualToOneFootStops", 1.0f, {101}, 1, 101.0f, 1.0f},
        StopCase{"ChangeJustAboveOneFootGoesOn", 1.0f, {101.00001, 101.5}, 2, 101.5f,
                 0.49999237060546875f},
        StopCase{"ChangeEqualToHalfAFootStops", 0.5f, {60.5, 60.0}, 2, 60.0f, 0.5f},
        StopCase{"ChangeJustAboveHalfAFootGoesOn", 0.5f, {60.5, 59.99, 59.9}, 3, 59.9f,
                 0.09000015258789062f},
        StopCase{"ChangeEqualToTheSingleTenthStops", 0.1f, {0, 0.1f}, 2, 0.1f, 0.1f},
        StopCase{"ChangeJustAboveTheSingleTenthGoesOn", 0.1f, {0, 0.10000001, 0.1}, 3, 0.1f,
                 7.450580596923828e-09f},
        StopCase{"ChangeDownwardsCountsByItsSize", 1.0f, {80, 79.5}, 2, 79.5f, 0.5f},
        // The change is taken from the rounded spacing, 100.09999847, not from 100.1.
        StopCase{"ChangeFromTheRoundedSpacing", 1.0f, {100.1}, 1, 100.1f, 0.09999847412109375f}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SpacingIteration, RunsExactlyTheBoundOfPassesBeforeItGivesUp) {
  WorkingValues values = started();
  int calls = 0;
  bool high = false;
  const auto alternate = [&] {
    ++calls;
    high = !high;
    return high ? 2.0 : 0.5;
  };
  EXPECT_EQ(testing::faultOf([&] { iterateSpacing(values, 1.0f, alternate); }),
            Fault::SpacingDoesNotSettle);
  EXPECT_EQ(calls, maxSpacingPasses);
  // The last pass was taken in full before the bound stopped the next one.
  EXPECT_EQ(values.Spacing.value(), 0.5f);
  EXPECT_EQ(values.SpacingChange.value(), 1.5f);
}

TEST(SpacingIteration, SettlesOnTheLastPassTheBoundAllows) {
  WorkingValues values = started();
  int calls = 0;
  const int passes = iterateSpacing(values, 1.0f, [&] {
    ++calls;
    return calls < maxSpacingPasses ? 100.0 + 2 * (calls % 2) : values.Spacing + 1;
  });
  EXPECT_EQ(passes, maxSpacingPasses);
  EXPECT_EQ(values.SpacingChange.value(), 1.0f);
}

TEST(SpacingIteration, AFaultInAPassLeavesTheSpacingOfThePassBefore) {
  WorkingValues values = started();
  int calls = 0;
  EXPECT_THROW(iterateSpacing(values, 1.0f,
                              [&] {
                                if (++calls == 2) return divide(1, 0);
                                return 90.0;
                              }),
               CalculationFault);
  EXPECT_EQ(values.Spacing.value(), 90.0f);
  EXPECT_EQ(values.SpacingChange.value(), 10.0f);
}

TEST(SpacingIteration, ANewSpacingBeyondSingleStopsBeforeAnyStore) {
  WorkingValues values = started();
  EXPECT_THROW(iterateSpacing(values, 1.0f, [] { return 1e39; }), CalculationFault);
  EXPECT_EQ(values.Spacing.value(), 100.0f);
  EXPECT_EQ(values.SpacingChange.value(), 20.0f);
}

struct TenthCase {
  const char* name;
  float spacing;
  float rounded;
};

void PrintTo(const TenthCase& c, std::ostream* os) { *os << c.name; }

class RoundSpacingTest : public ::testing::TestWithParam<TenthCase> {};

TEST_P(RoundSpacingTest, RoundsToTheNearestTenthWithTiesUp) {
  WorkingValues values;
  values.Spacing = GetParam().spacing;
  roundSpacingToTenth(values);
  EXPECT_EQ(values.Spacing.value(), GetParam().rounded);
}

INSTANTIATE_TEST_SUITE_P(
    Tenths, RoundSpacingTest,
    ::testing::Values(TenthCase{"Down", 105.91413f, 105.9f}, TenthCase{"Up", 59.06f, 59.1f},
                      TenthCase{"TieGoesUp", 106.25f, 106.3f},
                      TenthCase{"NegativeTieGoesTowardsTheLargerValue", -106.25f, -106.2f},
                      // -0.05f is a little below -0.05; ten times it, kept in double, is
                      // below -0.5, so it rounds down, where a float product would tie up to 0.
                      TenthCase{"TenfoldKeptInDouble", -0.05f, -0.1f},
                      TenthCase{"Zero", 0.0f, 0.0f}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace wexmoor
