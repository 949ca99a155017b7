// Locale-independent number reading and the general and pattern forms.
#include "common/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace wexmoor {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Decimal order of the leading significant digit (1 for units, 0 for tenths)
// plus the exponent; tells overflow from underflow when a conversion is out of
// range. The mantissa holds at least one digit that is not 0.
long long magnitudeOrder(std::string_view mantissa, long long exponent) {
  const std::size_t point = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, point);
  const std::size_t firstWhole = whole.find_first_not_of('0');
  if (firstWhole != std::string_view::npos) {
    return static_cast<long long>(whole.size() - firstWhole) + exponent;
  }
  const std::string_view fraction = mantissa.substr(point + 1);
  return exponent - static_cast<long long>(fraction.find_first_not_of('0'));
}

}  // namespace

double readNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;

  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  const std::size_t mantissaStart = i;
  std::size_t digitCount = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digitCount;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digitCount;
  }
  if (digitCount == 0) return 0.0;
  const std::string_view mantissa = text.substr(mantissaStart, i - mantissaStart);

  // The exponent belongs to the number only when digits follow it.
  long long exponent = 0;
  std::size_t end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      negativeExponent = text[j] == '-';
      ++j;
    }
    if (j < text.size() && isDigit(text[j])) {
      constexpr long long saturation = 1'000'000'000'000LL;
      while (j < text.size() && isDigit(text[j])) {
        if (exponent < saturation) exponent = exponent * 10 + (text[j] - '0');
        ++j;
      }
      if (negativeExponent) exponent = -exponent;
      end = j;
    }
  }

  const std::string_view lexeme = text.substr(mantissaStart, end - mantissaStart);
  double magnitude = 0.0;
  const auto [ptr, ec] = std::from_chars(lexeme.data(), lexeme.data() + lexeme.size(), magnitude,
                                         std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    const bool allZero = mantissa.find_first_not_of("0.") == std::string_view::npos;
    magnitude = (!allZero && magnitudeOrder(mantissa, exponent) > 0)
                    ? std::numeric_limits<double>::max()
                    : 0.0;
  } else if (ec != std::errc() || ptr != lexeme.data() + lexeme.size()) {
    magnitude = 0.0;
  }
  return negative ? -magnitude : magnitude;
}

std::string generalForm(float value) {
  if (value == 0.0f) return " 0";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                    std::chars_format::general, 7);
  std::string digits(buffer, result.ptr);

  // "1.234568e+07" becomes "1.234568E+07".
  const std::size_t e = digits.find('e');
  if (e != std::string::npos) digits[e] = 'E';
  return value < 0.0f ? digits : " " + digits;
}

std::string patternForm(float value) {
  // The exact decimal expansion of a float has at most 149 fractional digits,
  // so this conversion is exact and the rounding below sees every digit.
  char buffer[256];
  const double magnitude = std::fabs(static_cast<double>(value));
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 150);
  const std::string exact(buffer, result.ptr);
  const std::size_t point = exact.find('.');

  std::string kept = exact.substr(0, point + 4);  // the whole part, the point, three decimals
  if (exact[point + 4] >= '5') {
    std::size_t k = kept.size();
    bool carry = true;
    while (carry && k-- > 0) {
      if (kept[k] == '.') continue;
      if (kept[k] == '9') {
        kept[k] = '0';
      } else {
        ++kept[k];
        carry = false;
      }
    }
    if (carry) kept.insert(kept.begin(), '1');
  }
  while (kept.back() == '0' && kept[kept.size() - 2] != '.') kept.pop_back();

  // The sign follows the value, not its rounded digits: -0.0001 writes "-0.0".
  return value < 0.0f ? "-" + kept : kept;
}

double floorHalfUp(double scaled) { return std::floor(scaled + 0.5); }

}  // namespace wexmoor
