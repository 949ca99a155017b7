// Kirkham's G over its tangent part and twenty terms, CosH's limit, and the faults.
#include "spacing/kirkham_g.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/fault.h"
#include "tests/support/fault_of.h"

namespace wexmoor {
namespace {

struct GCase {
  const char* name;
  float d;
  float h;
  float r;
  float L;
  float G;  // G rounded to single precision, as the calculator divides by it; exact
};

void PrintTo(const GCase& c, std::ostream* os) { *os << c.name; }

class KirkamGTest : public ::testing::TestWithParam<GCase> {};

TEST_P(KirkamGTest, GivesTheExactSinglePrecisionG) {
  const GCase& c = GetParam();
  EXPECT_EQ(static_cast<float>(KirkamG(c.d, c.h, c.r, c.L)), c.G);
}

INSTANTIATE_TEST_SUITE_P(
    Geometries, KirkamGTest,
    ::testing::Values(
        // The terms add less than one part in a billion: G is its tangent part.
        GCase{"TermsNegligible", 2.0f, 6.0f, 0.0167f, 100.0f, 11.142616271972656f},
        // The terms add about 0.8 to a tangent part of about 11.84.
        GCase{"TermsAddAboutPointEight", 5.0f, 10.0f, 0.034f, 15.0f, 12.675869941711426f},
        GCase{"EveryCosHArgumentAbove200", 2.0f, 3.0f, 0.008f, 400.0f, 13.425928115844727f},
        // 19 terms would give 63.335365, 21 terms 63.973457.
        GCase{"ExactlyTwentyTerms", 5.0f, 10.0f, 0.034f, 1.0f, 63.679443359375f},
        GCase{"CalculatorDefaults", 2.0f, 6.0f, 0.008f, 100.0f, 12.61982250213623f},
        GCase{"ZeroSpacingHasAG", 2.0f, 6.0f, 0.008f, 0.0f, 517.4127197265625f},
        GCase{"NegativeSpacingGivesTheSameG", 2.0f, 6.0f, 0.008f, -100.0f, 12.61982250213623f}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(KirkamG, CappedTermsAddNothingAndNothingOverflows) {
  // Exactly 2 ln(T2 / T1): every one of the 20 terms is 0 in double precision.
  EXPECT_EQ(KirkamG(2.0f, 3.0f, 0.008f, 400.0f), 13.425928403386035);
  EXPECT_EQ(KirkamG(2.0f, 3.0f, 0.008f, 3.0e38f), 13.425928403386035);
}

struct FaultCase {
  const char* name;
  float d;
  float h;
  float r;
  float L;
  Fault fault;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class KirkamGFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(KirkamGFaultTest, StopsWithTheFault) {
  const FaultCase& c = GetParam();
  EXPECT_EQ(testing::faultOf([&] { KirkamG(c.d, c.h, c.r, c.L); }), c.fault);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, KirkamGFaultTest,
    ::testing::Values(
        FaultCase{"LayerAtTheSurface", 2.0f, 0.0f, 0.008f, 100.0f, Fault::DivisionByZero},
        FaultCase{"DrainsOnTheLayer", 0.0f, 6.0f, 0.008f, 100.0f, Fault::LogarithmNotPositive},
        FaultCase{"DrainsHalfARadiusAboveTheLayer", 0.004f, 6.0f, 0.008f, 100.0f,
                  Fault::LogarithmNotPositive},
        FaultCase{"DrainsHalfARadiusAboveTheSurface", 6.004f, 6.0f, 0.008f, 100.0f,
                  Fault::LogarithmNotPositive},
        // a, the single-precision pi, lies above pi, which takes the tangent's argument
        // past pi/2 here; with pi in double precision T2 would be large and positive.
        FaultCase{"SinglePrecisionPiPastTheTangentPole", 2.04f, 2.0f, 0.08f, 100.0f,
                  Fault::LogarithmNotPositive},
        FaultCase{"LargeNegativeSpacing", 2.0f, 6.0f, 0.008f, -1000.0f, Fault::Overflow},
        FaultCase{"NegativeLayerDepth", -10.0f, -6.0f, 0.008f, 1000.0f, Fault::Overflow}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CosH, LimitsArgumentsAbove200Only) {
  EXPECT_EQ(CosH(0), 1.0);
  EXPECT_EQ(CosH(1), 1.5430806348152437);
  EXPECT_EQ(CosH(200), 3.6129868840628745e+86);
  EXPECT_EQ(CosH(201), CosH(200));
  EXPECT_EQ(CosH(1e300), CosH(200));
  EXPECT_EQ(CosH(-200), CosH(200));
  EXPECT_EQ(CosH(-201), 9.82111659340898e+86);
  EXPECT_EQ(CosH(-709), 4.109203730777486e+307);
}

TEST(CosH, OverflowsBelowAboutMinus709) {
  EXPECT_EQ(testing::faultOf([] { CosH(-710); }), Fault::Overflow);
}

}  // namespace
}  // namespace wexmoor
