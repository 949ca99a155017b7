// The journal's taps: event filters for looks, visibility and width, signals for texts and selections.
#include "tests/gui/journal.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "spacing/window/outer_width.h"

namespace wexmoor::gui {

Journal::Journal(QWidget* window) : window_(window) {
  window->installEventFilter(this);
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
    if (box->objectName().isEmpty()) continue;  // the list's own editor
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this,
            [this, box](const QString& text) { add(box->objectName(), text); });
  }
  // Only the visibility that the handlers set: a value box is shown with its picture.
  for (const char* name : {"picSteady", "picKirkham", "picTransient", "picSubIrrigate", "txtdeS",
                           "txtdeT", "txtdeSb"}) {
    auto* widget = window->findChild<QWidget*>(name);
    widget->installEventFilter(this);
    shownOrHidden_.insert(widget);
  }
  // A selection reaches the journal only after the handlers that it runs, so
  // only clearing is recorded; a selection shows in what its handler does.
  for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
    connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
      if (!on) add(option->objectName(), "cleared");
    });
  }
  auto* list = window->findChild<QComboBox*>("ComboSize");
  // Clearing the chosen entry empties the text on the way; the text that stays is what counts.
  connect(list, &QComboBox::editTextChanged, this, [this, list](const QString& text) {
    if (!text.isEmpty()) add(list->objectName(), text);
  });
}

std::vector<std::string> Journal::take() {
  std::vector<std::string> taken;
  taken.swap(entries_);
  return taken;
}

bool Journal::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::PaletteChange:
      add(widget->objectName(), "colour");
      break;
    case QEvent::EnabledChange:
      add(widget->objectName(), widget->isEnabled() ? "enabled" : "disabled");
      break;
    case QEvent::ShowToParent:
      if (shownOrHidden_.contains(widget)) add(widget->objectName(), "shown");
      break;
    case QEvent::HideToParent:
      if (shownOrHidden_.contains(widget)) add(widget->objectName(), "hidden");
      break;
    case QEvent::Resize:
      if (widget == window_) add("width", QString::number(outerWidth(window_)));
      break;
    default:
      break;
  }
  return false;
}

void Journal::add(const QString& name, const QString& what) {
  entries_.push_back((name + " " + what).toStdString());
}

}  // namespace wexmoor::gui
