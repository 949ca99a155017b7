// Field reads and writes on the widgets, and the message handler.
#include "spacing/window/window_fields.h"

#include <utility>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "spacing/window/controls.h"
#include "spacing/window/field_look.h"
#include "widgets/text_box.h"

namespace wexmoor {

WindowFields::WindowFields(const ControlIndex& controls, MessageHandler showMessage)
    : diameters_(controls.control<QComboBox>("ComboSize")), showMessage_(std::move(showMessage)) {
  for (int i = 0; i < fieldCount; ++i) {
    boxes_[static_cast<std::size_t>(i)] =
        controls.control<QLineEdit>(nameOf(static_cast<Field>(i)));
  }
  for (int i = 0; i < optionCount; ++i) {
    options_[static_cast<std::size_t>(i)] =
        controls.control<QRadioButton>(nameOf(static_cast<Option>(i)));
  }
}

std::string WindowFields::text(Field field) const { return box(field)->text().toStdString(); }

void WindowFields::setText(Field field, const std::string& text) {
  writeText(box(field), QString::fromStdString(text));
}

void WindowFields::setLook(Field field, Look look) { applyLook(box(field), look); }

bool WindowFields::isSelected(Option option) const {
  return options_[static_cast<std::size_t>(option)]->isChecked();
}

int WindowFields::chosenDiameter() const {
  // Compares the text rather than the current index, because typing in the box can leave the index
  // on an entry that is no longer shown.
  return diameters_->findText(diameters_->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void WindowFields::chooseDiameter(int index) {
  if (index < 0 || index >= diameters_->count()) return;
  // Shows the entry's text again also where typed text stood over the entry already chosen.
  diameters_->setCurrentIndex(index);
  diameters_->lineEdit()->setCursorPosition(0);
}

void WindowFields::showMessage(const std::string& prompt) { showMessage_(prompt); }

void WindowFields::setMessageHandler(MessageHandler showMessage) {
  showMessage_ = std::move(showMessage);
}

}  // namespace wexmoor
