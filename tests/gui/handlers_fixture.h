// The shown window with a journal of its changes, for the tests of the
// handlers that calculate nothing.
#pragma once

#include <memory>
#include <string>

#include <QString>

#include "tests/gui/journal.h"
#include "tests/gui/window_fixture.h"
#include "widgets/tab_control.h"

namespace wexmoor::gui {

class HandlersTest : public WindowTest {
protected:
  void SetUp() override;

  // The window's outer width in twips.
  float width() const;
  QString caption(const QString& control) const;
  TabControl* tabs() const { return find<TabControl>("tabSpacing"); }
  void doubleClickTab(int tab);
  // The pictures whose visibility setting is on, by name, in their order of building.
  std::string picturesSet() const;
  // Whether the widget shows within the window's client area, wholly.
  bool whollyInView(const QString& name) const;

  std::unique_ptr<Journal> journal_;
};

}  // namespace wexmoor::gui
