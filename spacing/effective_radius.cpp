// The lookup in the drain-diameter table: list index to effective radius and 2r box text.
#include "spacing/effective_radius.h"

#include <string>

#include "common/number_text.h"

namespace wexmoor {

double EffectiveRadius(Fields& fields) {
  constexpr int lastRow = static_cast<int>(drainDiameters.size()) - 1;
  int index = fields.chosenDiameter();
  if (index == -1) index = 0;
  const DrainDiameter& row =
      drainDiameters[static_cast<std::size_t>((index >= 0 && index < lastRow) ? index : lastRow)];

  const std::string text = row.fixedText ? row.fixedText : generalForm(row.nominalInches);
  for (Field box : {Field::txtS2r, Field::txtSb2r, Field::txtK2r, Field::txtT2r}) {
    fields.setText(box, text);
  }
  fields.chooseDiameter(index);
  return row.radius;
}

}  // namespace wexmoor
