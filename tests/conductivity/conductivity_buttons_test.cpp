// The main window's three conductivity buttons: one conductivity window, shown without
// waiting, whose Calculate fills the three conductivity fields and nothing else.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "common/fault.h"
#include "conductivity/window/conductivity_window.h"
#include "tests/conductivity/conductivity_fixture.h"
#include "tests/gui/message_box_answer.h"
#include "tests/gui/window_fixture.h"

namespace wexmoor::gui {
namespace {

// Presses the conductivity buttons of the main window, works in the window that opens and reads
// back the three boxes named here. press goes through theConductivityWindow, which throws unless
// exactly one such window is visible, so a second window fails the test at once. A result starts
// with a space where a minus sign would stand, which sets a written " 1" apart from the untouched
// "3". The last test runs the real event loop to see when the program ends.
const QStringList conductivityFields = {"txtHydCon", "txtTHydCon", "txtSHydCon"};

class ConductivityButtonsTest : public WindowTest {
protected:
  // Presses the button on its own tab, as the user has to.
  ConductivityWindow* press(const QString& button) {
    // The names differ by a letter or two: cndHydCon is on the first tab, cmdHydCon on the second,
    // and anything else, here cmdHydConn, is taken to be on the third.
    const int tab = button == "cndHydCon" ? 0 : button == "cmdHydCon" ? 1 : 2;
    chooseTab(tab);
    click(button);
    return theConductivityWindow();
  }

