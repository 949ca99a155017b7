// What the windows are drawn in, read from their pixels: the button face on
// tab pages, frames, labels and option buttons, and the flat face of the
// conductivity buttons inside a button's border.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "tests/gui/caption_fit.h"
#include "tests/gui/expected_colours.h"
#include "tests/gui/window_fixture.h"
#include "widgets/system_colours.h"
#include "widgets/tab_control.h"

namespace wexmoor::gui {
namespace {

// A point of a control, in the control's own pixels, where no text or line is drawn.
struct Spot {
  const QWidget* control;
  QPoint at;
  QString name;
};

// One line for each spot of the window's picture that is not in the button face.
std::vector<std::string> notButtonFace(QWidget* window, const std::vector<Spot>& spots) {
  const QImage shot = window->grab().toImage();
  std::vector<std::string> wrong;
  for (const Spot& spot : spots) {
    const QPoint point = spot.control->mapTo(window, spot.at);
    const QColor colour = shot.pixelColor(point);
    if (colour == buttonFace()) continue;
    wrong.push_back(spot.name.toStdString() + " shows " +
                    colour.name().toStdString() + " instead of " + buttonFace().name().toStdString());
  }
  return wrong;
}

// The frames, labels and option buttons in view under root, each at a spot of
// its background: inside a frame's corner, and at a caption's top left corner,
// above its letters and its indicator (its right end may lie under a text box).
std::vector<Spot> backgroundSpots(const QWidget* root) {
  std::vector<Spot> spots;
  for (const QWidget* widget : root->findChildren<QWidget*>()) {
    if (!widget->isVisible() || widget->objectName().isEmpty()) continue;
    if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
      spots.push_back({widget, {0, 0}, widget->objectName()});
    } else if (qobject_cast<const QFrame*>(widget) && widget->metaObject() == &QFrame::staticMetaObject) {
      spots.push_back({widget, {4, 4}, widget->objectName()});
    }
  }
  return spots;
}

TEST_F(WindowTest, TabPagesFramesLabelsAndOptionsShowTheButtonFace) {
  auto* tabs = find<TabControl>("tabSpacing");
  for (int tab = 0; tab < tabs->tabCount(); ++tab) {
    chooseTab(tab);
    std::vector<Spot> spots = backgroundSpots(tabs);
    // The page's lower left corner, clear of its frames.
    spots.push_back({tabs->page(tab), {8, tabs->page(tab)->height() - 8}, "the page"});
    const std::vector<std::string> wrong = notButtonFace(window_.get(), spots);
    EXPECT_TRUE(wrong.empty()) << "tab " << tab << ":" << asLines(wrong);
  }
}

TEST_F(WindowTest, ConductivityButtonsHaveAFlatFaceInsideAButtonsBorder) {
  const std::vector<std::pair<int, const char*>> buttons = {
      {0, "cndHydCon"}, {1, "cmdHydCon"}, {2, "cmdHydConn"}};
  for (const auto& [tab, name] : buttons) {
    chooseTab(tab);
    const QImage shot = find<QPushButton>(name)->grab().toImage();
    // Left of the caption, from the top of the face to its bottom: one colour, no gradient.
    for (int y = 2; y < shot.height() - 2; ++y) {
      EXPECT_EQ(shot.pixelColor(3, y), expectedLavender) << name << " row " << y;
    }
    EXPECT_EQ(shot.pixelColor(shot.width() - 4, 2), expectedLavender) << name;
    for (const QPoint corner : {QPoint(0, 0), QPoint(shot.width() - 1, shot.height() - 1)}) {
      EXPECT_NE(shot.pixelColor(corner), expectedLavender) << name << " has no border at " << corner.x();
    }
    EXPECT_NE(shot.pixelColor(0, 0), shot.pixelColor(shot.width() - 1, shot.height() - 1))
        << name << " is not raised: its light and dark edges are alike";
  }
}

TEST_F(WindowTest, TheConductivityWindowShowsTheButtonFace) {
  click("cndHydCon");
  QWidget* conductivity = shownWindow("frmHydCon");
  std::vector<Spot> spots = backgroundSpots(conductivity);
  spots.push_back({conductivity, {2, conductivity->height() - 2}, "frmHydCon"});
  const std::vector<std::string> wrong = notButtonFace(conductivity, spots);
  EXPECT_TRUE(wrong.empty()) << asLines(wrong);
  conductivity->close();
}

}  // namespace
}  // namespace wexmoor::gui
