// Equation and mode handlers, bound to the selection of their options.
#include "spacing/window/option_handlers.h"

#include <functional>

#include <QLabel>
#include <QRadioButton>

#include "spacing/fields.h"
#include "spacing/window/captions.h"
#include "spacing/window/main_controls.h"

namespace wexmoor {

namespace {

void whenSelected(QRadioButton* option, std::function<void()> handler) {
  QObject::connect(option, &QAbstractButton::toggled, option,
                   [handler = std::move(handler)](bool selected) {
                     if (selected) handler();
                   });
}

// Both tests run, the second whatever the first found; the pictures swap only
// while the other one is set visible, that is while the first tab is current.
void equationClicked(const MainControls& controls, const Fields& fields, Option own,
                     const char* caption, QWidget* shown, QWidget* other) {
  if (fields.isSelected(own)) controls.lblMidplane->setText(caption);
  if (!other->isHidden()) {
    controls.picSteady->setVisible(shown == controls.picSteady);
    controls.picKirkham->setVisible(shown == controls.picKirkham);
  }
}

// The spacing field of a tab takes one look, then its partner the other; no text changes.
void modeClicked(Fields& fields, Field spacing, Look spacingLook, Field partner) {
  fields.setLook(spacing, spacingLook);
  fields.setLook(partner, spacingLook == Look::Active ? Look::Inactive : Look::Active);
}

}  // namespace

void connectOptionHandlers(const MainControls& controls, Fields& fields) {
  whenSelected(controls.optHoog, [controls, &fields] {
    equationClicked(controls, fields, Option::optHoog, midDepthCaption, controls.picSteady,
                    controls.picKirkham);
  });
  whenSelected(controls.optKirk, [controls, &fields] {
    equationClicked(controls, fields, Option::optKirk, pondedDepthCaption, controls.picKirkham,
                    controls.picSteady);
  });
  whenSelected(controls.optSSpacing, [&fields] {
    modeClicked(fields, Field::txtSpacing, Look::Inactive, Field::txtDCoeff);
  });
  whenSelected(controls.optDC, [&fields] {
    modeClicked(fields, Field::txtSpacing, Look::Active, Field::txtDCoeff);
  });
  whenSelected(controls.optSpacing, [&fields] {
    modeClicked(fields, Field::txtTSpacing, Look::Inactive, Field::txtTime);
  });
  whenSelected(controls.optTime, [&fields] {
    modeClicked(fields, Field::txtTSpacing, Look::Active, Field::txtTime);
  });
}

}  // namespace wexmoor
