// The window as created: tabs, defaults, places, names, rules, fonts and keyboard order.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "tests/gui/expected_colours.h"
#include "tests/gui/window_fixture.h"
#include "widgets/rule.h"
#include "widgets/tab_control.h"

namespace wexmoor::gui {
namespace {

// Compares the window, before any calculation is run, with tables of expected design values.
// One-off checks are plain TEST_F cases; repeated ones are rows of a struct run through a
// parameterised suite, whose fixture joins WindowTest with the row type and whose body reads its
// row with GetParam(). Widgets are looked up by object name, so the names in the tables must match
// the names the window sets, and a renamed widget has to be renamed here too. To cover one more
// control of a kind already tested, add a row rather than a test.
TEST_F(WindowTest, OpensOnTheFirstTabWithItsDesignContents) {
  EXPECT_EQ(window_->objectName(), "frmVerlune");
  EXPECT_EQ(window_->windowTitle(), "Wexmoor ");
  EXPECT_EQ(window_->height(), 481);  // 7215 twips; the start-up narrows the width
  EXPECT_EQ(find<TabControl>("tabSpacing")->currentTab(), 0);

  // The text shown at the start is a prompt, not one of the eight entries, so the current text and
  // the entries are checked separately.
  auto* list = find<QComboBox>("ComboSize");
  EXPECT_EQ(list->currentText(), "Drain Diameter");
  const QStringList entries = {
      "Tile Diameter < 4 inches",  "Tile Diameter = 4 inches",  "Tile Diameter = 5 inches",
      "Tile Diameter = 6 inches",  "Tile Diameter = 8 inches",  "Tile Diameter = 10 inches",
      "Tile Diameter = 12 inches", "Tile Diameter > 12 inches"};
  // Must stop the test on a mismatch: the loop below runs to the list's own count, and a longer
  // list would index past the end of entries.
  ASSERT_EQ(list->count(), entries.size());
  for (int i = 0; i < list->count(); ++i) EXPECT_EQ(list->itemText(i), entries[i]) << i;

  // isHidden() is true only for a widget that is itself hidden. A test for not visible would also
  // pass for a box that merely sits on a tab other than the current one, and so would prove
  // nothing about txtdeT and txtdeSb while the first tab is open.
  for (const char* box : {"txtdeS", "txtdeT", "txtdeSb"}) {
    EXPECT_TRUE(find(box)->isHidden()) << box;
    EXPECT_EQ(text(box), "") << box;
  }
  // Two of the buttons have an empty caption by design, so they can be told apart only by object
  // name.
  const std::vector<std::pair<const char*, const char*>> buttons = {
      {"cmdShow", "Show Diagram"}, {"Command2", ""}, {"cmdTReset", "Reset"},
      {"Command1", ""},            {"cmdQuit", "Quit"}};
  for (const auto& [name, caption] : buttons) {
    EXPECT_EQ(find<QPushButton>(name)->text(), caption) << name;
  }
}

// One text field as its tab first shows it. The look is the word that the fixture's look()
// returns, "active" or "inactive", and is compared as text.
struct FieldDefault {
  const char* name;
  const char* text;
  const char* look;
};

// One row for each tab. The index in tab is used both to choose the tab and to read its caption,
// and selected and cleared may be empty, as they are for the tab without option checks; their
// loops then do nothing.
struct TabDefaults {
  const char* name;
  int tab;
  const char* caption;
  std::vector<FieldDefault> fields;
  std::vector<std::pair<const char*, const char*>> labels;
  std::vector<const char*> selected;
  std::vector<const char*> cleared;
};

// GoogleTest finds this overload by the argument's namespace and uses it to print a parameter.
// Without it a failing case would be described by the raw bytes of the struct.
void PrintTo(const TabDefaults& c, std::ostream* os) { *os << c.name; }

class TabDefaultsTest : public WindowTest, public ::testing::WithParamInterface<TabDefaults> {};

// Chooses the tab first and reads the widgets afterwards, because the visibility checks hold only
// for the page in front. The failure messages carry the widget's name, since one row checks many
// widgets.
TEST_P(TabDefaultsTest, ChoosingTheTabShowsItsDefaults) {
  const TabDefaults& c = GetParam();
  chooseTab(c.tab);
  auto* tabs = find<TabControl>("tabSpacing");
  // If the tab did not change, the checks below would fail for each field in turn, so the test
  // stops here with the one real cause.
  ASSERT_EQ(tabs->currentTab(), c.tab);
  EXPECT_EQ(tabs->captionRow()->tabText(c.tab), c.caption);

  for (const FieldDefault& field : c.fields) {
    // isVisible() also needs the ancestors to be shown, so this proves that the field belongs to
    // the chosen page as well as that it is not hidden.
    EXPECT_TRUE(find(field.name)->isVisible()) << field.name;
    EXPECT_EQ(text(field.name), field.text) << field.name;
    EXPECT_EQ(look(field.name), field.look) << field.name;
    // The alignment is a set of flags that can hold a vertical part too, so the right-align bit is
    // masked out instead of comparing the whole value.
    EXPECT_TRUE(find<QLineEdit>(field.name)->alignment() & Qt::AlignRight) << field.name;
  }
  for (const auto& [label, caption] : c.labels) {
    EXPECT_EQ(find<QLabel>(label)->text(), caption) << label;
  }
  for (const char* option : c.selected) {
    EXPECT_TRUE(find<QRadioButton>(option)->isChecked()) << option;
  }
  for (const char* option : c.cleared) {
    EXPECT_FALSE(find<QRadioButton>(option)->isChecked()) << option;
  }

  // Checks both directions at once: the chosen page must be visible and the others must not. With
  // c.tab 1, pages 0 and 2 are expected to give false and page 1 true.
  for (int other = 0; other < tabs->tabCount(); ++other) {
    EXPECT_EQ(tabs->page(other)->isVisible(), other == c.tab) << "page " << other;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, TabDefaultsTest,
    ::testing::Values(
        TabDefaults{"SteadyState",
                    0,
                    "Steady State",
                    {{"txtDrainDepth", "4", "active"},
                     {"txtImpDepth", "6", "active"},
                     {"txtMidDepth", "0", "active"},
                     {"txtHydCon", "3", "active"},
                     {"txtDCoeff", "0.375", "active"},
                     {"txtSpacing", "80", "inactive"}},
                    {{"lblDrainDepth", "Drain Depth (ft)"},
                     {"lblImpermeable", "Depth to Impermeable layer (ft)"},
                     {"lblMidplane", "Depth to mid-drain  water table (ft)"},
                     {"lblDrainageCoeff", "Drainage Coefficient (in/day)"},
                     {"lblSpacing", "Required Spacing (ft)"}},
                    {"optSSpacing", "optHoog"},
                    {"optDC", "optKirk"}},
        TabDefaults{"Transient",
                    1,
                    "Transient",
                    {{"txtTDrainDepth", "4", "active"},
                     {"txtTImpDepth", "6", "active"},
                     {"txtTIMidDepth", "0", "active"},
                     {"txtTFMidDepth", "1", "active"},
                     {"txtTHydCon", "3", "active"},
                     {"txtTDrainPor", "0.03", "active"},
                     {"txtTime", "1", "active"},
                     {"txtTSpacing", "80", "inactive"}},
                    {{"Label6", "Drain Depth (ft)"},
                     {"Label5", "Depth to Impermeable layer (ft)"},
                     {"Label4", "Initial Depth to mid-drain  water table (ft)"},
                     {"Label7", "Final depth to mid-drain water table (ft)"},
                     {"lblDrainP", "Drainable Porosity"},
                     {"Label2", "Time (day)"},
                     {"Label1", "Required Spacing (ft)"}},
                    {"optSpacing", "optElliptic"},
                    {"optTime", "optParabolic"}},
        TabDefaults{"SubIrrigation",
                    2,
                    "Sub Irrigation",
                    {{"txtSDrainDepth", "4", "active"},
                     {"txtSImpDepth", "6", "active"},
                     {"txtMidDrain", "1", "active"},
                     {"txtOverDrain", "2", "active"},
                     {"txtSHydCon", "3", "active"},
                     {"txtICoeff", "0.25", "active"},
                     {"txtSbSpacing", "80", "inactive"}},
                    {{"Label12", "Drain Depth (ft)"},
                     {"Label11", "Depth to Impermeable layer (ft)"},
                     {"Label10", "Mid-drain water table height (ft)"},
                     {"Label13", "Water table height over drain (ft)"},
                     {"Label9", "Irrigation Coefficient (in/day)"},
                     {"Label3", "Required Spacing (ft)"}},
                    {},
                    {}}),
    [](const auto& row) { return std::string(row.param.name); });

// ComboSize starts at the same height as the tab control, 24 pixels down, and the three depth
// boxes start at its top edge, so they share the strip where the captions are. The test shows the
// boxes first, to have the most crowded state, and then checks that no caption is covered.
TEST_F(WindowTest, EveryCaptionStaysSelectableBesideTheListAndTheShownHiddenBoxes) {
  for (const char* box : {"txtdeS", "txtdeT", "txtdeSb"}) find(box)->show();
  auto* tabs = find<TabControl>("tabSpacing");
  // Records which tab is current at the moment the clicked signal arrives, to prove that the
  // change of tab comes before the signal. A handler of clicked that asks for the current tab
  // depends on this order.
  std::vector<int> currentAtClick;
  QObject::connect(tabs, &TabControl::clicked,
                   [&] { currentAtClick.push_back(tabs->currentTab()); });

  // The window opens on tab 0, so starting with 2 and never repeating a neighbour makes each step
  // a real change of tab.
  for (int tab : {2, 1, 0, 2}) {
    chooseTab(tab);
    EXPECT_EQ(tabs->currentTab(), tab);
    for (const char* box : {"ComboSize", "txtdeS", "txtdeT", "txtdeSb"}) {
      QWidget* other = find(box);
      // A box on another page stays invisible even after show(), and cannot cover anything, so it
      // is passed over for this tab.
      if (!other->isVisible()) continue;
      // The caption's rectangle is in the tab row's coordinates and the box's is in its own. Both
      // are moved into the window's coordinates, by the place where each widget's origin falls in
      // the window, because intersects() means nothing between different origins.
      const QRect caption = tabs->captionRow()->tabRect(tab).translated(
          tabs->captionRow()->mapTo(window_.get(), QPoint()));
      const QRect covering = other->rect().translated(other->mapTo(window_.get(), QPoint()));
      EXPECT_FALSE(caption.intersects(covering)) << "caption " << tab << " under " << box;
    }
  }
  // Comparing the whole list also shows that one choice gives exactly one clicked signal: a
  // doubled or lost signal would change its length.
  EXPECT_EQ(currentAtClick, (std::vector<int>{2, 1, 0, 2}));
}

// The rectangle is x, y, width and height, relative to the widget's direct parent and not to the
// window. The parent is named so that a control moved to another frame fails even if its numbers
// still fit.
struct Placement {
  const char* name;
  const char* parent;
  QRect pixels;
};

void PrintTo(const Placement& c, std::ostream* os) { *os << c.name; }

class PlacementTest : public WindowTest, public ::testing::WithParamInterface<Placement> {};

// The design is in twips, 15 to the pixel, and the table holds the result in whole pixels. An
// unnamed parent is taken for a tab page, and the check climbs one level from it to reach the tab
// control's name.
TEST_P(PlacementTest, StandsWhereItsTwipsPutIt) {
  const Placement& c = GetParam();
  QWidget* widget = find(c.name);
  QWidget* parent = widget->parentWidget();
  // Pages carry no name; their controls are placed within the tab control.
  if (parent->objectName().isEmpty()) parent = parent->parentWidget();
  EXPECT_EQ(parent->objectName(), c.parent);
  EXPECT_EQ(widget->geometry(), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, PlacementTest,
    ::testing::Values(Placement{"tabSpacing", "frmVerlune", {16, 24, 417, 401}},
                      Placement{"ComboSize", "frmVerlune", {328, 24, 105, 21}},
                      Placement{"cmdShow", "frmVerlune", {16, 424, 117, 49}},
                      Placement{"Command2", "frmVerlune", {141, 424, 17, 49}},
                      Placement{"cmdTReset", "frmVerlune", {166, 424, 117, 49}},
                      Placement{"Command1", "frmVerlune", {291, 424, 17, 49}},
                      Placement{"cmdQuit", "frmVerlune", {316, 424, 117, 49}},
                      Placement{"picSteady", "frmVerlune", {448, 104, 462, 218}},
                      Placement{"picKirkham", "frmVerlune", {448, 104, 462, 218}},
                      Placement{"picTransient", "frmVerlune", {448, 104, 462, 218}},
                      Placement{"picSubIrrigate", "frmVerlune", {448, 104, 462, 222}},
                      Placement{"Frame1", "tabSpacing", {32, 32, 161, 65}},
                      Placement{"Frame2", "tabSpacing", {208, 32, 161, 65}},
                      Placement{"fraSteady", "tabSpacing", {32, 104, 337, 265}},
                      Placement{"txtdeS", "tabSpacing", {232, 0, 81, 19}},
                      Placement{"frmCal", "tabSpacing", {24, 32, 177, 41}},
                      Placement{"fraShape", "tabSpacing", {208, 32, 177, 41}},
                      Placement{"fraTransient", "tabSpacing", {24, 80, 361, 305}},
                      Placement{"txtdeT", "tabSpacing", {224, 0, 81, 19}},
                      Placement{"Frame3", "tabSpacing", {24, 48, 361, 305}},
                      Placement{"txtdeSb", "tabSpacing", {224, 0, 81, 19}},
                      Placement{"optDC", "Frame1", {8, 40, 137, 17}},
                      Placement{"optSpacing", "frmCal", {80, 16, 81, 17}},
                      Placement{"optParabolic", "fraShape", {80, 16, 73, 17}},
                      Placement{"lblDrainDepth", "fraSteady", {16, 26, 105, 17}},
                      Placement{"txtDrainDepth", "fraSteady", {240, 24, 73, 19}},
                      Placement{"cndHydCon", "fraSteady", {16, 144, 169, 19}},
                      Placement{"lblDrainageCoeff", "fraSteady", {112, 192, 129, 33}},
                      Placement{"cmdCalculate", "fraSteady", {16, 200, 81, 49}},
                      Placement{"lblDrainP", "fraTransient", {16, 194, 121, 17}},
                      Placement{"txtTDrainPor", "fraTransient", {264, 192, 73, 19}},
                      Placement{"cmdTCal", "fraTransient", {24, 240, 81, 49}},
                      Placement{"txtSbSpacing", "Frame3", {264, 264, 73, 19}},
                      Placement{"cmdSbCalculate", "Frame3", {24, 240, 81, 49}}),
    [](const auto& row) { return std::string(row.param.name); });

// A box that lies on a diagram. Its rectangle is measured from the corner of the bitmap, not of
// the picture box, so it differs from the widget's geometry by the border.
struct ValueBoxDesign {
  const char* name;
  const char* picture;
  const char* text;
  QRect bitmapPixels;
};

void PrintTo(const ValueBoxDesign& c, std::ostream* os) { *os << c.name; }

class ValueBoxTest : public WindowTest, public ::testing::WithParamInterface<ValueBoxDesign> {};

TEST_P(ValueBoxTest, SitsOnItsDiagramWithItsSymbolAndLook) {
  const ValueBoxDesign& c = GetParam();
  auto* box = find<QLineEdit>(c.name);
  EXPECT_EQ(box->parentWidget()->objectName(), c.picture);
  // The picture box's client area starts inside its two-pixel border.
  EXPECT_EQ(box->geometry(), c.bitmapPixels.translated(2, 2));
  EXPECT_EQ(box->text(), c.text);

  EXPECT_EQ(box->palette().color(QPalette::Base), expectedLavender);
  EXPECT_EQ(box->palette().color(QPalette::Text), expectedBlue);
  EXPECT_EQ(box->font().family(), "MS Sans Serif");
  EXPECT_EQ(box->font().pointSizeF(), 8.25);
  EXPECT_TRUE(box->font().bold());
  EXPECT_TRUE(box->alignment() & Qt::AlignLeft);
  EXPECT_TRUE(box->isEnabled());
  EXPECT_FALSE(box->isReadOnly());
  EXPECT_TRUE(box->hasFrame());
}

INSTANTIATE_TEST_SUITE_P(
    Diagrams, ValueBoxTest,
    ::testing::Values(ValueBoxDesign{"txtSdd", "picSteady", "dd", {48, 40, 49, 25}},
                      ValueBoxDesign{"txtSd", "picSteady", "d", {0, 136, 33, 25}},
                      ValueBoxDesign{"txtSM", "picSteady", "m", {248, 64, 57, 19}},
                      ValueBoxDesign{"txtSK", "picSteady", "", {392, 16, 49, 19}},
                      ValueBoxDesign{"txtS2r", "picSteady", "2r", {424, 120, 33, 25}},
                      ValueBoxDesign{"txtSde", "picSteady", "de", {88, 128, 73, 19}},
                      ValueBoxDesign{"txtSS", "picSteady", "S", {256, 136, 65, 25}},
                      ValueBoxDesign{"txtKt", "picKirkham", "t", {216, 6, 65, 15}},
                      ValueBoxDesign{"txtKb", "picKirkham", "b", {64, 56, 49, 19}},
                      ValueBoxDesign{"txtKd", "picKirkham", "d", {64, 128, 49, 19}},
                      ValueBoxDesign{"txtKK", "picKirkham", "K", {288, 64, 41, 19}},
                      ValueBoxDesign{"txtK2r", "picKirkham", "2r", {424, 104, 33, 19}},
                      ValueBoxDesign{"txtKS", "picKirkham", "S", {256, 128, 57, 19}},
                      ValueBoxDesign{"txtTdd", "picTransient", "dd", {40, 40, 33, 19}},
                      ValueBoxDesign{"txtTd", "picTransient", "d", {0, 128, 33, 19}},
                      ValueBoxDesign{"txtTm0", "picTransient", "mo", {168, 64, 49, 19}},
                      ValueBoxDesign{"txtTm1", "picTransient", "m1", {280, 64, 41, 19}},
                      ValueBoxDesign{"txtTk", "picTransient", "K", {392, 40, 49, 19}},
                      ValueBoxDesign{"txtTf", "picTransient", "f", {360, 160, 57, 19}},
                      ValueBoxDesign{"txtT2r", "picTransient", "2r", {424, 112, 33, 19}},
                      ValueBoxDesign{"txtTde", "picTransient", "de", {88, 136, 57, 19}},
                      ValueBoxDesign{"txtTs", "picTransient", "S", {256, 136, 57, 19}},
                      ValueBoxDesign{"txtSbdd", "picSubIrrigate", "dd", {48, 48, 49, 25}},
                      ValueBoxDesign{"txtSbY0", "picSubIrrigate", "", {352, 48, 49, 19}},
                      ValueBoxDesign{"txtSbM", "picSubIrrigate", "", {256, 72, 57, 19}},
                      ValueBoxDesign{"txtSb2r", "picSubIrrigate", "2r", {416, 88, 33, 25}},
                      ValueBoxDesign{"txtSbde", "picSubIrrigate", "de", {80, 128, 73, 19}},
                      ValueBoxDesign{"txtSbS", "picSubIrrigate", "S", {272, 128, 65, 25}},
                      ValueBoxDesign{"txtSbd", "picSubIrrigate", "d", {5, 152, 33, 25}},
                      ValueBoxDesign{"txtSbK", "picSubIrrigate", "", {376, 144, 49, 19}}),
    [](const auto& row) { return std::string(row.param.name); });

// The inner size is the outer size of the placement table less two pixels on each side: 462 - 4 =
// 458 wide, and 218 - 4 = 214 or 222 - 4 = 218 high. A change of border width would therefore also
// shift the value boxes, which are placed from the inner corner.
TEST_F(WindowTest, PictureBoxesAreSunkenFramesAroundTheirDiagrams) {
  for (const char* name : {"picSteady", "picKirkham", "picTransient", "picSubIrrigate"}) {
    auto* picture = find<QFrame>(name);
    EXPECT_EQ(picture->contentsRect().size().width(), 458) << name;
    EXPECT_EQ(picture->frameShadow(), QFrame::Sunken) << name;
  }
  EXPECT_EQ(find<QFrame>("picSteady")->contentsRect().height(), 214);
  EXPECT_EQ(find<QFrame>("picSubIrrigate")->contentsRect().height(), 218);
}

// The index forms the object name, as in Line1_10, and does not follow the order of the rules on
// the screen.
struct RuleDesign {
  int index;
  const char* frame;
  int top;
};

void PrintTo(const RuleDesign& c, std::ostream* os) { *os << "Line1_" << c.index; }

class RuleTest : public WindowTest, public ::testing::WithParamInterface<RuleDesign> {};

// A rule is a widget one pixel high. It starts at 16 in all three frames, and only its right end
// and its top vary.
TEST_P(RuleTest, LiesBetweenTheRowsOfItsFrame) {
  const RuleDesign& c = GetParam();
  auto* rule = find<Rule>(QString("Line1_%1").arg(c.index));
  EXPECT_EQ(rule->parentWidget()->objectName(), c.frame);
  const int right = QString(c.frame) == "fraSteady" ? 312 : 336;  // 4680 or 5040 twips
  // Both end pixels belong to the rule, hence the added 1: from 16 to 312 the width is 297, and
  // from 16 to 336 it is 321.
  EXPECT_EQ(rule->geometry(), QRect(16, c.top, right - 16 + 1, 1));
  // The colour is read from the application's palette instead of being written as numbers, because
  // the highlight colour depends on the platform and style in use.
  EXPECT_EQ(rule->colour(), QApplication::palette().color(QPalette::Highlight));
}

INSTANTIATE_TEST_SUITE_P(
    Line1, RuleTest,
    ::testing::Values(RuleDesign{0, "fraSteady", 53}, RuleDesign{1, "fraSteady", 93},
                      RuleDesign{2, "fraSteady", 133}, RuleDesign{3, "fraSteady", 177},
                      RuleDesign{10, "fraTransient", 24}, RuleDesign{4, "fraTransient", 57},
                      RuleDesign{5, "fraTransient", 89}, RuleDesign{6, "fraTransient", 121},
                      RuleDesign{7, "fraTransient", 153}, RuleDesign{8, "fraTransient", 185},
                      RuleDesign{9, "fraTransient", 220}, RuleDesign{13, "Frame3", 24},
                      RuleDesign{17, "Frame3", 57}, RuleDesign{16, "Frame3", 89},
                      RuleDesign{15, "Frame3", 121}, RuleDesign{11, "Frame3", 153},
                      RuleDesign{12, "Frame3", 185}, RuleDesign{14, "Frame3", 220}),
    [](const auto& row) { return "Line1_" + std::to_string(row.param.index); });

TEST_F(WindowTest, SymbolsOnTheDiagramsKeepTheirFontsAndColours) {
  auto* line = find<Rule>("Line2");
  EXPECT_EQ(line->parentWidget()->objectName(), "picSubIrrigate");
  EXPECT_EQ(line->geometry(), QRect(39, 8, 3, 89).translated(2, 2));
  EXPECT_EQ(line->colour(), expectedBlue);

  struct Symbol {
    const char* name;
    const char* picture;
    const char* caption;
    const char* family;
    qreal points;
  };
  for (const Symbol& s : {Symbol{"Label8", "picTransient", "f", "Arial Narrow", 14.25},
                          Symbol{"Label15", "picSubIrrigate", "K", "MS Sans Serif", 13.5}}) {
    auto* label = find<QLabel>(s.name);
    EXPECT_EQ(label->parentWidget()->objectName(), s.picture) << s.name;
    EXPECT_EQ(label->text(), s.caption) << s.name;
    EXPECT_EQ(label->font().family(), s.family) << s.name;
    EXPECT_EQ(label->font().pointSizeF(), s.points) << s.name;
    EXPECT_TRUE(label->font().bold()) << s.name;
    EXPECT_EQ(label->palette().color(QPalette::WindowText), expectedBlue) << s.name;
  }
  EXPECT_EQ(find<QLabel>("Label15")->palette().color(QPalette::Window), expectedWhite);
}

TEST_F(WindowTest, FontsAndConductivityButtonsAsDesigned) {
  EXPECT_EQ(window_->font().family(), "MS Sans Serif");
  EXPECT_EQ(window_->font().pointSizeF(), 8.25);
  EXPECT_EQ(find("txtDrainDepth")->font().family(), "MS Sans Serif");
  for (const char* option : {"optElliptic", "optParabolic"}) {
    EXPECT_EQ(find(option)->font().family(), "Arial") << option;
    EXPECT_EQ(find(option)->font().pointSizeF(), 8.25) << option;
  }
  for (const char* name : {"cndHydCon", "cmdHydCon", "cmdHydConn"}) {
    auto* button = find<QPushButton>(name);
    EXPECT_EQ(button->text(), "Hydraulic Conductivity (ft/day)") << name;
    EXPECT_EQ(button->palette().color(QPalette::Button), expectedLavender) << name;
  }
}

// Selection is exclusive within a frame, not within a tab. optDC must clear optSSpacing but leave
// optHoog, which belongs to the other pair on the same page.
TEST_F(WindowTest, SelectingAnOptionClearsTheOtherOfItsFrameOnly) {
  click("optDC");
  EXPECT_TRUE(find<QRadioButton>("optDC")->isChecked());
  EXPECT_FALSE(find<QRadioButton>("optSSpacing")->isChecked());
  EXPECT_TRUE(find<QRadioButton>("optHoog")->isChecked());

  click("optDC");  // clicking the selected option leaves the group with one selection
  EXPECT_TRUE(find<QRadioButton>("optDC")->isChecked());

  // The same rule on the second tab, where optParabolic is in fraShape and optSpacing in frmCal.
  chooseTab(1);
  click("optParabolic");
  EXPECT_FALSE(find<QRadioButton>("optElliptic")->isChecked());
  EXPECT_TRUE(find<QRadioButton>("optSpacing")->isChecked());
}

// Checks the initial focus and then the tab order as a whole. The order is read from Qt's focus
// chain and not by pressing Tab, so controls on other pages and hidden ones, such as txtdeS, are
// covered too.
TEST_F(WindowTest, KeyboardStartsOnQuitAndVisitsTheControlsInOrder) {
  window_->activateWindow();
  // QApplication::focusWidget() is null while no window of the program is active, so the test has
  // to wait for activation before it can ask for the focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  EXPECT_EQ(QApplication::focusWidget(), find("cmdQuit"));

  const QStringList expected = {
      "cmdQuit", "optDC", "optSSpacing", "cmdTReset", "tabSpacing", "txtDrainDepth",
      "txtImpDepth", "txtMidDepth", "txtHydCon", "txtDCoeff", "cmdCalculate", "txtSpacing",
      "optTime", "optSpacing", "optElliptic", "optParabolic", "txtTDrainDepth", "txtTImpDepth",
      "txtTIMidDepth", "txtTFMidDepth", "txtTHydCon", "txtTDrainPor", "txtTime", "txtTSpacing",
      "cmdTCal", "optHoog", "optKirk", "ComboSize", "cmdShow", "picSteady", "txtSK", "txtSM",
      "txtSS", "txtSde", "txtS2r", "txtSdd", "txtSd", "picTransient", "Command1", "Command2",
      "txtdeT", "txtdeS", "picKirkham", "txtKt", "txtK2r", "txtKS", "txtKd", "txtKb", "txtKK",
      "txtTdd", "txtTd", "txtTde", "txtTs", "txtTm0", "txtTm1", "txtTk", "txtT2r", "txtTf",
      "cndHydCon", "cmdHydCon", "cmdHydConn", "txtSbSpacing", "cmdSbCalculate", "txtICoeff",
      "txtSHydCon", "txtMidDrain", "txtSImpDepth", "txtSDrainDepth", "txtOverDrain",
      "picSubIrrigate", "txtSbd", "txtSbdd", "txtSb2r", "txtSbde", "txtSbS", "txtSbM",
      "txtSbY0", "txtSbK", "txtdeSb"};

  // The chain, read from the widgets that take the focus for each named control.
  QHash<QWidget*, QString> named;
  // A control may pass its focus to another widget through a focus proxy. The map is keyed by the
  // widget that really takes the focus, so that it is still reported under the control's own name.
  for (const QString& name : expected) {
    QWidget* widget = find(name);
    named.insert(widget->focusProxy() ? widget->focusProxy() : widget, name);
  }
  QStringList chain;
  QWidget* start = find("cmdQuit");
  QWidget* widget = start;
  // The focus chain is a ring that also runs through frames, labels and other inner widgets, which
  // the map filters out. The test comes after the step because the walk begins and ends at the
  // same widget; starting at cmdQuit gives the ring a fixed first entry to compare with.
  do {
    if (named.contains(widget)) chain << named.value(widget);
    widget = widget->nextInFocusChain();
  } while (widget != start);
  EXPECT_EQ(chain, expected);

  // The walk skips widgets that are not in the list, so a label that wrongly took the focus would
  // go unnoticed there and is checked here.
  for (const char* label : {"Label8", "Label15", "lblSpacing"}) {
    EXPECT_EQ(find(label)->focusPolicy(), Qt::NoFocus) << label;
  }
}

}  // namespace
}  // namespace wexmoor::gui
