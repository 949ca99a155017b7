// Option groups: mutual exclusion within the frame, the selection signal and the tab stop.
#include "widgets/option_frame.h"

#include <QEvent>
#include <QRadioButton>

namespace wexmoor {

OptionFrame::OptionFrame(QWidget* parent) : QFrame(parent) {
  group_.setExclusive(true);
  connect(&group_, &QButtonGroup::buttonToggled, this, [this](QAbstractButton* button, bool on) {
    if (!on) return;
    keepTabStopOnSelection();
    emit optionSelected(static_cast<QRadioButton*>(button));
  });
}

QRadioButton* OptionFrame::addOption(const QString& name, const QString& caption,
                                     const Twips& place, bool selected) {
  auto* option = new QRadioButton(caption, this);
  option->setObjectName(name);
  placeAt(option, place);
  group_.addButton(option);
  option->installEventFilter(this);
  option->setChecked(selected);
  keepTabStopOnSelection();
  return option;
}

bool OptionFrame::eventFilter(QObject* watched, QEvent* event) {
  // Qt makes the button that takes the focus the group's tab stop, even one
  // focused without being selected; once the focus leaves, it is the selected one again.
  if (event->type() == QEvent::FocusOut) keepTabStopOnSelection();
  return QFrame::eventFilter(watched, event);
}

// Tab enters the group at its selected button and the arrow keys move within
// it; a click still focuses any of its buttons.
void OptionFrame::keepTabStopOnSelection() {
  for (QAbstractButton* button : group_.buttons()) {
    button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

}  // namespace wexmoor
