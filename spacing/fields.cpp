// Names, design texts and design looks of the named fields.
#include "spacing/fields.h"

namespace wexmoor {

namespace {

struct FieldDesign {
  std::string_view name;
  std::string_view text;
  Look look;
};

constexpr FieldDesign fieldDesigns[] = {
#define WEXMOOR_FIELD_DESIGN(name, text, look) {#name, text, Look::look},
    WEXMOOR_FIELDS(WEXMOOR_FIELD_DESIGN)
#undef WEXMOOR_FIELD_DESIGN
};

struct OptionDesign {
  std::string_view name;
  bool selected;
};

constexpr OptionDesign optionDesigns[] = {
#define WEXMOOR_OPTION_DESIGN(name, selected) {#name, selected},
    WEXMOOR_OPTIONS(WEXMOOR_OPTION_DESIGN)
#undef WEXMOOR_OPTION_DESIGN
};

}  // namespace

// The index is not checked, so field must be a real enumerator. The view points into a string
// literal and never expires.
std::string_view fieldName(Field field) { return fieldDesigns[static_cast<int>(field)].name; }

std::string_view optionName(Option option) {
  return optionDesigns[static_cast<int>(option)].name;
}

std::string_view designText(Field field) { return fieldDesigns[static_cast<int>(field)].text; }

Look designLook(Field field) { return fieldDesigns[static_cast<int>(field)].look; }

bool designSelected(Option option) { return optionDesigns[static_cast<int>(option)].selected; }

void writeResult(Fields& fields, Field field, const std::string& text) {
  fields.setLook(field, Look::Active);
  fields.setText(field, text);
}

}  // namespace wexmoor
