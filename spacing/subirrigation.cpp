// The subirrigation calculation behind cmdSbCalculate, with its check of the two heights.
#include "spacing/subirrigation.h"

#include "common/checked_math.h"
#include "common/number_text.h"
#include "spacing/effective_radius.h"
#include "spacing/equivalent_depth.h"
#include "spacing/field_numbers.h"
#include "spacing/spacing_iteration.h"

namespace wexmoor {

void calculateSubirrigation(Fields& fields, WorkingValues& values) {
  values.DrainDepth = numberIn(fields, Field::txtSDrainDepth);
  writeNumber(fields, Field::txtSbdd, values.DrainDepth);
  values.ImpDepth = numberIn(fields, Field::txtSImpDepth);
  values.HydCon = numberIn(fields, Field::txtSHydCon);
  writeNumber(fields, Field::txtSbK, values.HydCon);
  values.OverDrain = numberIn(fields, Field::txtOverDrain);
  writeNumber(fields, Field::txtSbY0, values.OverDrain);

  // The typed mid-drain height enters unrounded; only the difference is stored.
  values.MidHeight = numberIn(fields, Field::txtMidDrain) - values.OverDrain;
  fields.setText(Field::txtSbM, fields.text(Field::txtMidDrain));

  if (!(values.MidHeight < 0)) {
    fields.showMessage("Mid-drain height should be less than over-drain height");
    return;
  }

  values.DrainToImp = values.ImpDepth - values.DrainDepth;
  writeNumber(fields, Field::txtSbd, values.DrainToImp);

  startSpacingIteration(values);
  values.EffRadius = EffectiveRadius(fields);
  // Water fed in through the drains is a negative drainage rate.
  values.DCoeff = -numberIn(fields, Field::txtICoeff) / 12;

  // Until the spacing changes by no more than half a foot.
  iterateSpacing(values, 0.5f, [&values] {
    effdpt2(values);
    const double c = values.EquivDepth + values.OverDrain;
    const double a = divide(c * values.MidHeight, values.OverDrain + values.DrainToImp);
    const double p = a + (c + c);
    const double k = (values.HydCon * 4) * values.MidHeight;
    const Single T(divide(p * k, values.DCoeff));
    return squareRoot(T);
  });
  roundSpacingToTenth(values);

  writeNumber(fields, Field::txtdeSb, values.EquivDepth);
  writeNumber(fields, Field::txtSbde, values.EquivDepth);
  writeNumber(fields, Field::txtSbS, values.Spacing);
  writeResult(fields, Field::txtSbSpacing, generalForm(values.Spacing.value()));
}

}  // namespace wexmoor
