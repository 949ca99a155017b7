// Reading field text as numbers and writing numbers back as text.
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

namespace wexmoor {
namespace {

struct ReadCase {
  const char* name;
  // A std::string rather than a literal pointer, so that cases can build texts of thousands of
  // digits.
  std::string text;
  double expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsTheLongestLeadingNumber) {
  // The comparison is exact: the result must be the very double that the expected value denotes,
  // as for 0.375 or 1.0 / 3.0.
  EXPECT_EQ(readNumber(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberTest,
    ::testing::Values(ReadCase{"Whole", "4", 4.0}, ReadCase{"Decimal", "0.375", 0.375},
                      ReadCase{"UnitAfterNumber", "3 ft", 3.0},
                      ReadCase{"CommaEndsTheNumber", "0,5", 0.0},
                      ReadCase{"LettersAlone", "ft", 0.0}, ReadCase{"Empty", "", 0.0},
                      ReadCase{"BlanksAlone", "   ", 0.0},
                      ReadCase{"LeadingBlanksSkipped", "  \t 2.5", 2.5},
                      ReadCase{"Negative", "-1.25", -1.25}, ReadCase{"ExplicitPlus", "+7", 7.0},
                      ReadCase{"NoZeroBeforePoint", ".5", 0.5},
                      ReadCase{"NegativeNoZeroBeforePoint", "-.5", -0.5},
                      ReadCase{"TrailingPoint", "3.", 3.0}, ReadCase{"PointAlone", ".", 0.0},
                      ReadCase{"SignAlone", "-", 0.0}, ReadCase{"SignThenBlank", "- 3", 0.0},
                      ReadCase{"BlankEndsTheNumber", "1 2", 1.0},
                      ReadCase{"SecondPointEnds", "1.2.3", 1.2},
                      ReadCase{"Exponent", "1.5e2", 150.0},
                      ReadCase{"NegativeExponent", "25E-1", 2.5},
                      ReadCase{"ExponentWithoutDigits", "2e", 2.0},
                      ReadCase{"ExponentSignWithoutDigits", "2e+x", 2.0},
                      ReadCase{"HexIsNotRead", "0x10", 0.0},
                      ReadCase{"BeyondDoubleRange", "1e400", DBL_MAX},
                      ReadCase{"NegativeBeyondDoubleRange", "-1e400", -DBL_MAX},
                      ReadCase{"HugeExponent", "1e99999999999999999999999", DBL_MAX},
                      ReadCase{"BelowDoubleRange", "1e-400", 0.0},
                      ReadCase{"ZeroWithHugeExponent", "0e99999999999999999999", 0.0},
                      ReadCase{"FractionBeyondRange", "0.01e311", DBL_MAX},
                      ReadCase{"LongDigitString", std::string(5000, '9'), DBL_MAX},
                      ReadCase{"LongFraction", "0." + std::string(5000, '3'), 1.0 / 3.0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ReadNumber, NeverThrowsOnArbitraryBytes) {
  std::string text;
  for (int i = 0; i < 256; ++i) {
    text.push_back(static_cast<char>(i));
    EXPECT_NO_THROW(readNumber(text));
    // The text now has i + 1 bytes, so substr(i) is the newest byte alone; the line above reads it
    // at the end of all earlier ones.
    EXPECT_NO_THROW(readNumber(text.substr(static_cast<std::size_t>(i))));
  }
}

struct WriteCase {
  const char* name;
  float value;
  const char* general;
  const char* pattern;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class WriteNumberTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteNumberTest, WritesBothForms) {
  EXPECT_EQ(generalForm(GetParam().value), GetParam().general);
  EXPECT_EQ(patternForm(GetParam().value), GetParam().pattern);
}

INSTANTIATE_TEST_SUITE_P(
    Values, WriteNumberTest,
    ::testing::Values(WriteCase{"TwoAndAHalf", 2.5f, " 2.5", "2.5"},
                      WriteCase{"Whole", 4.0f, " 4", "4.0"},
                      WriteCase{"MinusOne", -1.0f, "-1", "-1.0"},
                      WriteCase{"Twelve", 12.0f, " 12", "12.0"},
                      WriteCase{"OneQuarterAndOne", 1.25f, " 1.25", "1.25"},
                      WriteCase{"Half", 0.5f, " 0.5", "0.5"}, WriteCase{"Zero", 0.0f, " 0", "0.0"},
                      WriteCase{"NegativeZero", -0.0f, " 0", "0.0"},
                      WriteCase{"NearestFloatOf2Point1", 2.1f, " 2.1", "2.1"},
                      WriteCase{"SevenDigits", 106.1234f, " 106.1234", "106.123"},
                      WriteCase{"RoundedToSevenDigits", 1.23456789f, " 1.234568", "1.235"},
                      WriteCase{"PatternRoundsHalfAwayFromZero", 0.0625f, " 0.0625", "0.063"},
                      WriteCase{"PatternNegativeHalf", -0.0625f, "-0.0625", "-0.063"},
                      WriteCase{"PatternCarries", 9.9996f, " 9.9996", "10.0"},
                      WriteCase{"PatternKeepsThreeDecimals", 0.6391f, " 0.6391", "0.639"},
                      WriteCase{"PatternTinyNegativeKeepsItsSign", -0.0001f, "-0.0001", "-0.0"},
                      WriteCase{"PatternNegativeTimeRoundingToZero", -0.000449f, "-0.000449",
                                "-0.0"},
                      WriteCase{"PatternNegativeCoefficientRoundingToZero", -7E-06f, "-7E-06",
                                "-0.0"},
                      WriteCase{"PatternNegativeJustBelowHalfAThousandth", -0.0004999f,
                                "-0.0004999", "-0.0"},
                      WriteCase{"PatternNegativeHalfAThousandthRoundsAway", -0.0005f, "-0.0005",
                                "-0.001"},
                      WriteCase{"PatternSmallestNegativeFloat", -1E-45f, "-1.401298E-45", "-0.0"},
                      WriteCase{"LargeUsesExponent", 12345678.0f, " 1.234568E+07", "12345678.0"},
                      WriteCase{"SixDigitsWhole", 999999.0f, " 999999", "999999.0"},
                      WriteCase{"SmallUsesExponent", 0.00001f, " 1E-05", "0.0"},
                      WriteCase{"FloatMax", FLT_MAX, " 3.402823E+38",
                                "340282346638528859811704183484516925440.0"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FloorHalfUp, RoundsTiesUpwardsForBothSigns) {
  EXPECT_EQ(floorHalfUp(1062.5), 1063.0);
  EXPECT_EQ(floorHalfUp(1062.4999), 1062.0);
  // A tie goes to the larger value, so -1062.5 gives -1062 where std::round would give -1063.
  // patternForm treats ties differently: it turns -0.0625 into -0.063.
  EXPECT_EQ(floorHalfUp(-1062.5), -1062.0);
  EXPECT_EQ(floorHalfUp(-1062.51), -1063.0);
}

// Switches the program to the comma locale that the build generates into
// WEXMOOR_TEST_LOCALES, and back to "C" and the former LOCPATH at the end.
class CommaLocale {
public:
  CommaLocale() {
    const char* former = std::getenv("LOCPATH");
    if (former != nullptr) formerPath_ = former;
    setenv("LOCPATH", WEXMOOR_TEST_LOCALES, 1);
    set_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  }
  ~CommaLocale() {
    std::setlocale(LC_ALL, "C");
    if (formerPath_) {
      setenv("LOCPATH", formerPath_->c_str(), 1);
    } else {
      unsetenv("LOCPATH");
    }
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool set() const { return set_; }

private:
  std::optional<std::string> formerPath_;
  bool set_ = false;
};

TEST(NumberTextUnderCommaLocale, KeepsThePointAsDecimalSign) {
  const CommaLocale locale;
  ASSERT_TRUE(locale.set()) << "no de_DE.UTF-8 locale in " << WEXMOOR_TEST_LOCALES;
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(readNumber("0.375"), 0.375);
  EXPECT_EQ(readNumber("0,5"), 0.0);
  EXPECT_EQ(generalForm(2.5f), " 2.5");
  EXPECT_EQ(patternForm(1.25f), "1.25");
}

}  // namespace
}  // namespace wexmoor
