// Looks up the handlers' controls by their names.
#include "spacing/window/main_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "spacing/window/controls.h"
#include "widgets/tab_control.h"

namespace wexmoor {

// The values are matched to the struct's members by position, so both lists must keep the same
// order; swapping two radio buttons or two pictures would still compile and drive the wrong
// control. The pointers own nothing and hold only while the window's controls live, and the call
// must come after those controls are built.
MainControls MainControls::of(QWidget* window) {
  return MainControls{
      window,
      control<TabControl>(window, "tabSpacing"),
      control<QPushButton>(window, "cmdShow"),
      control<QComboBox>(window, "ComboSize"),
      control<QLabel>(window, "lblMidplane"),
      control<QWidget>(window, "picSteady"),
      control<QWidget>(window, "picKirkham"),
      control<QWidget>(window, "picTransient"),
      control<QWidget>(window, "picSubIrrigate"),
      control<QRadioButton>(window, "optSSpacing"),
      control<QRadioButton>(window, "optDC"),
      control<QRadioButton>(window, "optHoog"),
      control<QRadioButton>(window, "optKirk"),
      control<QRadioButton>(window, "optTime"),
      control<QRadioButton>(window, "optSpacing"),
      control<QLineEdit>(window, nameOf(Field::txtdeS)),
      control<QLineEdit>(window, nameOf(Field::txtdeT)),
  };
}

}  // namespace wexmoor
