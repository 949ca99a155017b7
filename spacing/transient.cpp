// The transient calculation behind cmdTCal: the spacing for a drawdown time, or the time for a spacing.
#include "spacing/transient.h"

#include "common/checked_math.h"
#include "common/number_text.h"
#include "spacing/effective_radius.h"
#include "spacing/equivalent_depth.h"
#include "spacing/field_numbers.h"
#include "spacing/spacing_iteration.h"

namespace wexmoor {

namespace {

// The logarithm of the drawdown ratio for the selected water-table shape, from
// m0 = InitHeight, m1 = MidHeight and the equivalent depth de. It stays in
// double precision.
double logarithmTerm(const Fields& fields, const WorkingValues& values, double de) {
  const double m0 = values.InitHeight;
  const double m1 = values.MidHeight;
  if (fields.isSelected(Option::optElliptic)) {
    return naturalLog(divide((2 * de + m1) * m0, (2 * de + m0) * m1));
  }
  return naturalLog(divide(m0 * 1.16, m1));
}

// Iterates the spacing from 100 ft until a pass changes it by no more than
// 1 ft, and writes it unrounded.
void calSpacing(Fields& fields, WorkingValues& values) {
  values.Time = numberIn(fields, Field::txtTime);
  startSpacingIteration(values);
  iterateSpacing(values, 1.0f, [&fields, &values] {
    const double de = effdpt2(values);
    const double Lg = logarithmTerm(fields, values, de);
    const Single T(divide(divide(values.HydCon * 10 * de * values.Time, values.DrainPor), Lg));
    return squareRoot(T);
  });

  writeNumber(fields, Field::txtdeT, values.EquivDepth);
  writeNumber(fields, Field::txtTde, values.EquivDepth);
  writeResult(fields, Field::txtTSpacing, generalForm(values.Spacing.value()));
  writeNumber(fields, Field::txtTs, values.Spacing);
}

// The drawdown time for the typed spacing. A zero or negative logarithm term
// or a porosity of 0 gives a time of 0 or below rather than a fault.
void calTime(Fields& fields, WorkingValues& values) {
  values.Spacing = numberIn(fields, Field::txtTSpacing);
  const double de = effdpt2(values);
  const double Lg = logarithmTerm(fields, values, de);
  values.Time = divide(values.Spacing * values.Spacing * values.DrainPor,
                       values.HydCon * 10 * de) *
                Lg;

  writeNumber(fields, Field::txtdeT, values.EquivDepth);
  writeResult(fields, Field::txtTime, patternForm(values.Time.value()));
}

}  // namespace

void calculateTransient(Fields& fields, WorkingValues& values) {
  values.TDrainDepth = numberIn(fields, Field::txtTDrainDepth);
  writeNumber(fields, Field::txtTdd, values.TDrainDepth);
  values.TImpDepth = numberIn(fields, Field::txtTImpDepth);
  values.TIMidDepth = numberIn(fields, Field::txtTIMidDepth);
  values.TFMidDepth = numberIn(fields, Field::txtTFMidDepth);
  values.HydCon = numberIn(fields, Field::txtTHydCon);
  writeNumber(fields, Field::txtTk, values.HydCon);
  values.DrainPor = numberIn(fields, Field::txtTDrainPor);
  writeNumber(fields, Field::txtTf, values.DrainPor);

  values.InitHeight = values.TDrainDepth - values.TIMidDepth;
  writeNumber(fields, Field::txtTm0, values.InitHeight);
  values.MidHeight = values.TDrainDepth - values.TFMidDepth;
  writeNumber(fields, Field::txtTm1, values.MidHeight);
  values.DrainToImp = values.TImpDepth - values.TDrainDepth;
  writeNumber(fields, Field::txtTd, values.DrainToImp);
  values.EffRadius = EffectiveRadius(fields);

  if (fields.isSelected(Option::optSpacing)) {
    calSpacing(fields, values);
  } else if (fields.isSelected(Option::optTime)) {
    calTime(fields, values);
  }
}

}  // namespace wexmoor
