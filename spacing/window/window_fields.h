// The named-field interface over the window's widgets: text boxes by field,
// option buttons by option, the chosen entry of ComboSize and the message box.
#pragma once

#include <array>

#include "spacing/fields.h"
#include "widgets/message_box.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace wexmoor {

class ControlIndex;

class WindowFields : public Fields {
public:
  // Binds every field and option to the window's control of its name.
  WindowFields(const ControlIndex& controls, MessageHandler showMessage);

  std::string text(Field field) const override;
  void setText(Field field, const std::string& text) override;
  void setLook(Field field, Look look) override;
  bool isSelected(Option option) const override;
  // The entry whose text the list shows, -1 while it shows none of them.
  int chosenDiameter() const override;
  // Makes entry index chosen; an index outside the list changes nothing.
  void chooseDiameter(int index) override;
  void showMessage(const std::string& prompt) override;

  void setMessageHandler(MessageHandler showMessage);

private:
  QLineEdit* box(Field field) const { return boxes_[static_cast<std::size_t>(field)]; }

  std::array<QLineEdit*, fieldCount> boxes_{};
  std::array<QRadioButton*, optionCount> options_{};
  QComboBox* diameters_;
  MessageHandler showMessage_;
};

}  // namespace wexmoor
