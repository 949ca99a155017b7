// Reset in its order of steps: width, caption, list text, equation, caption, one tab's defaults.
#include "spacing/window/reset.h"

#include <initializer_list>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "spacing/fields.h"
#include "spacing/window/captions.h"
#include "spacing/window/diagram_toggle.h"
#include "spacing/window/main_controls.h"
#include "spacing/window/option_handlers.h"
#include "widgets/tab_control.h"

namespace wexmoor {

namespace {

// Selecting the mode option clears its partner; then the design texts, the
// partner's active look, and the spacing field's inactive look before its text.
void restoreTab(Fields& fields, QRadioButton* spacingMode, std::initializer_list<Field> inputs,
                Field partner, Field spacing) {
  spacingMode->setChecked(true);
  for (Field field : inputs) fields.setText(field, std::string(designText(field)));
  fields.setLook(partner, Look::Active);
  fields.setLook(spacing, Look::Inactive);
  fields.setText(spacing, std::string(designText(spacing)));
}

}  // namespace

void reset(const MainControls& controls, Fields& fields) {
  narrowWindow(controls);
  // Not one of the entries, so that none is chosen until the next calculation.
  if (controls.ComboSize->currentIndex() != -1) controls.ComboSize->setCurrentIndex(-1);
  controls.ComboSize->setEditText("Select Drain Diameter");
  controls.ComboSize->lineEdit()->setCursorPosition(0);
  controls.optHoog->setChecked(true);
  controls.lblMidplane->setText(midDepthCaption);
  if (controls.tabSpacing->currentTab() == 1) {
    restoreTab(fields, controls.optSpacing,
               {Field::txtTime, Field::txtTDrainDepth, Field::txtTImpDepth, Field::txtTIMidDepth,
                Field::txtTFMidDepth, Field::txtTHydCon, Field::txtTDrainPor},
               Field::txtTime, Field::txtTSpacing);
  } else {
    restoreTab(fields, controls.optSSpacing,
               {Field::txtDrainDepth, Field::txtImpDepth, Field::txtMidDepth, Field::txtHydCon,
                Field::txtDCoeff},
               Field::txtDCoeff, Field::txtSpacing);
  }
}

}  // namespace wexmoor
