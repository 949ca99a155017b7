// Checked arithmetic and single-precision stores.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <type_traits>

#include "common/checked_math.h"
#include "common/fault.h"
#include "common/single.h"
#include "spacing/working_values.h"
#include "tests/support/fault_of.h"

namespace wexmoor {
namespace {

using testing::faultOf;

TEST(CheckedMath, FaultsWhereThereIsNoFiniteResult) {
  EXPECT_EQ(faultOf([] { divide(1, 0); }), Fault::DivisionByZero);
  // Negative zero compares equal to 0, so it counts as a zero divisor, and 0 / 0 is a division by
  // zero too.
  EXPECT_EQ(faultOf([] { divide(0, -0.0); }), Fault::DivisionByZero);
  EXPECT_EQ(faultOf([] { squareRoot(-1e-30); }), Fault::NegativeSquareRoot);
  EXPECT_EQ(faultOf([] { naturalLog(0); }), Fault::LogarithmNotPositive);
  EXPECT_EQ(faultOf([] { naturalLog(-2); }), Fault::LogarithmNotPositive);
  // The largest double is about 1.8e308; e^709 is about 8.2e307 and fits, e^710 does not.
  EXPECT_EQ(faultOf([] { exponential(710); }), Fault::Overflow);
  EXPECT_EQ(faultOf([] { divide(DBL_MAX, 0.5); }), Fault::Overflow);
}

TEST(CheckedMath, GivesOrdinaryResultsAtTheEdges) {
  EXPECT_EQ(squareRoot(0), 0.0);
  EXPECT_EQ(squareRoot(-0.0), 0.0);
  EXPECT_EQ(naturalLog(1), 0.0);
  EXPECT_EQ(exponential(-1e6), 0.0);
  EXPECT_EQ(exponential(709), std::exp(709.0));
}

TEST(ToSingle, RoundsToNearestAndFaultsBeyondTheFloatRange) {
  // FLT_MAX is 2^128 - 2^104, so half a step above it is 2^103 more. From that tie on, rounding to
  // nearest leaves the float range, while the double just below it still gives FLT_MAX.
  const double halfUlpAboveMax = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
  EXPECT_EQ(toSingle(0.1), 0.1f);
  EXPECT_EQ(toSingle(std::nextafter(halfUlpAboveMax, 0.0)), FLT_MAX);
  EXPECT_EQ(toSingle(-static_cast<double>(FLT_MAX)), -FLT_MAX);
  EXPECT_EQ(toSingle(1e-50), 0.0f);
  EXPECT_THROW(toSingle(halfUlpAboveMax), CalculationFault);
  EXPECT_THROW(toSingle(-1e39), CalculationFault);
  EXPECT_THROW(toSingle(DBL_MAX), CalculationFault);
}

TEST(Single, StoresRoundToFloatAndReadsComputeInDouble) {
  Single a;
  Single b;
  EXPECT_EQ(a.value(), 0.0f);
  a = 0.1;
  b = 3.0;
  EXPECT_EQ(a.value(), 0.1f);
  // In double, 0.1f * 3 is not the float product.
  EXPECT_EQ(a * b, static_cast<double>(0.1f) * 3.0);
  EXPECT_NE(a * b, static_cast<double>(0.1f * 3.0f));
}

TEST(Single, ConstructsFromDoubleAsAStoreWould) {
  // Explicit, so that a double never turns into a working value unnoticed.
  static_assert(!std::is_convertible_v<double, Single>);
  const double halfUlpAboveMax = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
  EXPECT_EQ(Single(0.1).value(), 0.1f);
  EXPECT_EQ(Single(std::nextafter(halfUlpAboveMax, 0.0)).value(), FLT_MAX);
  EXPECT_EQ(Single(1e-50).value(), 0.0f);
  EXPECT_THROW(Single{halfUlpAboveMax}, CalculationFault);
  EXPECT_THROW(Single{-1e39}, CalculationFault);
}

TEST(Single, KeepsItsValueWhenAStoreOverflows) {
  Single a;
  a = 2.0;
  EXPECT_THROW(a = 1e300, CalculationFault);
  EXPECT_EQ(a.value(), 2.0f);
}

TEST(WorkingValues, StartAtZero) {
  const WorkingValues values;
  EXPECT_EQ(values.DrainDepth.value(), 0.0f);
  EXPECT_EQ(values.EquivDepth.value(), 0.0f);
  EXPECT_EQ(values.OverDrain.value(), 0.0f);
  // Pins the struct to twenty floats without padding; a new member changes this count.
  EXPECT_EQ(sizeof(WorkingValues), 20 * sizeof(float));
}

}  // namespace
}  // namespace wexmoor
