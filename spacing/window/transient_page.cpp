// The "Transient" page: mode and water-table shape options, the input frame fraTransient.
#include <QRadioButton>

#include "widgets/fonts.h"
#include <QFrame>

#include "spacing/window/page_builder.h"
#include "spacing/window/pages.h"
#include "widgets/form_builder.h"
#include "widgets/option_frame.h"

namespace wexmoor {

// Lays out the transient tab: mode and water-table shape in separate option frames, so that the
// two choices are independent, then a frame with dividing rules, eight input rows and the
// Calculate button. A hidden box goes on the page itself.
void buildTransientPage(QWidget* page) {
  OptionFrame* mode = addOptionFrame(page, "frmCal", {360, 480, 2655, 615});
  // Two options side by side: this one ends at 975 and the next starts at 1200, ending at 2415
  // within the frame's 2655.
  mode->addOption("optTime", "Time", {120, 240, 855, 255}, designSelected(Option::optTime));
  mode->addOption("optSpacing", "Spacing", {1200, 240, 1215, 255},
                  designSelected(Option::optSpacing));

  OptionFrame* shape = addOptionFrame(page, "fraShape", {3120, 480, 2655, 615});
  // Shared by both shape options; the mode options keep the font they are built with.
  const QFont arial = requestedFont("Arial", 8.25);
  // addOption returns the button already placed and checked, so the font can be set on the result.
  shape->addOption("optElliptic", "Elliptic", {120, 240, 975, 255},
                   designSelected(Option::optElliptic))
      ->setFont(arial);
  shape->addOption("optParabolic", "Parabolic", {1200, 240, 1095, 255},
                   designSelected(Option::optParabolic))
      ->setFont(arial);

  QWidget* inputs = addFrame(page, "fraTransient", {360, 1200, 5415, 4575});
  addRules(inputs, 240, 5040,
           {{10, 360}, {4, 855}, {5, 1335}, {6, 1815}, {7, 2295}, {8, 2775}, {9, 3300}});
  // Time and spacing both have a row because either can be the partner of the other: the mode
  // handlers make one look active and the other inactive without changing a text.
  addInputRows(
      inputs, 3960,
      {
          {InputRow::Label, "Label6", {240, 480, 1335, 255}, "Drain Depth (ft)",
           Field::txtTDrainDepth, 480},
          {InputRow::Label, "Label5", {240, 960, 3375, 255}, "Depth to Impermeable layer (ft)",
           Field::txtTImpDepth, 960},
          {InputRow::Label, "Label4", {240, 1440, 3855, 255},
           "Initial Depth to mid-drain  water table (ft)", Field::txtTIMidDepth, 1440},
          {InputRow::Label, "Label7", {240, 1920, 3735, 255},
           "Final depth to mid-drain water table (ft)", Field::txtTFMidDepth, 1920},
          {InputRow::ConductivityButton, "cmdHydCon", {240, 2400, 2535, 285}, nullptr,
           Field::txtTHydCon, 2400},
          {InputRow::Label, "lblDrainP", {240, 2910, 1815, 255}, "Drainable Porosity",
           Field::txtTDrainPor, 2880},
          {InputRow::Label, "Label2", {2040, 3600, 1095, 255}, "Time (day)", Field::txtTime,
           3600},
          {InputRow::Label, "Label1", {2040, 3960, 1935, 255}, "Required Spacing (ft)",
           Field::txtTSpacing, 3960},
      });
  // Spans 360 to 1575 across and 3600 to 4335 down, beside the time and spacing labels, which
  // start at 2040.
  addButton(inputs, "cmdTCal", "Calculate", {360, 3600, 1215, 735});

  addHiddenBox(page, Field::txtdeT, 3360);
}

}  // namespace wexmoor