  // Every text box of the main window by name, with its text and look.
  std::map<QString, std::string> mainWindowBoxes() const {
    std::map<QString, std::string> boxes;
    for (const QLineEdit* box : window_->findChildren<QLineEdit*>()) {
      // Boxes without a name would share the empty key and overwrite one another.
      if (box->objectName().isEmpty()) continue;
      boxes[box->objectName()] = box->text().toStdString() + " " + look(box->objectName());
    }
    return boxes;
  }
};

TEST_F(ConductivityButtonsTest, DesignContentsGiveOneInAllThreeFieldsAndCloseTheWindow) {
  std::map<QString, std::string> before = mainWindowBoxes();
  // Closing leads to deletion, so a QPointer is held: it turns null once the window is gone, where
  // a plain pointer would dangle.
  QPointer<ConductivityWindow> conductivity = press("cndHydCon");
  expectDesignContents(conductivity);
  clickOn(conductivity, "cmdK_Effect");

  for (const QString& field : conductivityFields) {
    EXPECT_EQ(text(field), " 1") << field.toStdString();
  }
  EXPECT_TRUE(openConductivityWindows().empty());
  // The closed window is hidden at once but deleted later, so the pending deletion has to run
  // before the null check.
  runPendingDeletions();
  EXPECT_TRUE(conductivity.isNull());

  // Nothing else of the main window changes, its looks included.
  std::map<QString, std::string> after = mainWindowBoxes();
  // With the three expected changes taken out of both maps, the rest must match exactly.
  for (const QString& field : conductivityFields) {
    before.erase(field);
    after.erase(field);
  }
  EXPECT_EQ(after, before);
}

TEST_F(ConductivityButtonsTest, PressesOfAllThreeButtonsKeepOneWindowWithItsEntries) {
  ConductivityWindow* first = press("cndHydCon");
  typeInto(first, "txtX_2", "3");
  typeInto(first, "txtY_2", "4");
  chooseUnit(first, "inches/hour");

  // Goes through the other two tabs and back to the first, so a change of tab is covered as well.
  for (const char* button : {"cmdHydCon", "cmdHydConn", "cndHydCon"}) {
    EXPECT_EQ(press(button), first) << button;
  }
  EXPECT_EQ(gui::find<QLineEdit>(first, "txtX_2")->text(), "3");
  EXPECT_EQ(gui::find<QLineEdit>(first, "txtY_2")->text(), "4");
  EXPECT_TRUE(gui::find<QRadioButton>(first, "optUnits_5")->isChecked());
  // The buttons pass nothing and write no field.
  for (const QString& field : conductivityFields) {
    EXPECT_EQ(text(field), "3") << field.toStdString();
  }

  // (1 x 1 + 3 x 4) / 4 in/hour = 3.25 in/hour = 6.5 ft/day
  clickOn(first, "cmdK_Effect");
  for (const QString& field : conductivityFields) {
    EXPECT_EQ(text(field), " 6.5") << field.toStdString();
  }
}

// One way to close the window, and what the three fields hold afterwards.
struct Closing {
  const char* name;
  bool byCalculate;
  const char* conductivityAfter;
};

void PrintTo(const Closing& c, std::ostream* os) { *os << c.name; }

class ReopeningTest : public ConductivityButtonsTest,
                      public ::testing::WithParamInterface<Closing> {};

TEST_P(ReopeningTest, TheNextPressStartsFromTheDesignContents) {
  const Closing& c = GetParam();
  ConductivityWindow* first = press("cmdHydCon");
  typeInto(first, "txtX_1", "2");
  typeInto(first, "txtY_1", "0.5");
  // Row 4 has a thickness but no conductivity, so it only adds to the divisor: 2 x 0.5 / (2 + 7) =
  // 0.111111 ft/hour, times 24 gives 2.666667 ft/day.
  typeInto(first, "txtX_4", "7");
  chooseUnit(first, "feet/hour");
  if (c.byCalculate) {
    clickOn(first, "cmdK_Effect");
  } else {
    first->close();
  }
  // Pressed again at once, before the closed window has been deleted.
  ConductivityWindow* second = press("cmdHydConn");
  // The first window is hidden by now, so the lookup inside press counts only the new one, which
  // must show none of the earlier entries.
  expectDesignContents(second);
  for (const QString& field : conductivityFields) {
    EXPECT_EQ(text(field), c.conductivityAfter) << field.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Closings, ReopeningTest,
    ::testing::Values(Closing{"ByCalculate", true, " 2.666667"},
                      Closing{"ByTheCloseBox", false, "3"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ConductivityButtonsTest, AnOverflowIsToldInTheProgramsBoxAndWritesNothing) {
  ConductivityWindow* conductivity = press("cndHydCon");
  typeInto(conductivity, "txtX_1", "1");
  // 1e38 still fits a float, whose limit is about 3.4e38. Only the conversion to ft/day, times 24,
  // overflows, so the fault comes at the last step and must still leave the fields alone.
  typeInto(conductivity, "txtY_1", "1e38");
  chooseUnit(conductivity, "feet/hour");

  const SeenBox seen = answerMessageBox([&] { clickOn(conductivity, "cmdK_Effect"); });

  EXPECT_EQ(seen.caption, "Verlune1");
  EXPECT_EQ(seen.prompt.toStdString(), faultMessage(Fault::Overflow));
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.buttons, 1);
  EXPECT_TRUE(seen.okButton);
  for (const QString& field : conductivityFields) {
    EXPECT_EQ(text(field), "3") << field.toStdString();
  }
  // A fault does not close the window, so the user can correct the entry.
  EXPECT_EQ(theConductivityWindow(), conductivity);
  EXPECT_EQ(gui::find<QLineEdit>(conductivity, "txtY_1")->text(), "1e38");
}

TEST_F(ConductivityButtonsTest, TheMainWindowStaysUsableWhileTheWindowIsOpen) {
  ConductivityWindow* conductivity = press("cndHydCon");
  EXPECT_FALSE(conductivity->isModal());
  // Covers modality from any other widget too, which isModal on this window would not show.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  type("txtHydCon", "2");
  click("cmdCalculate");
  // Only a change from 80 is asked for; the exact spacing is not tested here.
  EXPECT_NE(text("txtSpacing"), "80");
  EXPECT_EQ(look("txtSpacing"), "active");
  EXPECT_EQ(theConductivityWindow(), conductivity);
}

TEST_F(ConductivityButtonsTest, CalculateAfterTheMainWindowClosedStillClosesTheWindow) {
  QPointer<ConductivityWindow> conductivity = press("cmdHydConn");
  window_->close();
  ASSERT_EQ(theConductivityWindow(), conductivity);
  typeInto(conductivity, "txtY_1", "2");
  clickOn(conductivity, "cmdK_Effect");
  runPendingDeletions();
  EXPECT_TRUE(conductivity.isNull());
  // Closing the main window only hides it here; the object lives on in the fixture, so its box can
  // still be written and read.
  EXPECT_EQ(text("txtSHydCon"), " 2");
}

TEST_F(ConductivityButtonsTest, TheProgramEndsOnceBothWindowsAreClosed) {
  // The test rests on this Qt setting: without it, closing the last window would not end exec.
  ASSERT_TRUE(QApplication::quitOnLastWindowClosed());
  bool runningWithOnlyTheConductivityWindow = false;
  bool watchdogFired = false;

  // A zero timer fires once exec is running, so the presses and the close happen inside the event
  // loop.
  QTimer::singleShot(0, [&] {
    ConductivityWindow* conductivity = press("cndHydCon");
    window_->close();
    // Runs only if closing the main window has not ended the program.
    QTimer::singleShot(0, [&, conductivity] {
      // The pointer is captured by value because the outer lambda, whose local it is, has returned
      // by the time this runs.
      runningWithOnlyTheConductivityWindow = conductivity->isVisible() && !window_->isVisible();
      clickOn(conductivity, "cmdK_Effect");
    });
  });
  // Guards against a program that never ends; it measures nothing.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    watchdogFired = true;
    // Exit code 1 makes exec return something other than the 0 of a normal end.
    QApplication::exit(1);
  });
  watchdog.start(30000);

  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(watchdogFired) << "the program went on with both windows closed";
  EXPECT_TRUE(runningWithOnlyTheConductivityWindow);
  EXPECT_TRUE(openConductivityWindows().empty());
  EXPECT_EQ(text("txtHydCon"), " 1");
}

}  // namespace
}  // namespace wexmoor::gui
