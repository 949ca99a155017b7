// Reading a field as a number and writing a working value in the general form.
#pragma once

#include "common/number_text.h"
#include "common/single.h"
#include "spacing/fields.h"

namespace wexmoor {

inline double numberIn(const Fields& fields, Field field) {
  return readNumber(fields.text(field));
}

inline void writeNumber(Fields& fields, Field field, const Single& value) {
  fields.setText(field, generalForm(value.value()));
}

}  // namespace wexmoor
