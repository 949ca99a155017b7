// The conductivity window reads whole: every unit caption ("micrometers/second"
// included), the headings and Calculate, in the fonts they ask for or their
// substitutes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QTest>

#include "conductivity/window/conductivity_window.h"
#include "tests/gui/caption_fit.h"
#include "tests/gui/designed_fonts.h"

namespace wexmoor::gui {
namespace {

class ConductivityCaptionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (const std::string missing = missingFontFamilies(); !missing.empty()) GTEST_SKIP() << missing;
    window_ = std::make_unique<ConductivityWindow>();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  std::unique_ptr<ConductivityWindow> window_;
};

TEST_F(ConductivityCaptionsTest, OptionsAndCalculateAreWhole) {
  const std::vector<std::string> cut = cutCaptions(window_.get());
  EXPECT_TRUE(cut.empty()) << "captions cut:" << asLines(cut);
}

TEST_F(ConductivityCaptionsTest, HeadingsAndLayerNumbersAreWholeInTheirCells) {
  for (const QLineEdit* cell : window_->findChildren<QLineEdit*>()) {
    const std::vector<std::string> cut = cutText(cell);
    EXPECT_TRUE(cut.empty()) << asLines(cut);
  }
}

TEST_F(ConductivityCaptionsTest, EveryControlIsDrawnInItsFamilyOrItsSubstitute) {
  EXPECT_EQ(fontMismatch(window_.get(), "frmHydCon"), "");
  for (const char* name : {"optUnits_4", "cmdK_Effect", "txtX_0", "txtY_1"}) {
    EXPECT_EQ(fontMismatch(window_->findChild<QWidget*>(name), name), "");
  }
}

}  // namespace
}  // namespace wexmoor::gui
