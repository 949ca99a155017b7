// The "Sub Irrigation" page: the input frame Frame3.
#include <QFrame>

#include "spacing/window/page_builder.h"
#include "spacing/window/pages.h"
#include "widgets/form_builder.h"

namespace wexmoor {

// Lays out the sub-irrigation tab: one frame with dividing rules, seven input rows and the
// Calculate button, and a hidden box on the page. It has no option frame, so the page offers no
// choice of mode or equation.
void buildSubIrrigationPage(QWidget* page) {
  QWidget* inputs = addFrame(page, "Frame3", {360, 720, 5415, 4575});
  // The second numbers interleave with the rows: 360 comes before the first row at 480, and 3300
  // between the coefficient at 2880 and the button at 3600.
  addRules(inputs, 240, 5040,
           {{13, 360}, {17, 855}, {16, 1335}, {15, 1815}, {11, 2295}, {12, 2775}, {14, 3300}});
  addInputRows(
      inputs, 3960,
      {
          {InputRow::Label, "Label12", {240, 480, 1335, 255}, "Drain Depth (ft)",
           Field::txtSDrainDepth, 480},
          {InputRow::Label, "Label11", {240, 960, 3375, 255}, "Depth to Impermeable layer (ft)",
           Field::txtSImpDepth, 960},
          {InputRow::Label, "Label10", {240, 1440, 3855, 255}, "Mid-drain water table height (ft)",
           Field::txtMidDrain, 1440},
          {InputRow::Label, "Label13", {240, 1920, 3735, 255},
           "Water table height over drain (ft)", Field::txtOverDrain, 1920},
          {InputRow::ConductivityButton, "cmdHydConn", {240, 2400, 2535, 285}, nullptr,
           Field::txtSHydCon, 2400},
          {InputRow::Label, "Label9", {240, 2910, 2895, 255}, "Irrigation Coefficient (in/day)",
           Field::txtICoeff, 2880},
          {InputRow::Label, "Label3", {2040, 3960, 1935, 255}, "Required Spacing (ft)",
           Field::txtSbSpacing, 3960},
      });
  // Ends at 1575 across, short of the spacing label at 2040 that shares its height.
  addButton(inputs, "cmdSbCalculate", "Calculate", {360, 3600, 1215, 735});

  addHiddenBox(page, Field::txtdeSb, 3360);
}

}  // namespace wexmoor
