// Turns the bytes of one fuzz input into what a user sets up before pressing Calculate.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wexmoor::fuzz {

enum class Calculator { SteadyState, Transient, Subirrigation, Conductivity };

// The input is read as lines split at "\n" (an empty piece after a final "\n"
// is no line). The first line is a header of up to three characters, each
// counting as (byte - '0') taken modulo what it chooses from, a missing one as
// '0': the calculator (0 to 3, in the order above), the options digit and the
// drain-diameter digit ('0' to '8' choose that ComboSize entry, 8 lying beyond
// the list; '9' chooses none). Every further line is the text of the next
// input field of the tab, or of the next cell of the conductivity window
// (thickness and conductivity of row 1, then of row 2, and so on); fields
// that get no line keep their design texts.
struct FuzzCase {
  Calculator calculator = Calculator::SteadyState;
  // Bit 0 picks the mode (steady state: spacing or coefficient; transient:
  // spacing or time), bit 1 the equation or shape (Hooghoudt or Kirkham;
  // elliptic or parabolic); modulo 7 it is the optUnits index of the
  // conductivity window.
  std::uint8_t options = 0;
  int diameter = 0;  // -1 while none is chosen
  std::vector<std::string> texts;

  bool secondMode() const { return (options & 1) != 0; }
  bool secondVariant() const { return (options & 2) != 0; }
};

FuzzCase caseFromBytes(std::string_view bytes);

// The text between double quotes, with quotes, backslashes and every byte
// outside printable ASCII escaped, so that a report shows the input exactly.
std::string quoted(std::string_view text);

}  // namespace wexmoor::fuzz
