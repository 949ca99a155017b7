// Every caption of the main window is drawn whole, on every tab and in both
// equation modes, measured in the font and style each control is drawn in.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>

#include "tests/gui/caption_fit.h"
#include "tests/gui/designed_fonts.h"
#include "tests/gui/window_fixture.h"
#include "widgets/blank_wrap_label.h"

namespace wexmoor::gui {
namespace {

struct WindowState {
  const char* name;
  int tab;
  bool kirkham;
};

void PrintTo(const WindowState& c, std::ostream* os) { *os << c.name; }

// Measured only where the designed fonts or their substitutes are installed:
// in another font the widths mean nothing.
class WholeCaptionsTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (const std::string missing = missingFontFamilies(); !missing.empty()) GTEST_SKIP() << missing;
  }
};

class CaptionsTest : public WholeCaptionsTest, public ::testing::WithParamInterface<WindowState> {};

TEST_P(CaptionsTest, EveryCaptionInViewIsWhole) {
  const WindowState& c = GetParam();
  // Wide, so that the diagrams' labels are measured too.
  click("cmdShow");
  if (c.kirkham) click("optKirk");
  chooseTab(c.tab);
  if (c.kirkham) {
    ASSERT_EQ(find<QLabel>("lblMidplane")->text(), "Ponded depth above ground surface (in)");
  }
  const std::vector<std::string> cut = cutCaptions(window_.get());
  EXPECT_TRUE(cut.empty()) << "captions cut:" << asLines(cut);
}

INSTANTIATE_TEST_SUITE_P(States, CaptionsTest,
                         ::testing::Values(WindowState{"SteadyStateHooghoudt", 0, false},
                                           WindowState{"SteadyStateKirkham", 0, true},
                                           WindowState{"Transient", 1, false},
                                           WindowState{"SubIrrigation", 2, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WholeCaptionsTest, TheTwoLineCaptionBreaksAtItsBlankNotInsideTheUnit) {
  auto* label = find<BlankWrapLabel>("lblDrainageCoeff");
  EXPECT_EQ(label->lines(label->contentsRect().width()),
            (QStringList{"Drainage Coefficient", "(in/day)"}));
}

TEST_F(WholeCaptionsTest, TheOpenedDiameterListShowsEveryEntryWhole) {
  const std::vector<std::string> cut = cutListEntries(find<QComboBox>("ComboSize"));
  EXPECT_TRUE(cut.empty()) << "entries cut:" << asLines(cut);
}

}  // namespace
}  // namespace wexmoor::gui
