// The conductivity window on its own: its design contents, places, looks, keyboard order,
// what Calculate hands over, and how it closes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/fault.h"
#include "conductivity/window/conductivity_window.h"
#include "tests/conductivity/conductivity_fixture.h"
#include "tests/gui/expected_colours.h"
#include "tests/gui/window_fixture.h"

namespace wexmoor::gui {
namespace {

// Shows a fresh conductivity window for each test and records what it reports: messages in
// messages_, results in handedOver_. The tests type, choose a unit and calculate through the
// shared helpers, then compare these lists and the state of the window. TearDown fails on any
// message left over, so a test that expects one has to clear the list. The window deletes itself
// after closing, which is why it is held in a QPointer.
class ConductivityWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    window_ = new ConductivityWindow;
    window_->setMessageHandler([this](const std::string& prompt) { messages_.push_back(prompt); });
    // The connection ends with the window, which TearDown deletes while handedOver_ still exists.
    QObject::connect(window_, &ConductivityWindow::handOver,
                     [this](const QString& conductivity) { handedOver_.push_back(conductivity); });
    window_->show();
    // Waits until the window is really on screen; an assertion, since the simulated clicks and
    // keys need it there.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
  }

  void TearDown() override {
    // front() is evaluated only when the check fails, so it is not called on an empty list.
    EXPECT_TRUE(messages_.empty()) << "unexpected message: " << messages_.front();
    // Does nothing when the window has already deleted itself, as the pointer is null by then. If
    // its deletion is still pending, this delete takes its place.
    delete window_;
  }

  template <class Widget = QWidget>
  Widget* find(const QString& name) const {
    // The namespace has to be named, because this member hides the free function find.
    return gui::find<Widget>(window_, name);
  }

  void type(const QString& box, const QString& text) { typeInto(window_, box, text); }
  void calculate() { clickOn(window_, "cmdK_Effect"); }

  QPointer<ConductivityWindow> window_;
  std::vector<std::string> messages_;
  std::vector<QString> handedOver_;
};

TEST(ConductivityWindowCreation, IsAHiddenTopLevelWindowWithItsDesignContents) {
  // Made without the fixture, which would show the window; here its state before that is checked.
  QPointer<ConductivityWindow> window = new ConductivityWindow;
  EXPECT_TRUE(window->isHidden());
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(window->parentWidget(), nullptr);
  EXPECT_EQ(window->windowModality(), Qt::NonModal);
  EXPECT_EQ(window->objectName(), "frmHydCon");
  EXPECT_EQ(window->windowTitle(), "Effective Conductivity");
  // Client area 6360 x 3495 twips, its corner 3645, 810 twips from the screen's.
  EXPECT_EQ(window->geometry(), QRect(243, 54, 424, 233));
  EXPECT_EQ(window->palette().color(QPalette::Window),
            QApplication::palette().color(QPalette::Button));
  EXPECT_TRUE(window->autoFillBackground());
  EXPECT_EQ(find<QPushButton>(window, "cmdK_Effect")->text(), "Calculate");
  expectDesignContents(window);
  // Never closed, so it does not delete itself.
  delete window;
}

TEST_F(ConductivityWindowTest, KeepsItsPlaceOnTheScreenWhenShown) {
  // At 15 twips a pixel, 3645 / 15 = 243 and 810 / 15 = 54. Showing the window must not let the
  // window system move or resize it.
  EXPECT_EQ(window_->geometry(), QRect(243, 54, 424, 233));
}

// Expected parent and geometry of one control, in pixels relative to that parent.
struct Placement {
  const char* name;
  const char* parent;
  QRect pixels;
};

void PrintTo(const Placement& c, std::ostream* os) { *os << c.name; }

class ConductivityPlacementTest : public ConductivityWindowTest,
                                  public ::testing::WithParamInterface<Placement> {};

