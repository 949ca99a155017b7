// Conversions between field text and numbers: reading a typed number, and the
// two ways numbers are written back into fields.
#pragma once

#include <string>
#include <string_view>

namespace wexmoor {

// Reads the longest leading decimal number of the text (leading blanks
// skipped, "." as the decimal point whatever the locale, an optional exponent
// "e"/"E" with digits). Text that does not begin with a number reads as 0.
// A number beyond the double range reads as the largest double of its sign,
// so that storing it reports an overflow; one too small reads as 0.
double readNumber(std::string_view text);

// The general form: up to seven significant digits without trailing zeros,
// behind a blank when not negative and behind "-" when negative. Exponents
// appear as "E+07" for magnitudes from 1E+07 and below 1E-04.
std::string generalForm(float value);

// The pattern "##0.0##": at least one digit before the point, one to three
// behind it, rounded half away from zero, a leading "-" for every negative
// value, also one that rounds to zero; 0 and -0 write "0.0".
std::string patternForm(float value);

// The greatest whole number not above scaled + 0.5: rounding half up.
double floorHalfUp(double scaled);

}  // namespace wexmoor
