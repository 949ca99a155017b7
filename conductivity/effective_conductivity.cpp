// Thickness-weighted average of the layer conductivities, in single-precision stores.
#include "conductivity/effective_conductivity.h"

#include "common/checked_math.h"
#include "common/number_text.h"
#include "common/single.h"

namespace wexmoor {

// Multiplying by the factor gives feet per day: inches per hour take 24 hours / 12 inches = 2.
double feetPerDayFactor(ConductivityUnit unit) {
  switch (unit) {
    case ConductivityUnit::CentimetersPerHour:
      return 0.787401575;
    case ConductivityUnit::FeetPerHour:
      return 24.0;
    case ConductivityUnit::CentimetersPerDay:
      return 0.032808399;
    case ConductivityUnit::FeetPerDay:
      return 1.0;
    case ConductivityUnit::MicrometersPerSecond:
      return 0.283464567;
    case ConductivityUnit::InchesPerHour:
      return 2.0;
    case ConductivityUnit::InchesPerDay:
      return 0.0833333333;
  }
  return 1.0;
}

std::variant<std::string, Fault> effectiveConductivity(const Profile& layers,
                                                       ConductivityUnit unit) {
  try {
    Single sumKT;
    Single sumT;
    for (const LayerTexts& layer : layers) {
      const Single t(readNumber(layer.thickness));
      const Single k(readNumber(layer.conductivity));
      sumKT = sumKT + k * t;
      sumT = sumT + t;
    }

    const Single Kavg(sumT.value() != 0.0f ? divide(sumKT, sumT) : 0.0);

    const double F = feetPerDayFactor(unit);
    const Single K(floorHalfUp(Kavg * 1000000.0 * F) / 1000000.0);
    return generalForm(K.value());
  } catch (const CalculationFault& fault) {
    return fault.fault();
  }
}

}  // namespace wexmoor
