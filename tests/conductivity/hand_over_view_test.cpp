// The conductivity that Calculate hands over, and the window's own cells, show
// the start of their text.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>

#include "tests/conductivity/conductivity_fixture.h"
#include "tests/gui/text_view.h"
#include "tests/gui/window_fixture.h"

namespace wexmoor::gui {
namespace {

TEST_F(WindowTest, HandedOverConductivityShowsItsStartOnEveryTab) {
  click("cndHydCon");
  ConductivityWindow* conductivity = theConductivityWindow();
  typeInto(conductivity, "txtY_1", "-12345660");
  clickOn(conductivity, "cmdK_Effect");

  for (int tab = 0; tab < 3; ++tab) {
    chooseTab(tab);
    const QString field = QStringList{"txtHydCon", "txtTHydCon", "txtSHydCon"}[tab];
    auto* box = find<QLineEdit>(field);
    EXPECT_EQ(box->text().toStdString(), "-1.234566E+07") << field.toStdString();
    EXPECT_TRUE(showsItsStart(box));
  }
  runPendingDeletions();
}

TEST_F(WindowTest, ConductivityCellsShowTheirDesignTextFromTheStart) {
  click("cndHydCon");
  ConductivityWindow* conductivity = theConductivityWindow();
  for (const char* cell : {"txtPoint_0", "txtX_0", "txtY_0", "txtPoint_7"}) {
    EXPECT_TRUE(showsItsStart(gui::find<QLineEdit>(conductivity, cell)));
  }
  conductivity->close();
  runPendingDeletions();
}

}  // namespace
}  // namespace wexmoor::gui
