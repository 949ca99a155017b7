// The "Steady State" page: mode and equation options, the input frame fraSteady.
#include <QFrame>

#include "spacing/window/captions.h"
#include "spacing/window/page_builder.h"
#include "spacing/window/pages.h"
#include "widgets/form_builder.h"
#include "widgets/option_frame.h"

namespace wexmoor {

void buildSteadyStatePage(QWidget* page) {
  OptionFrame* mode = addOptionFrame(page, "Frame1", {480, 480, 2415, 975});
  mode->addOption("optSSpacing", "Drain Spacing", {120, 240, 1935, 255},
                  designSelected(Option::optSSpacing));
  mode->addOption("optDC", "Drainage Coefficient", {120, 600, 2055, 255},
                  designSelected(Option::optDC));

  OptionFrame* equation = addOptionFrame(page, "Frame2", {3120, 480, 2415, 975});
  equation->addOption("optHoog", "Hooghoudt Equation", {120, 240, 2055, 255},
                      designSelected(Option::optHoog));
  equation->addOption("optKirk", "Kirkham Equation", {120, 600, 1815, 255},
                      designSelected(Option::optKirk));

  QWidget* inputs = addFrame(page, "fraSteady", {480, 1560, 5055, 3975});
  addRules(inputs, 240, 4680, {{0, 795}, {1, 1395}, {2, 1995}, {3, 2655}});
  addInputRows(
      inputs, 3600,
      {
          {InputRow::Label, "lblDrainDepth", {240, 390, 1575, 255}, "Drain Depth (ft)",
           Field::txtDrainDepth, 360},
          {InputRow::Label, "lblImpermeable", {240, 960, 3255, 255},
           "Depth to Impermeable layer (ft)", Field::txtImpDepth, 960},
          {InputRow::Label, "lblMidplane", {240, 1560, 3135, 255},
           midDepthCaption, Field::txtMidDepth, 1560},
          {InputRow::ConductivityButton, "cndHydCon", {240, 2160, 2535, 285}, nullptr,
           Field::txtHydCon, 2160},
          {InputRow::WrappedLabel, "lblDrainageCoeff", {1680, 2880, 1935, 495},
           "Drainage Coefficient (in/day)", Field::txtDCoeff, 2880},
          {InputRow::Label, "lblSpacing", {1680, 3480, 1935, 255}, "Required Spacing (ft)",
           Field::txtSpacing, 3480},
      });
  addButton(inputs, "cmdCalculate", "Calculate", {240, 3000, 1215, 735});

  addHiddenBox(page, Field::txtdeS, 3480);
}

}  // namespace wexmoor
