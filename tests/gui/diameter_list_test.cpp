// The drain-diameter list reads: a chosen entry shows from its start in the
// closed list, with the whole entry as its tooltip, however it was chosen.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include "tests/gui/window_fixture.h"

namespace wexmoor::gui {
namespace {

class DiameterListTest : public WindowTest {
protected:
  QComboBox* list() const { return find<QComboBox>("ComboSize"); }

  // Opens the list by its arrow at the right end and clicks the entry in its drop-down.
  void clickEntry(int row) {
    QTest::mouseClick(list(), Qt::LeftButton, {}, QPoint(list()->width() - 6, list()->height() / 2));
    QAbstractItemView* entries = list()->view();
    ASSERT_TRUE(entries->isVisible()) << "the drop-down did not open";
    QCoreApplication::processEvents();
    const QRect entry = entries->visualRect(list()->model()->index(row, 0));
    // Moving across the entry first, as a hand does, lets the drop-down take the click.
    QTest::mouseMove(entries->viewport(), entry.topLeft() + QPoint(2, 2));
    QTest::mouseMove(entries->viewport(), entry.center());
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, entry.center());
    ASSERT_FALSE(entries->isVisible()) << "the drop-down stayed open";
  }

  // The closed list's text box, painted, shows its first character at its left edge.
  void expectShownFromStart(const QString& entry) {
    QLineEdit* box = list()->lineEdit();
    EXPECT_EQ(list()->currentText().toStdString(), entry.toStdString());
    EXPECT_EQ(box->cursorPosition(), 0);
    box->repaint();
    const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_LE(cursor.center().x(), 4) << "the text is scrolled past its start";
    EXPECT_EQ(list()->toolTip().toStdString(), entry.toStdString());
  }
};

TEST_F(DiameterListTest, TheDesignTextIsItsOwnTooltip) {
  EXPECT_EQ(list()->toolTip().toStdString(), "Drain Diameter");
}

TEST_F(DiameterListTest, AnEntryClickedInTheDropDownShowsFromItsStart) {
  clickEntry(5);
  expectShownFromStart("Tile Diameter = 10 inches");
  clickEntry(7);
  expectShownFromStart("Tile Diameter > 12 inches");
}

TEST_F(DiameterListTest, TheSameEntryClickedAgainOverTypedTextShowsFromItsStart) {
  clickEntry(6);
  QTest::mouseClick(list()->lineEdit(), Qt::LeftButton);
  QTest::keyClick(list()->lineEdit(), Qt::Key_End);
  QTest::keyClicks(list()->lineEdit(), " typed");
  clickEntry(6);
  expectShownFromStart("Tile Diameter = 12 inches");
}

TEST_F(DiameterListTest, AnEntryChosenWithTheArrowKeysShowsFromItsStart) {
  list()->setFocus();
  for (int step = 0; step < 6; ++step) QTest::keyClick(list(), Qt::Key_Down);
  expectShownFromStart("Tile Diameter = 10 inches");
}

TEST_F(DiameterListTest, TheEntryACalculationChoosesShowsFromItsStart) {
  click("cmdCalculate");
  expectShownFromStart("Tile Diameter < 4 inches");
}

}  // namespace
}  // namespace wexmoor::gui
