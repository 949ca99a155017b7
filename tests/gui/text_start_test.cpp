// Text boxes that the program writes show the start of their new text, however
// narrow; typed text is left as typed; no box cuts a long text.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <QLineEdit>
#include <QString>

#include "tests/gui/text_view.h"
#include "tests/gui/window_fixture.h"

namespace wexmoor::gui {
namespace {

using Typed = std::vector<std::pair<const char*, const char*>>;

struct WrittenCase {
  const char* name;
  int tab;
  const char* mode;  // the option to select first, or nullptr
  Typed typed;
  const char* button;
  const char* box;
  const char* shown;
};

void PrintTo(const WrittenCase& c, std::ostream* os) { *os << c.name; }

class WrittenBoxTest : public WindowTest, public ::testing::WithParamInterface<WrittenCase> {};

TEST_P(WrittenBoxTest, ShowsTheStartOfANumberWiderThanItself) {
  const WrittenCase& c = GetParam();
  chooseTab(c.tab);
  if (c.mode != nullptr) click(c.mode);
  for (const auto& [field, text] : c.typed) type(field, text);
  click(c.button);
  // Some of these inputs end in a fault after the boxes are written; its message is not the point.
  takeMessages();

  auto* box = find<QLineEdit>(c.box);
  ASSERT_EQ(box->text().toStdString(), c.shown);
  ASSERT_TRUE(overflows(box)) << "the text fits, so the case shows nothing";
  EXPECT_TRUE(showsItsStart(box));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, WrittenBoxTest,
    ::testing::Values(
        WrittenCase{"ValueBoxPositive", 0, nullptr, {{"txtImpDepth", "5.826128"}},
                    "cmdCalculate", "txtSd", " 1.826128"},
        WrittenCase{"ValueBoxNegativeExponent", 0, nullptr, {{"txtImpDepth", "-12345656"}},
                    "cmdCalculate", "txtSd", "-1.234566E+07"},
        WrittenCase{"ValueBoxTakesTheTypedText", 2, nullptr,
                    {{"txtMidDrain", "-0.1234567890123"}}, "cmdSbCalculate", "txtSbM",
                    "-0.1234567890123"},
        WrittenCase{"ResultFieldGeneralForm", 0, nullptr, {{"txtDCoeff", "0.00000000001"}},
                    "cmdCalculate", "txtSpacing", " 2.146625E+07"},
        WrittenCase{"ResultFieldPattern", 0, "optDC", {{"txtSpacing", "0.0001"}}, "cmdCalculate",
                    "txtDCoeff", "230399180800.0"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowTest, EquivalentDepthBoxesStartAtTheirFirstCharacter) {
  click("cmdCalculate");
  chooseTab(1);
  click("cmdTCal");
  chooseTab(2);
  click("cmdSbCalculate");

  for (const char* box : {"txtdeS", "txtdeT", "txtdeSb"}) {
    EXPECT_FALSE(text(box).isEmpty()) << box;
    EXPECT_EQ(find<QLineEdit>(box)->cursorPosition(), 0) << box;
  }
  // Shown by Command2, the transient box draws its number from the start.
  click("Command2");
  chooseTab(1);
  EXPECT_TRUE(showsItsStart(find<QLineEdit>("txtdeT")));
}

TEST_F(WindowTest, TypingLeavesTheCursorBehindWhatWasTyped) {
  type("txtDrainDepth", "4.000000000000000000001");
  auto* box = find<QLineEdit>("txtDrainDepth");
  ASSERT_TRUE(overflows(box));
  EXPECT_TRUE(showsItsEnd(box));

  click("cmdCalculate");
  EXPECT_TRUE(showsItsEnd(box)) << "a calculation reads the box and leaves it as typed";
}

TEST_F(WindowTest, AValueBoxTakesTheTypedHeightCharacterForCharacter) {
  // Longer than Qt's default limit of 32767 characters; it reads as 0.
  const QString height = "0." + QString(40000, '0') + "7";
  chooseTab(2);
  find<QLineEdit>("txtMidDrain")->setText(height);
  click("cmdSbCalculate");

  EXPECT_TRUE(text("txtSbM") == height) << text("txtSbM").size() << " characters";
  EXPECT_TRUE(showsItsStart(find<QLineEdit>("txtSbM")));
}

}  // namespace
}  // namespace wexmoor::gui
