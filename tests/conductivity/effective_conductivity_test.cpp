// The effective conductivity of a layered profile: averaging, units, rounding and faults.
#include "conductivity/effective_conductivity.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace wexmoor {
namespace {

// Rows 1 onwards as typed; the rows not given stay empty.
Profile profileOf(const std::vector<std::pair<const char*, const char*>>& rows) {
  Profile layers;
  for (std::size_t i = 0; i < rows.size(); ++i) layers[i] = {rows[i].first, rows[i].second};
  return layers;
}

struct ConductivityCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> rows;  // thickness, conductivity
  ConductivityUnit unit;
  const char* shown;  // the exact text handed over
};

void PrintTo(const ConductivityCase& c, std::ostream* os) { *os << c.name; }

class EffectiveConductivityTest : public ::testing::TestWithParam<ConductivityCase> {};

TEST_P(EffectiveConductivityTest, HandsOverTheRoundedAverageInFeetPerDay) {
  const ConductivityCase& c = GetParam();
  const auto result = effectiveConductivity(profileOf(c.rows), c.unit);
  ASSERT_TRUE(std::holds_alternative<std::string>(result)) << "stopped with a fault";
  EXPECT_EQ(std::get<std::string>(result), c.shown);
}

using U = ConductivityUnit;

INSTANTIATE_TEST_SUITE_P(
    Profiles, EffectiveConductivityTest,
    ::testing::Values(
        ConductivityCase{"DesignContents", {{"1", "1"}}, U::FeetPerDay, " 1"},
        ConductivityCase{"SevenEmptyRows", {}, U::FeetPerDay, " 0"},
        ConductivityCase{"ThicknessesSummingToZero", {{"1", "5"}, {"-1", "3"}}, U::FeetPerHour,
                         " 0"},
        ConductivityCase{"TwoLayersFeetPerDay", {{"6", "1"}, {"6", "3"}}, U::FeetPerDay, " 2"},
        ConductivityCase{"TwoLayersInchesPerHour", {{"6", "1"}, {"6", "3"}}, U::InchesPerHour,
                         " 4"},
        ConductivityCase{"DesignContentsFeetPerHour", {{"1", "1"}}, U::FeetPerHour, " 24"},
        ConductivityCase{"EmptyConductivityCountsItsThickness", {{"6", "2"}, {"6", ""}},
                         U::FeetPerDay, " 1"},
        ConductivityCase{"EmptyThicknessAddsNothing", {{"6", "2"}, {"", "9"}}, U::FeetPerDay,
                         " 2"},
        ConductivityCase{"TextReadsItsLeadingNumber", {{"6 in", "abc"}, {"6", "2"}},
                         U::FeetPerDay, " 1"},
        ConductivityCase{"CommaEndsTheNumber", {{"1", "0,5"}}, U::FeetPerDay, " 0"},
        ConductivityCase{"NegativeEntriesKeepTheirSign", {{"2", "3"}, {"-1", "1"}},
                         U::FeetPerDay, " 5"},
        ConductivityCase{"SeventhRowAlone",
                         {{"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"2", "5"}},
                         U::FeetPerDay, " 5"},
        // 12 x 0.0833333333 falls just short of 1; six decimals bring it back.
        ConductivityCase{"InchesPerDayTwelve", {{"1", "12"}}, U::InchesPerDay, " 1"},
        ConductivityCase{"CentimetersPerHour", {{"1", "1"}}, U::CentimetersPerHour, " 0.787402"},
        ConductivityCase{"CentimetersPerDay", {{"1", "1"}}, U::CentimetersPerDay, " 0.032808"},
        ConductivityCase{"MicrometersPerSecond", {{"1", "1"}}, U::MicrometersPerSecond,
                         " 0.283465"},
        ConductivityCase{"InchesPerDayFactorIsNotOneTwelfth", {{"1", "1"}}, U::InchesPerDay,
                         " 0.083333"},
        // 1/128 ft/day is exactly 7812.5 millionths: ties go up, also below zero.
        ConductivityCase{"HalfAMillionthGoesUp", {{"1", "0.0078125"}}, U::FeetPerDay,
                         " 0.007813"},
        ConductivityCase{"NegativeHalfAMillionthGoesUp", {{"1", "-0.0078125"}}, U::FeetPerDay,
                         "-0.007812"},
        ConductivityCase{"JustBelowHalfAMillionthGivesZero", {{"1", "0.0000005"}},
                         U::FeetPerDay, " 0"},
        // The next three differ in the last digit when a cell is kept in double
        // precision, when the sums are not stored in single precision after every
        // layer, or when the factor is taken in single precision.
        ConductivityCase{"CellsStoredInSinglePrecision", {{"2.551", "98"}}, U::InchesPerDay,
                         " 8.166667"},
        ConductivityCase{"SumsStoredAfterEveryLayer",
                         {{"8.972", "81"}, {"6.566", "46.7"}, {"5.42", "17"}}, U::FeetPerDay,
                         " 53.70285"},
        ConductivityCase{"FactorInDoublePrecision", {{"47.7", "85.3"}}, U::CentimetersPerHour,
                         " 67.16536"}),
    [](const auto& row) { return std::string(row.param.name); });

struct OverflowCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> rows;
  ConductivityUnit unit;
};

void PrintTo(const OverflowCase& c, std::ostream* os) { *os << c.name; }

class ConductivityOverflowTest : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(ConductivityOverflowTest, StopsWithAnOverflow) {
  const OverflowCase& c = GetParam();
  const auto result = effectiveConductivity(profileOf(c.rows), c.unit);
  ASSERT_TRUE(std::holds_alternative<Fault>(result)) << std::get<std::string>(result);
  EXPECT_EQ(std::get<Fault>(result), Fault::Overflow);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, ConductivityOverflowTest,
    ::testing::Values(
        OverflowCase{"CellBeyondSinglePrecision", {{"1", "3.5e38"}}, U::FeetPerDay},
        OverflowCase{"CellBeyondDoublePrecision", {{"1e400", "1"}}, U::FeetPerDay},
        OverflowCase{"ProductBeyondSinglePrecision", {{"1e20", "1e20"}}, U::FeetPerDay},
        // The thicknesses cancel to 0, then a last one of the smallest single
        // leaves a sum so small that the average exceeds the range.
        OverflowCase{"AverageBeyondSinglePrecision", {{"1", "1e30"}, {"-1", ""}, {"1e-45", ""}},
                     U::FeetPerDay},
        OverflowCase{"ConvertedResultBeyondSinglePrecision", {{"1", "1e38"}}, U::FeetPerHour}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace wexmoor
