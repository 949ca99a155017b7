// The steady-state calculation behind cmdCalculate: Hooghoudt or Kirkham, spacing or coefficient.
#include "spacing/steady_state.h"

#include <cmath>

#include "common/checked_math.h"
#include "common/number_text.h"
#include "spacing/effective_radius.h"
#include "spacing/equivalent_depth.h"
#include "spacing/field_numbers.h"
#include "spacing/kirkham_g.h"
#include "spacing/spacing_iteration.h"

namespace wexmoor {

namespace {

// (2 de + m) x (4 K m): the sum first, then the product, then the two multiplied.
double hooghoudtNumerator(const WorkingValues& values) {
  return (2 * values.EquivDepth + values.MidHeight) * (4 * values.HydCon * values.MidHeight);
}

// (b + t - r) x (pi x 4 x K). The coefficient mode's t + b is the same sum:
// adding two numbers rounds the same in either order.
double kirkhamNumerator(const WorkingValues& values) {
  return (values.DrainDepth + values.MidDepth - values.EffRadius) * (values.Pi * 4 * values.HydCon);
}

// The ponded depth is typed in inches; the Kirkham formulas take feet.
void pondedDepthInFeet(WorkingValues& values) { values.MidDepth = values.MidDepth / 12; }

// The formulas divide by G rounded to single precision.
Single roundedG(const WorkingValues& values) {
  return Single(KirkamG(values.DrainToImp.value(), values.ImpDepth.value(),
                        values.EffRadius.value(), values.Spacing.value()));
}

void iterateHooghoudt(WorkingValues& values) {
  iterateSpacing(values, 1.0f, [&values] {
    effdpt2(values);
    const Single T(divide(hooghoudtNumerator(values), values.DCoeff));
    return squareRoot(T);
  });
}

void iterateKirkham(WorkingValues& values) {
  pondedDepthInFeet(values);
  // The single-precision tenth, a little above 0.1: a change equal to it ends the iteration.
  iterateSpacing(values, 0.1f, [&values] {
    const Single G = roundedG(values);
    return divide(divide(kirkhamNumerator(values), values.DCoeff), G);
  });
}

void calculateSpacing(Fields& fields, WorkingValues& values) {
  values.DCoeff = numberIn(fields, Field::txtDCoeff) / 12;
  if (fields.isSelected(Option::optHoog)) {
    iterateHooghoudt(values);
  } else if (fields.isSelected(Option::optKirk)) {
    iterateKirkham(values);
  }
  roundSpacingToTenth(values);

  writeNumber(fields, Field::txtdeS, values.EquivDepth);
  writeNumber(fields, Field::txtSde, values.EquivDepth);
  writeNumber(fields, Field::txtSS, values.Spacing);
  writeNumber(fields, Field::txtKS, values.Spacing);
  writeResult(fields, Field::txtSpacing, generalForm(values.Spacing.value()));
}

void calculateCoefficient(Fields& fields, WorkingValues& values) {
  values.Spacing = numberIn(fields, Field::txtSpacing);
  if (fields.isSelected(Option::optHoog)) {
    effdpt2(values);
    values.DCoeff = divide(hooghoudtNumerator(values), values.Spacing * values.Spacing);
  } else if (fields.isSelected(Option::optKirk)) {
    pondedDepthInFeet(values);
    const Single G = roundedG(values);
    values.DCoeff = divide(divide(kirkhamNumerator(values), values.Spacing), G);
  }
  values.DCoeff = values.DCoeff * 12;

  writeNumber(fields, Field::txtdeS, values.EquivDepth);
  writeResult(fields, Field::txtDCoeff, patternForm(values.DCoeff.value()));
  writeNumber(fields, Field::txtSS, values.Spacing);
  writeNumber(fields, Field::txtKS, values.Spacing);
}

}  // namespace

void calculateSteadyState(Fields& fields, WorkingValues& values) {
  values.DrainDepth = numberIn(fields, Field::txtDrainDepth);
  writeNumber(fields, Field::txtSdd, values.DrainDepth);
  writeNumber(fields, Field::txtKb, values.DrainDepth);
  values.ImpDepth = numberIn(fields, Field::txtImpDepth);
  values.MidDepth = numberIn(fields, Field::txtMidDepth);
  values.HydCon = numberIn(fields, Field::txtHydCon);
  writeNumber(fields, Field::txtSK, values.HydCon);
  writeNumber(fields, Field::txtKK, values.HydCon);
  // Taken before any division by 12, so in Kirkham mode from the ponded depth in inches.
  values.MidHeight = values.DrainDepth - values.MidDepth;
  writeNumber(fields, Field::txtSM, values.MidHeight);
  writeNumber(fields, Field::txtKt, values.MidDepth);
  values.DrainToImp = values.ImpDepth - values.DrainDepth;
  writeNumber(fields, Field::txtSd, values.DrainToImp);
  writeNumber(fields, Field::txtKd, values.DrainToImp);
  values.Pi = 4 * std::atan(1.0);
  startSpacingIteration(values);
  values.EffRadius = EffectiveRadius(fields);

  if (fields.isSelected(Option::optSSpacing)) {
    calculateSpacing(fields, values);
  } else if (fields.isSelected(Option::optDC)) {
    calculateCoefficient(fields, values);
  }
}

}  // namespace wexmoor
