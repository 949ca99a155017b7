// The diagram bitmaps: how each picture box shows its own, and pixels that pin
// the drawings to the places of their symbols.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <QFile>
#include <QImage>
#include <QRect>

#include "tests/gui/window_fixture.h"
#include "widgets/picture_box.h"
#include "widgets/system_colours.h"

namespace wexmoor::gui {
namespace {

// Checks the four diagram pictures, first as shown in their boxes and then by reading their
// pixels. The showing test renders each box and compares it with the picture it holds. The others
// read that picture directly and look for solid lines, drain rings, the impermeable layer and the
// ponded water at fixed coordinates. Redrawing or shifting a diagram therefore means updating the
// tables here along with it.
struct Bitmap {
  const char* box;
  const char* resource;
  QSize size;
  QSize client;
};

void PrintTo(const Bitmap& c, std::ostream* os) { *os << c.box; }

class BitmapTest : public WindowTest, public ::testing::WithParamInterface<Bitmap> {};

TEST_P(BitmapTest, ShowsItsBitmapUnscaledAtTheClientsTopLeft) {
  const Bitmap& c = GetParam();
  auto* box = find<PictureBox>(c.box);
  const QImage& picture = box->picture();
  ASSERT_EQ(picture.size(), c.size);
  EXPECT_EQ(picture.depth(), 24);
  // The client area starts at 2, 2 because the box's frame takes two pixels on each side.
  EXPECT_EQ(box->contentsRect(), QRect(QPoint(2, 2), c.client));

  // The embedded file itself is 8-bit RGB without alpha (PNG colour type 2).
  QFile file(c.resource);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.resource;
  // A PNG opens with an 8-byte signature, the 8-byte length and type of the header chunk, and 4
  // bytes each for width and height. Bit depth is thus at offset 24 and colour type at 25.
  const QByteArray header = file.read(26);
  ASSERT_EQ(header.size(), 26);
  EXPECT_EQ(header.at(24), 8);
  EXPECT_EQ(header.at(25), 2);

  QImage shown(box->size(), QImage::Format_RGB32);
  // Leaving out the DrawChildren flag keeps the symbol boxes that lie on the diagram out of the
  // image, so only the picture and its background are compared.
  box->render(&shown, {}, {}, QWidget::DrawWindowBackground);
  // Images of different formats do not compare equal, so the rendered 32-bit copy is first
  // converted to the 24-bit format of the picture.
  EXPECT_EQ(shown.copy(QRect(box->clientOrigin(), c.size)).convertToFormat(QImage::Format_RGB888),
            picture);
  // The part of the client area below a shorter picture. Kirkham's has 214 - 202 = 12 rows; where
  // picture and client are equally high, the strip is empty and the loops do not run.
  const QRect strip(box->clientOrigin() + QPoint(0, c.size.height()),
                    QSize(c.client.width(), c.client.height() - c.size.height()));
  for (int y = strip.top(); y <= strip.bottom(); ++y) {
    for (int x = strip.left(); x <= strip.right(); ++x) {
      ASSERT_EQ(shown.pixelColor(x, y), buttonFace()) << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, BitmapTest,
    ::testing::Values(
        Bitmap{"picSteady", ":/diagrams/steady_state.png", {458, 214}, {458, 214}},
        Bitmap{"picKirkham", ":/diagrams/kirkham.png", {458, 202}, {458, 214}},
        Bitmap{"picTransient", ":/diagrams/transient.png", {458, 213}, {458, 214}},
        Bitmap{"picSubIrrigate", ":/diagrams/subirrigation.png", {458, 218}, {458, 218}}),
    [](const auto& row) { return std::string(row.param.box); });

const QColor blue(0, 0, 255);
const QColor purple(128, 0, 128);
const QColor white(255, 255, 255);

// Accepts full blue and the slightly softened blue at the edge of a curve or letter. White and
// light blue fail because their red is too high.
bool isBlueInk(const QColor& c) { return c.blue() >= 200 && c.red() <= 110 && c.green() <= 110; }

// An area of a picture drawn solid in one colour: ground lines, arrow shafts, ticks.
struct SolidArea {
  const char* name;
  const char* box;
  QRect pixels;
  QColor colour;
};

void PrintTo(const SolidArea& c, std::ostream* os) { *os << c.box << " " << c.name; }

class SolidAreaTest : public WindowTest, public ::testing::WithParamInterface<SolidArea> {};

TEST_P(SolidAreaTest, IsDrawnInItsColour) {
  const SolidArea& c = GetParam();
  const QImage& picture = find<PictureBox>(c.box)->picture();
  for (int y = c.pixels.top(); y <= c.pixels.bottom(); ++y) {
    for (int x = c.pixels.left(); x <= c.pixels.right(); ++x) {
      // Stops at the first wrong pixel, since a shifted line would otherwise report hundreds of
      // them.
      ASSERT_EQ(picture.pixelColor(x, y), c.colour) << x << ", " << y;
    }
  }
}

// The pixels x1..x2, y1..y2, both ends included.
QRect pixelsIn(int x1, int x2, int y1, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); }

INSTANTIATE_TEST_SUITE_P(
    Symbols, SolidAreaTest,
    ::testing::Values(
        SolidArea{"Ground", "picSteady", pixelsIn(2, 443, 1, 3), blue},
        SolidArea{"AboveGround", "picSteady", pixelsIn(0, 457, 0, 0), white},
        SolidArea{"DrainDepthArrow", "picSteady", pixelsIn(38, 40, 12, 88), blue},
        SolidArea{"MArrow", "picSteady", pixelsIn(239, 241, 35, 85), blue},
        SolidArea{"SpacingArrow", "picSteady", pixelsIn(95, 380, 113, 115), blue},
        SolidArea{"KArrow", "picSteady", pixelsIn(356, 371, 21, 23), blue},
        SolidArea{"DiameterLines", "picSteady", pixelsIn(403, 430, 87, 87), blue},
        SolidArea{"EquivalentDepthTick", "picSteady", pixelsIn(54, 73, 97, 97), purple},
        SolidArea{"EquivalentDepthArrow", "picSteady", pixelsIn(66, 68, 107, 155), purple},
        SolidArea{"Ground", "picKirkham", pixelsIn(0, 444, 26, 27), blue},
        SolidArea{"KArrow", "picKirkham", pixelsIn(231, 253, 71, 74), blue},
        SolidArea{"HArrow", "picKirkham", pixelsIn(21, 23, 35, 167), blue},
        SolidArea{"M0Arrow", "picTransient", pixelsIn(239, 241, 30, 85), blue},
        SolidArea{"MArrow", "picTransient", pixelsIn(255, 257, 55, 85), blue},
        SolidArea{"EquivalentDepthArrow", "picTransient", pixelsIn(66, 68, 107, 155), purple},
        SolidArea{"Ground", "picSubIrrigate", pixelsIn(0, 457, 0, 2), blue},
        SolidArea{"Y0Arrow", "picSubIrrigate", pixelsIn(404, 406, 24, 79), blue},
        SolidArea{"EquivalentDepthArrow", "picSubIrrigate", pixelsIn(68, 70, 107, 155), purple}),
    [](const auto& row) {
      return std::string(row.param.box).substr(3) + std::string(row.param.name);
    });

struct Drains {
  const char* box;
  std::vector<QPoint> centres;
  // Whether a line runs through the drain centres, which decides the colour expected there.
  bool joined;
};

void PrintTo(const Drains& c, std::ostream* os) { *os << c.box; }

class DrainTest : public WindowTest, public ::testing::WithParamInterface<Drains> {};

TEST_P(DrainTest, RingsLieAroundTheirCentres) {
  const Drains& c = GetParam();
  const QImage& picture = find<PictureBox>(c.box)->picture();
  for (const QPoint& centre : c.centres) {
    // The topmost, lowest, leftmost and rightmost points of a ring of radius 7. Checking all four
    // catches a shift in either direction.
    for (const QPoint& rim : {QPoint(0, -7), QPoint(0, 7), QPoint(-7, 0), QPoint(7, 0)}) {
      EXPECT_TRUE(isBlueInk(picture.pixelColor(centre + rim)))
          << centre.x() << ", " << centre.y() << " + " << rim.x() << ", " << rim.y();
    }
    // Three pixels above the centre is inside the ring but clear of the joining line, so it must
    // be white in every diagram.
    const QColor inside = picture.pixelColor(centre + QPoint(0, -3));
    EXPECT_EQ(inside, white) << centre.x() << ", " << centre.y();
    // The line that joins the centres is light blue, neither white nor full blue.
    const QColor middle = picture.pixelColor(centre);
    if (c.joined) {
      // Red above 64 rules out full blue, and the test against white rules out a missing line.
      EXPECT_TRUE(middle != white && middle.red() > 64 && middle.blue() == 255)
          << middle.name().toStdString();
    } else {
      EXPECT_EQ(middle, white);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, DrainTest,
    ::testing::Values(Drains{"picSteady", {{83, 96}, {392, 96}}, true},
                      Drains{"picKirkham", {{83, 88}, {391, 88}}, false},
                      Drains{"picTransient", {{83, 96}, {392, 96}}, true},
                      Drains{"picSubIrrigate", {{86, 96}, {405, 95}}, true}),
    [](const auto& row) { return std::string(row.param.box); });

// Top, bottom and right are the last rows and column inside the band. The text rectangle marks
// where its name is lettered.
struct Layer {
  const char* box;
  int top;
  int bottom;
  int right;
  QRect text;
};

void PrintTo(const Layer& c, std::ostream* os) { *os << c.box; }

class ImpermeableLayerTest : public WindowTest, public ::testing::WithParamInterface<Layer> {};

TEST_P(ImpermeableLayerTest, IsAGreySpeckledBandWithItsName) {
  const Layer& c = GetParam();
  const QImage& picture = find<PictureBox>(c.box)->picture();
  long sum = 0;
  int count = 0;
  int lettered = 0;
  // Starting one row above the band and running to the foot of the picture checks its upper, lower
  // and right edges as well. Columns left of 60 are not examined.
  for (int y = c.top - 1; y < picture.height(); ++y) {
    for (int x = 60; x < picture.width(); ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      const bool inBand = y >= c.top && y <= c.bottom && x <= c.right;
      if (!inBand) {
        ASSERT_EQ(pixel, white) << x << ", " << y;
      } else if (c.text.contains(x, y)) {
        // Adds one for each ink pixel. Other colours within the text rectangle are accepted, as
        // letter edges blend into the grey.
        lettered += isBlueInk(pixel);
      } else {
        // Grey with a slight blue tint.
        ASSERT_TRUE(pixel.red() == pixel.green() && pixel.blue() > pixel.red() &&
                    pixel.blue() - pixel.red() < 20)
            << x << ", " << y << " " << pixel.name().toStdString();
        sum += pixel.green();
        ++count;
      }
    }
  }
  // The speckle lets single pixels vary, so only the mean is held, between 162 and 178. In the
  // steady-state diagram it covers 383 * 27 - 151 * 12 = 8529 pixels.
  EXPECT_NEAR(double(sum) / count, 170, 8);
  // Without this an empty text rectangle would pass, because its pixels are left out of the grey
  // check.
  EXPECT_GT(lettered, 200);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ImpermeableLayerTest,
    ::testing::Values(Layer{"picSteady", 186, 212, 442, pixelsIn(146, 296, 193, 204)},
                      Layer{"picKirkham", 175, 200, 442, pixelsIn(146, 296, 182, 192)},
                      Layer{"picTransient", 185, 211, 442, pixelsIn(146, 296, 192, 203)},
                      Layer{"picSubIrrigate", 186, 212, 455, pixelsIn(150, 305, 191, 203)}),
    [](const auto& row) { return std::string(row.param.box); });

TEST_F(WindowTest, KirkhamPondedWaterIsACyanCheckerboard) {
  const QImage& picture = find<PictureBox>("picKirkham")->picture();
  const QColor light(214, 255, 255);
  const QColor dark(206, 255, 255);
  // Which of the two tints falls on the even squares is free; the alternation is not.
  const bool lightOnEven = picture.pixelColor(0, 2) == light;
  for (int y = 1; y <= 25; ++y) {
    for (int x = 0; x <= 442; ++x) {
      // The t arrow and its letter stand in the water.
      if (x >= 178 && x <= 202) continue;
      // If the pixel at 0, 2 is light, squares with an even x + y are light and 1, 2 must be dark.
      // A first pixel of some third colour fails as well, since dark is then expected there.
      const QColor expected = ((x + y) % 2 == 0) == lightOnEven ? light : dark;
      ASSERT_EQ(picture.pixelColor(x, y), expected) << x << ", " << y;
    }
    for (int x = 443; x < picture.width(); ++x) ASSERT_EQ(picture.pixelColor(x, y), white);
  }
  // Row 0 lies above the water and stays white, which fixes the water's upper edge at row 1.
  for (int x = 0; x < picture.width(); ++x) ASSERT_EQ(picture.pixelColor(x, 0), white) << x;
}

}  // namespace
}  // namespace wexmoor::gui
