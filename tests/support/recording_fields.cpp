// The recording stand-in for the main window's fields.
#include "tests/support/recording_fields.h"

namespace wexmoor::testing {

// Starts every field and option from the design state, then keeps the current state and a log of
// changes side by side. Methods a calculation uses to change something do both, so the log gives
// one order across boxes, looks, list choice and messages; type, select and pickDiameter change
// the state only. The loops need Field and Option to be numbered from 0 without gaps.
RecordingFields::RecordingFields() {
  for (int i = 0; i < fieldCount; ++i) {
    const auto field = static_cast<Field>(i);
    texts_[field] = std::string(designText(field));
    looks_[field] = designLook(field);
  }
  for (int i = 0; i < optionCount; ++i) {
    const auto option = static_cast<Option>(i);
    selected_[option] = designSelected(option);
  }
}

// The constructor has filled every field, so at() finds its entry; it would throw for a value
// outside that range.
std::string RecordingFields::text(Field field) const { return texts_.at(field); }

void RecordingFields::setText(Field field, const std::string& text) {
  texts_[field] = text;
  log_.push_back(std::string(fieldName(field)) + "=" + text);
}

void RecordingFields::setLook(Field field, Look look) {
  looks_[field] = look;
  log_.push_back(std::string(fieldName(field)) +
                 (look == Look::Active ? " look active" : " look inactive"));
}

bool RecordingFields::isSelected(Option option) const { return selected_.at(option); }

int RecordingFields::chosenDiameter() const { return chosenDiameter_; }

void RecordingFields::chooseDiameter(int index) {
  chosenDiameter_ = index;
  log_.push_back("ComboSize " + std::to_string(index));
}

void RecordingFields::showMessage(const std::string& prompt) {
  messages_.push_back(prompt);
  log_.push_back("message " + prompt);
}

void RecordingFields::type(Field field, const std::string& text) { texts_[field] = text; }

void RecordingFields::type(const std::vector<Typed>& typed) {
  for (const Typed& t : typed) type(t.field, t.text);
}

// Clears the partner as well, so the two options of a pair are not both selected.
void RecordingFields::select(Option option, Option partner) {
  selected_[option] = true;
  selected_[partner] = false;
}

void RecordingFields::pickDiameter(int index) { chosenDiameter_ = index; }

Look RecordingFields::look(Field field) const { return looks_.at(field); }

}  // namespace wexmoor::testing
