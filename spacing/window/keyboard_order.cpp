// The keyboard order of frmVerlune, starting at cmdQuit.
#include "spacing/window/keyboard_order.h"

#include <QStringList>
#include <QWidget>

#include "spacing/window/controls.h"

namespace wexmoor {

namespace {

// The controls that take the focus, by name, first to last.
const QStringList& keyboardOrder() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Names from all three tabs and from the pictures stand in one list, whether or not they
  // are in view.
  static const QStringList order = {
      "cmdQuit", "optDC", "optSSpacing", "cmdTReset", "tabSpacing",
      "txtDrainDepth", "txtImpDepth", "txtMidDepth", "txtHydCon", "txtDCoeff", "cmdCalculate",
      "txtSpacing",
      "optTime", "optSpacing", "optElliptic", "optParabolic", "txtTDrainDepth", "txtTImpDepth",
      "txtTIMidDepth", "txtTFMidDepth", "txtTHydCon", "txtTDrainPor", "txtTime", "txtTSpacing",
      "cmdTCal",
      "optHoog", "optKirk", "ComboSize", "cmdShow",
      "picSteady", "txtSK", "txtSM", "txtSS", "txtSde", "txtS2r", "txtSdd", "txtSd",
      "picTransient",
      "Command1", "Command2", "txtdeT", "txtdeS",
      "picKirkham", "txtKt", "txtK2r", "txtKS", "txtKd", "txtKb", "txtKK",
      "txtTdd", "txtTd", "txtTde", "txtTs", "txtTm0", "txtTm1", "txtTk", "txtT2r", "txtTf",
      "cndHydCon", "cmdHydCon", "cmdHydConn",
      "txtSbSpacing", "cmdSbCalculate", "txtICoeff", "txtSHydCon", "txtMidDrain",
      "txtSImpDepth", "txtSDrainDepth", "txtOverDrain",
      "picSubIrrigate", "txtSbd", "txtSbdd", "txtSb2r", "txtSbde", "txtSbS", "txtSbM",
      "txtSbY0", "txtSbK", "txtdeSb",
  };
  return order;
}

}  // namespace

void setKeyboardOrder(const ControlIndex& controls) {
  const QStringList& order = keyboardOrder();
  QWidget* previous = controls.control<QWidget>(order.front());
  for (qsizetype i = 1; i < order.size(); ++i) {
    QWidget* next = controls.control<QWidget>(order[i]);
    QWidget::setTabOrder(previous, next);
    previous = next;
  }
}

}  // namespace wexmoor
