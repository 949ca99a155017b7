// The drain-diameter table and the effective drain radius for the diameter chosen in ComboSize.
#pragma once

#include <array>

#include "spacing/fields.h"

namespace wexmoor {

// One entry of ComboSize: its caption, the effective radius it stands for and
// what the 2r value boxes show for it.
struct DrainDiameter {
  const char* caption;
  double radius;          // ft, as measured for the drain, not half the nominal size
  const char* fixedText;  // the 2r text, or nullptr where the nominal size is written
  float nominalInches;    // written in the general form where there is no fixed text
};

// The entries of ComboSize in list order; the window's list is built from it.
inline constexpr std::array<DrainDiameter, 8> drainDiameters = {{
    {"Tile Diameter < 4 inches", 0.008, "<4", 0.0f},
    {"Tile Diameter = 4 inches", 0.0167, nullptr, 4.0f},
    {"Tile Diameter = 5 inches", 0.034, nullptr, 5.0f},
    {"Tile Diameter = 6 inches", 0.048, nullptr, 6.0f},
    {"Tile Diameter = 8 inches", 0.08, nullptr, 8.0f},
    {"Tile Diameter = 10 inches", 0.111, nullptr, 10.0f},
    {"Tile Diameter = 12 inches", 0.142, ">=12", 0.0f},
    {"Tile Diameter > 12 inches", 0.142, ">=12", 0.0f},
}};

// Looks up the chosen entry of ComboSize (none chosen counts as the first,
// an index outside the list as the last), writes its diameter text into
// txtS2r, txtSb2r, txtK2r and txtT2r in that order, makes that entry the
// chosen one and returns the radius in ft.
double EffectiveRadius(Fields& fields);

}  // namespace wexmoor
