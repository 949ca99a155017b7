// The thickness-weighted conductivity of up to seven soil layers, converted to feet per day.
#pragma once

#include <array>
#include <string>
#include <variant>

#include "common/fault.h"

namespace wexmoor {

// The conductivity units, numbered as the optUnits options of frmHydCon.
enum class ConductivityUnit {
  CentimetersPerHour = 0,
  FeetPerHour = 1,
  CentimetersPerDay = 2,
  FeetPerDay = 3,
  MicrometersPerSecond = 4,
  InchesPerHour = 5,
  InchesPerDay = 6,
};

inline constexpr int unitCount = 7;
inline constexpr int layerCount = 7;

// The factor from the unit to feet per day. The factors are the rounded
// decimals the program has always used, not the exact ratios: inches per day
// is 0.0833333333, not one twelfth.
double feetPerDayFactor(ConductivityUnit unit);

// The texts of one row of the layer grid, as typed.
struct LayerTexts {
  std::string thickness;
  std::string conductivity;
};

using Profile = std::array<LayerTexts, layerCount>;

// K in feet per day, rounded half up to six decimal places and written in the
// general form; or the fault that stopped the calculation, when a cell, a sum,
// the average or the result lies beyond the single-precision range.
std::variant<std::string, Fault> effectiveConductivity(const Profile& layers,
                                                       ConductivityUnit unit);

}  // namespace wexmoor
