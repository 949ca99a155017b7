// Option groups: mutual exclusion within the frame and the selection signal.
#include "widgets/option_frame.h"

#include <QRadioButton>

namespace wexmoor {

OptionFrame::OptionFrame(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Box | QFrame::Sunken);
  group_.setExclusive(true);
  connect(&group_, &QButtonGroup::buttonToggled, this, [this](QAbstractButton* button, bool on) {
    if (on) emit optionSelected(static_cast<QRadioButton*>(button));
  });
}

QRadioButton* OptionFrame::addOption(const QString& name, const QString& caption,
                                     const Twips& place, bool selected) {
  auto* option = new QRadioButton(caption, this);
  option->setObjectName(name);
  placeAt(option, place);
  group_.addButton(option);
  option->setChecked(selected);
  return option;
}

}  // namespace wexmoor
