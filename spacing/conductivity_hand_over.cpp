// Fills the conductivity fields of all three tabs with the handed-over text.
#include "spacing/conductivity_hand_over.h"

namespace wexmoor {

void handOverConductivity(Fields& fields, const std::string& conductivity) {
  for (Field field : {Field::txtHydCon, Field::txtTHydCon, Field::txtSHydCon}) {
    fields.setText(field, conductivity);
  }
}

}  // namespace wexmoor
