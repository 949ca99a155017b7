// The designed font families, or their metric-compatible substitutes, are the
// ones the main window's controls are drawn in.
#include <gtest/gtest.h>


#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>

#include "tests/gui/designed_fonts.h"
#include "tests/gui/window_fixture.h"
#include "widgets/tab_control.h"

namespace wexmoor::gui {
namespace {

class FontsTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (const std::string missing = missingFontFamilies(); !missing.empty()) GTEST_SKIP() << missing;
  }
};

TEST_F(FontsTest, EveryKindOfControlResolvesToItsFamilyOrItsSubstitute) {
  // The window font, the Arial options, the Arial Narrow and bold symbols,
  // the value boxes, the tab captions and the list with its drop-down.
  for (const char* name : {"lblDrainDepth", "cmdQuit", "cndHydCon", "optDC", "optElliptic",
                           "optParabolic", "Label8", "Label15", "txtSdd", "ComboSize"}) {
    EXPECT_EQ(fontMismatch(find(name), name), "");
  }
  EXPECT_EQ(fontMismatch(window_.get(), "frmVerlune"), "");
  EXPECT_EQ(fontMismatch(find<TabControl>("tabSpacing")->captionRow(), "the tab captions"), "");
  EXPECT_EQ(fontMismatch(find<QComboBox>("ComboSize")->view(), "the drop-down of ComboSize"), "");
}

TEST_F(FontsTest, TheTabCaptionsKeepTheWindowsFontAndSize) {
  const QFont captions = find<TabControl>("tabSpacing")->captionRow()->font();
  EXPECT_EQ(QFontInfo(captions).family(), QFontInfo(window_->font()).family());
  EXPECT_EQ(captions.pointSizeF(), window_->font().pointSizeF());
}

}  // namespace
}  // namespace wexmoor::gui
