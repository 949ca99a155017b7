// Diameter table: list index to effective radius and 2r box text.
#include "spacing/effective_radius.h"

#include <string>

#include "common/number_text.h"

namespace wexmoor {

namespace {

struct DiameterRow {
  double radius;  // ft, as measured for the drain, not half the nominal size
  const char* fixedText;
  float nominalInches;  // written in the general form where there is no fixed text
};

constexpr DiameterRow diameterTable[] = {
    {0.008, "<4", 0.0f},  {0.0167, nullptr, 4.0f}, {0.034, nullptr, 5.0f},
    {0.048, nullptr, 6.0f}, {0.08, nullptr, 8.0f},  {0.111, nullptr, 10.0f},
    {0.142, ">=12", 0.0f},
};

constexpr int lastRow = sizeof diameterTable / sizeof diameterTable[0] - 1;

}  // namespace

double EffectiveRadius(Fields& fields) {
  int index = fields.chosenDiameter();
  if (index == -1) index = 0;
  const DiameterRow& row = diameterTable[(index >= 0 && index < lastRow) ? index : lastRow];

  const std::string text = row.fixedText ? row.fixedText : generalForm(row.nominalInches);
  for (Field box : {Field::txtS2r, Field::txtSb2r, Field::txtK2r, Field::txtT2r}) {
    fields.setText(box, text);
  }
  fields.chooseDiameter(index);
  return row.radius;
}

}  // namespace wexmoor
