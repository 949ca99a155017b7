// Hooghoudt's equivalent depth over its three branches and its faults.
#include "spacing/equivalent_depth.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <ostream>
#include <string>

#include "common/fault.h"
#include "common/number_text.h"
#include "tests/support/fault_of.h"

namespace wexmoor {
namespace {

// Pins the equivalent depth to exact single-precision results, first through the plain function
// and then through the variant that reads and stores working values. One table gives inputs with
// their depths, a second gives inputs that must stop with a particular fault. The last two tests
// check what the stored depth holds after success and after a fault.
struct DepthCase {
  const char* name;
  float d;
  float L;
  float r;
  float de;  // exact: every step is reproduced, so the tolerance is zero
};

void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }

class EquivalentDepthTest : public ::testing::TestWithParam<DepthCase> {};

TEST_P(EquivalentDepthTest, GivesTheExactSinglePrecisionDepth) {
  const DepthCase& c = GetParam();
  EXPECT_EQ(equivalentDepth(c.d, c.L, c.r), c.de);
}

// d for which x is exactly 0.5 with L = 100, and the next float above it.
constexpr float halfBranchD = 7.957746982574463f;
// With x = 2 pi d / L, this d lifts x just past 0.5, so the pair shows on which side the limit
// itself falls.
constexpr float aboveHalfBranchD = 7.957747936248779f;

INSTANTIATE_TEST_SUITE_P(
    Branches, EquivalentDepthTest,
    ::testing::Values(
        DepthCase{"ClosedFormDefaults", 2.0f, 100.0f, 0.008f, 1.635450005531311f},
        DepthCase{"DrainsOnTheLayer", 0.0f, 100.0f, 0.008f, 0.0f},
        DepthCase{"NegativeSpacing", 2.0f, -100.0f, 0.008f, 2.0f},
        DepthCase{"LayerAboveTheDrains", -2.0f, 100.0f, 0.008f, -2.0f},
        DepthCase{"SeriesLargeX", 1.0f, 2.0f, 0.142f, 0.5208800435066223f},
        DepthCase{"SeriesNearHalf", 2.0f, 20.0f, 0.111f, 1.384295105934143f},
        DepthCase{"XExactlyHalfTakesClosedForm", halfBranchD, 100.0f, 0.008f,
                  3.6726481914520264f},
        DepthCase{"NextFloatAboveHalfTakesSeries", aboveHalfBranchD, 100.0f, 0.008f,
                  3.6726486682891846f},
        DepthCase{"SpacingBelowPiTimesRadiusGivesNegativeDepth", 0.1f, 0.2f, 0.142f,
                  -0.09882257133722305f}),
    [](const auto& row) { return std::string(row.param.name); });

// Seven significant digits give 1.635450; the trailing zero is dropped and a space takes the place
// of the sign.
TEST(EquivalentDepth, DefaultsShowAsTheWindowWritesThem) {
  EXPECT_EQ(generalForm(equivalentDepth(2.0f, 100.0f, 0.008f)), " 1.63545");
}

struct FaultCase {
  const char* name;
  float d;
  float L;
  float r;
  Fault fault;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class EquivalentDepthFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(EquivalentDepthFaultTest, StopsWithTheFault) {
  const FaultCase& c = GetParam();
  EXPECT_EQ(testing::faultOf([&] { equivalentDepth(c.d, c.L, c.r); }), c.fault);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, EquivalentDepthFaultTest,
    ::testing::Values(FaultCase{"ZeroSpacing", 2.0f, 0.0f, 0.008f, Fault::DivisionByZero},
                      FaultCase{"BothNegative", -2.0f, -100.0f, 0.008f,
                                Fault::LogarithmNotPositive},
                      FaultCase{"TinySpacingOverflowsX", 1e30f, 1e-30f, 0.008f, Fault::Overflow},
                      FaultCase{"ZeroRadius", 2.0f, 100.0f, 0.0f, Fault::DivisionByZero}),
    [](const auto& row) { return std::string(row.param.name); });

// The inputs match the ClosedFormDefaults case, so the same exact depth must be both returned and
// stored.
TEST(Effdpt2, StoresTheDepthOfTheWorkingValues) {
  WorkingValues values;
  values.DrainToImp = 2;
  values.Spacing = 100;
  values.EffRadius = 0.008;
  EXPECT_EQ(effdpt2(values), 1.635450005531311f);
  EXPECT_EQ(values.EquivDepth.value(), 1.635450005531311f);
  EXPECT_EQ(values.Spacing.value(), 100.0f);
}

// Spacing and radius are left as constructed. The old depth survives only if nothing is stored
// before the calculation has succeeded.
TEST(Effdpt2, KeepsTheOldDepthWhenItFaults) {
  WorkingValues values;
  values.EquivDepth = 1.5;
  values.DrainToImp = 2;
  EXPECT_THROW(effdpt2(values), CalculationFault);
  EXPECT_EQ(values.EquivDepth.value(), 1.5f);
}

}  // namespace
}  // namespace wexmoor