TEST_P(ConductivityPlacementTest, StandsWhereItsTwipsPutIt) {
  const Placement& c = GetParam();
  QWidget* widget = find(c.name);
  // The parent is checked as well, since the same geometry in another frame would be another place
  // on screen.
  EXPECT_EQ(widget->parentWidget()->objectName(), c.parent);
  EXPECT_EQ(widget->geometry(), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ConductivityPlacementTest,
    ::testing::Values(Placement{"fraShape", "frmHydCon", {8, 8, 253, 179}},
                      Placement{"fraHydCon", "frmHydCon", {280, 8, 137, 177}},
                      Placement{"cmdK_Effect", "frmHydCon", {8, 192, 409, 33}},
                      Placement{"txtPoint_0", "fraShape", {8, 16, 57, 19}},
                      Placement{"txtX_0", "fraShape", {67, 16, 91, 19}},
                      Placement{"txtY_0", "fraShape", {160, 16, 83, 19}},
                      Placement{"txtPoint_1", "fraShape", {8, 36, 57, 19}},
                      Placement{"txtX_7", "fraShape", {67, 156, 91, 19}},
                      Placement{"txtY_7", "fraShape", {160, 156, 83, 19}}),
    [](const auto& row) { return std::string(row.param.name); });

// The number in the name is not the position: optUnits_5 stands first and optUnits_0 second.
struct UnitOption {
  const char* name;
  const char* caption;
  int top;  // pixels within fraHydCon
  bool selected;
};

void PrintTo(const UnitOption& c, std::ostream* os) { *os << c.name; }

class UnitOptionTest : public ConductivityWindowTest,
                       public ::testing::WithParamInterface<UnitOption> {};

TEST_P(UnitOptionTest, StandsInTheUnitFrameWithItsCaption) {
  const UnitOption& c = GetParam();
  auto* option = find<QRadioButton>(c.name);
  EXPECT_EQ(option->parentWidget()->objectName(), "fraHydCon");
  EXPECT_EQ(option->text(), c.caption);
  EXPECT_EQ(option->geometry(), QRect(8, c.top, 121, 17));
  EXPECT_EQ(option->isChecked(), c.selected);
}

INSTANTIATE_TEST_SUITE_P(
    OnScreenOrder, UnitOptionTest,
    ::testing::Values(UnitOption{"optUnits_5", "inches/hour", 8, false},
                      UnitOption{"optUnits_0", "centimeters/hour", 32, false},
                      UnitOption{"optUnits_1", "feet/hour", 56, false},
                      UnitOption{"optUnits_6", "inches/day", 80, false},
                      UnitOption{"optUnits_2", "centimeters/day", 104, false},
                      UnitOption{"optUnits_3", "feet/day", 128, true},
                      UnitOption{"optUnits_4", "micrometers/second", 152, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ConductivityWindowTest, CellsAreCentredBoldBlueOnTheirBackgrounds) {
  const QColor buttonFace = QApplication::palette().color(QPalette::Button);
  const QColor windowBackground = QApplication::palette().color(QPalette::Base);
  const QStringList headings = {"Layer", "Thickness (in)", "Conductivity"};
  for (int row = 0; row <= 7; ++row) {
    const QStringList arrays = {"txtPoint", "txtX", "txtY"};
    for (int column = 0; column < 3; ++column) {
      const QString name = QString("%1_%2").arg(arrays[column]).arg(row);
      const auto* cell = find<QLineEdit>(name);
      const std::string at = name.toStdString();
      EXPECT_TRUE(cell->isEnabled() && !cell->isReadOnly()) << at;
      EXPECT_EQ(cell->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << at;
      EXPECT_TRUE(cell->font().bold()) << at;
      EXPECT_EQ(cell->font().pointSizeF(), 8.25) << at;
      EXPECT_EQ(cell->palette().color(QPalette::Text), expectedBlue) << at;
      const bool greyed = row == 0 || column == 0;
      EXPECT_EQ(cell->palette().color(QPalette::Base), greyed ? buttonFace : windowBackground)
          << at;
      if (greyed) {
        EXPECT_EQ(cell->text(), row == 0 ? headings[column] : QString::number(row)) << at;
      }
    }
  }
}

TEST_F(ConductivityWindowTest, FocusChainHoldsTheControlsInTheirKeyboardOrder) {
  const QStringList expected = {
      "optUnits_0", "optUnits_1", "optUnits_2", "optUnits_3", "optUnits_4",
      "txtY_0", "txtX_0", "txtPoint_0", "txtY_7", "txtX_7", "txtPoint_7",
      "txtY_6", "txtX_6", "txtPoint_6", "txtY_5", "txtX_5", "txtPoint_5",
      "txtY_4", "txtX_4", "txtPoint_4", "txtY_3", "txtX_3", "txtPoint_3",
      "txtY_2", "txtX_2", "txtPoint_2", "txtY_1", "txtX_1", "txtPoint_1",
      "cmdK_Effect", "optUnits_5", "optUnits_6"};
  QStringList visited;
  QWidget* widget = find(expected.front());
  while (visited.size() < expected.size()) {
    // Unselected unit options take the focus by click and arrow keys only, yet hold their place.
    if (widget->focusPolicy() != Qt::NoFocus) visited.push_back(widget->objectName());
    widget = widget->nextInFocusChain();
    if (widget == find(expected.front())) break;
  }
  EXPECT_EQ(visited, expected);
  EXPECT_EQ(window_->focusWidget(), find("txtX_1"));
}

// A unit caption and the text handed over for it.
struct UnitCase {
  const char* name;
  const char* caption;
  const char* shown;
};

void PrintTo(const UnitCase& c, std::ostream* os) { *os << c.name; }

class ConductivityUnitTest : public ConductivityWindowTest,
                             public ::testing::WithParamInterface<UnitCase> {};

// The design layer has thickness 1 and conductivity 1, so its average is 1 and the text handed
// over is the unit's factor to ft/day itself.
TEST_P(ConductivityUnitTest, TheChosenUnitConvertsTheDesignLayer) {
  const UnitCase& c = GetParam();
  chooseUnit(window_, c.caption);
  calculate();
  // Comparing the whole list also shows that the result is handed over exactly once.
  EXPECT_EQ(handedOver_, std::vector<QString>{c.shown});
}

INSTANTIATE_TEST_SUITE_P(
    Units, ConductivityUnitTest,
    ::testing::Values(UnitCase{"InchesPerHour", "inches/hour", " 2"},
                      UnitCase{"CentimetersPerHour", "centimeters/hour", " 0.787402"},
                      UnitCase{"FeetPerHour", "feet/hour", " 24"},
                      UnitCase{"InchesPerDay", "inches/day", " 0.083333"},
                      UnitCase{"CentimetersPerDay", "centimeters/day", " 0.032808"},
                      UnitCase{"FeetPerDay", "feet/day", " 1"},
                      UnitCase{"MicrometersPerSecond", "micrometers/second", " 0.283465"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ConductivityWindowTest, CalculateHandsOverTheTypedLayersAndCloses) {
  type("txtX_1", "6");
  type("txtY_1", "1");
  type("txtX_2", "6");
  type("txtY_2", "3");
  // Headings and layer numbers are labels only.
  type("txtX_0", "100");
  // Were row 0 counted as a layer, its 100 x 100 would swamp the average.
  type("txtY_0", "100");
  type("txtPoint_3", "50");
  chooseUnit(window_, "inches/hour");
  calculate();

  // (6 x 1 + 6 x 3) / 12 = 2 in/hour, which is 4 ft/day.
  EXPECT_EQ(handedOver_, std::vector<QString>{" 4"});
  // The window is hidden as soon as Calculate is done, but the object lasts until the pending
  // deletions run.
  EXPECT_FALSE(window_->isVisible());
  runPendingDeletions();
  EXPECT_TRUE(window_.isNull()) << "a closed window is discarded";
}

TEST_F(ConductivityWindowTest, TheCloseBoxHandsNothingOverAndDiscardsTheWindow) {
  type("txtY_1", "5");
  window_->close();
  // Checked before the deletions run, so closing alone must not hand over the typed 5.
  EXPECT_TRUE(handedOver_.empty());
  runPendingDeletions();
  EXPECT_TRUE(window_.isNull());
}

TEST_F(ConductivityWindowTest, AnOverflowIsToldAndKeepsTheWindowWithItsEntries) {
  type("txtX_1", "1e20");
  // Each entry fits a float, but the product 1e40 does not, so the fault comes while the layers
  // are summed, before the unit matters.
  type("txtY_1", "1e20");
  chooseUnit(window_, "feet/hour");
  calculate();

  EXPECT_EQ(messages_, std::vector<std::string>{faultMessage(Fault::Overflow)});
  // The message was expected; left in the list, it would fail TearDown.
  messages_.clear();
  EXPECT_TRUE(handedOver_.empty());
  // Runs the deletions to prove that none was scheduled. The next check is an assertion because
  // the lines after it use the window.
  runPendingDeletions();
  ASSERT_FALSE(window_.isNull());
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(find<QLineEdit>("txtX_1")->text(), "1e20");
  EXPECT_EQ(find<QLineEdit>("txtY_1")->text(), "1e20");
  EXPECT_TRUE(find<QRadioButton>("optUnits_1")->isChecked());
}

}  // namespace
}  // namespace wexmoor::gui
