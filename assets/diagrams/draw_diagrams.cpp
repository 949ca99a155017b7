// Draws the four diagram pictures of the main window and writes them as RGB PNG files.
//
// Usage: draw_diagrams <output directory>. Every position is a pixel of the
// picture; the value boxes of the window are placed against these positions,
// so a change here must keep each symbol beside its box.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include "assets/diagrams/diagram_font.h"

namespace {

const QColor white(255, 255, 255);
const QColor blue(0, 0, 255);
const QColor purple(128, 0, 128);
const QColor drainLine(128, 192, 255);
const QColor pondLight(214, 255, 255);
const QColor pondDark(206, 255, 255);

constexpr int pictureWidth = 458;
constexpr int headLength = 7;
constexpr double pi = 3.14159265358979323846;

class Canvas {
public:
  explicit Canvas(int height) : image_(pictureWidth, height, QImage::Format_RGB32) {
    image_.fill(white);
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(Qt::NoPen);
  }

  QImage finish() {
    painter_.end();
    return image_.convertToFormat(QImage::Format_RGB888);
  }

  // Fills the pixels x1..x2, y1..y2, both ends included, without softening.
  void block(int x1, int x2, int y1, int y2, const QColor& colour) {
    painter_.fillRect(QRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1), colour);
  }

  void vertical(int x, int y1, int y2, const QColor& colour = blue) { block(x, x, y1, y2, colour); }
  void horizontal(int y, int x1, int x2, const QColor& colour = blue) {
    block(x1, x2, y, y, colour);
  }

  // A double-headed vertical arrow whose tips lie on the rows top and bottom.
  void verticalArrow(int x, int top, int bottom, int width = 3, const QColor& colour = blue) {
    const double centre = firstOf(x, width) + width / 2.0;
    block(firstOf(x, width), firstOf(x, width) + width - 1, top + 4, bottom - 4, colour);
    head({centre, double(top)}, {0, 1}, colour);
    head({centre, bottom + 1.0}, {0, -1}, colour);
  }

  // A double-headed horizontal arrow whose tips lie on the columns left and right.
  void horizontalArrow(int y, int left, int right, int width = 3, const QColor& colour = blue) {
    const double centre = firstOf(y, width) + width / 2.0;
    block(left + 4, right - 4, firstOf(y, width), firstOf(y, width) + width - 1, colour);
    head({double(left), centre}, {1, 0}, colour);
    head({right + 1.0, centre}, {-1, 0}, colour);
  }

  // A single arrow from the tail row down to its tip row (or up, when the tip is above).
  void upDownArrow(int x, int tail, int tip, int width = 3) {
    const double centre = firstOf(x, width) + width / 2.0;
    if (tip > tail) {
      block(firstOf(x, width), firstOf(x, width) + width - 1, tail, tip - 4, blue);
      head({centre, tip + 1.0}, {0, -1}, blue);
    } else {
      block(firstOf(x, width), firstOf(x, width) + width - 1, tip + 4, tail, blue);
      head({centre, double(tip)}, {0, 1}, blue);
    }
  }

  // A left-pointing arrow from the tail column to its tip column.
  void leftArrow(int y, int tail, int tip, int width = 3, double headWidth = 7) {
    const double centre = firstOf(y, width) + width / 2.0;
    block(tip + 4, tail, firstOf(y, width), firstOf(y, width) + width - 1, blue);
    head({double(tip), centre}, {1, 0}, blue, headWidth, headWidth);
  }

  void drain(int x, int y) {
    painter_.setPen(QPen(blue, 2));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(QPointF(x + 0.5, y + 0.5), 6.5, 6.5);
    painter_.setPen(Qt::NoPen);
  }

  // A water table about 3 pixels thick through the centres of the given pixels.
  void waterTable(const QPolygonF& points) {
    painter_.setPen(QPen(blue, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolyline(points.translated(0.5, 0.5));
    painter_.setPen(Qt::NoPen);
  }

  void thinLine(QPointF from, QPointF to, const QColor& colour) {
    painter_.setPen(QPen(colour, 1));
    painter_.drawLine(from + QPointF(0.5, 0.5), to + QPointF(0.5, 0.5));
    painter_.setPen(Qt::NoPen);
  }

  // Draws the text in bold sans-serif, stretched so that its ink fills the
  // pixels x1..x2, y1..y2.
  void letters(const QString& text, int x1, int x2, int y1, int y2,
               const QColor& colour = blue) {
    QFont font(wexmoor::diagrams::letterFamily, 60, QFont::Bold);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    QTransform fit;
    fit.translate(x1, y1);
    fit.scale((x2 - x1 + 1) / ink.width(), (y2 - y1 + 1) / ink.height());
    fit.translate(-ink.left(), -ink.top());
    painter_.fillPath(fit.map(path), colour);
  }

  // The impermeable layer: grey speckle over the rows top..bottom from x 0 to
  // right, with its name across the pixels of text.
  void impermeableLayer(int top, int bottom, int right, const QRect& text) {
    std::mt19937 random(1987);
    // The sum of four small uniform steps clusters the greys around the middle.
    const auto step = [&random] { return int(random() % 26); };
    for (int y = top; y <= bottom; ++y) {
      for (int x = 0; x <= right; ++x) {
        const int grey = 120 + step() + step() + step() + step();
        image_.setPixelColor(x, y, QColor(grey - 4, grey - 4, std::min(grey + 8, 255)));
      }
    }
    letters("IMPERMEABLE LAYER", text.left(), text.right(), text.top(), text.bottom());
  }

  void ponding(int bottom, int right) {
    for (int y = 1; y <= bottom; ++y) {
      for (int x = 0; x <= right; ++x) {
        image_.setPixelColor(x, y, (x + y) % 2 == 0 ? pondLight : pondDark);
      }
    }
  }

private:
  static int firstOf(int centre, int width) { return centre - (width - 1) / 2; }

  // A filled head whose point is at tip and which opens along direction.
  void head(QPointF tip, QPointF direction, const QColor& colour, double width = 7,
            double length = headLength) {
    const QPointF across(direction.y(), -direction.x());
    const QPointF base = tip + direction * length;
    painter_.setBrush(colour);
    painter_.drawPolygon(QPolygonF{tip, base + across * (width / 2), base - across * (width / 2)});
  }

  QImage image_;
  QPainter painter_;
};

// A quarter ellipse from (x0, y0) to the crest (x1, y1), rising steeply at x0.
void addQuarter(QPolygonF& points, double x0, double y0, double x1, double y1) {
  constexpr int steps = 48;
  for (int i = 0; i <= steps; ++i) {
    const double angle = pi / 2 * i / steps;
    points << QPointF(x1 + (x0 - x1) * std::cos(angle), y0 + (y1 - y0) * std::sin(angle));
  }
}

// The arched water table between the tops of the two drains.
QPolygonF arch(int left, int right, int drainTop, int crestX, int crestY) {
  QPolygonF points;
  addQuarter(points, left, drainTop, crestX, crestY);
  QPolygonF falling;
  addQuarter(falling, right, drainTop, crestX, crestY);
  for (auto point = falling.rbegin(); point != falling.rend(); ++point) points << *point;
  return points;
}

// The 2r marks beside a drain: two lines on its top and bottom with arrows onto them.
struct DiameterMarks {
  int upperLine, upperFrom, upperTo;
  int lowerLine, lowerFrom, lowerTo;
  int arrowX, downTail, downTip, upTail, upTip;
  int textLeft, textRight, textTop, textBottom;
};

void diameterMarks(Canvas& canvas, const DiameterMarks& m) {
  canvas.horizontal(m.upperLine, m.upperFrom, m.upperTo);
  canvas.horizontal(m.lowerLine, m.lowerFrom, m.lowerTo);
  canvas.upDownArrow(m.arrowX, m.downTail, m.downTip);
  canvas.upDownArrow(m.arrowX, m.upTail, m.upTip);
  canvas.letters("2r", m.textLeft, m.textRight, m.textTop, m.textBottom);
}

// The spacing: a double arrow between the drains with ticks under their centres.
void spacingMarks(Canvas& canvas, int y, int left, int right, int tickLeft, int tickRight,
                  int tickTop, int tickBottom) {
  canvas.horizontalArrow(y, left, right);
  canvas.vertical(tickLeft, tickTop, tickBottom);
  canvas.vertical(tickRight, tickTop, tickBottom);
}

// The equivalent depth in purple: a tick at the drain level, an arrow down from it
// and the label d with a lowered e within the pixels of label.
void equivalentDepthMarks(Canvas& canvas, int tickFrom, int tickTo, int arrowX, QRect label) {
  canvas.horizontal(97, tickFrom, tickTo, purple);
  canvas.verticalArrow(arrowX, 100, 162, 3, purple);
  const int dRight = label.left() + label.width() * 2 / 3 - 1;
  canvas.letters("d", label.left(), dRight, label.top(), label.top() + label.height() * 3 / 4 - 1,
                 purple);
  canvas.letters("e", dRight + 1, label.right(), label.top() + label.height() / 2, label.bottom(),
                 purple);
}

// What the Hooghoudt and transient pictures share: ground, drains, 2r, S, the
// two depths at the left margin and de.
void drawDrainedProfile(Canvas& canvas, int layerTop) {
  canvas.block(2, 443, 1, 3, blue);
  canvas.thinLine({83, 96}, {392, 96}, drainLine);
  canvas.drain(83, 96);
  canvas.drain(392, 96);
  diameterMarks(canvas, {87, 397, 430, 103, 397, 430, 412, 67, 84, 122, 105, 439, 451, 88, 99});
  spacingMarks(canvas, 114, 86, 390, 83, 393, 106, 123);
  canvas.letters("S", 239, 248, 134, 149);
  canvas.horizontal(97, 29, 48);
  canvas.verticalArrow(39, 5, 95);
  canvas.verticalArrow(39, 99, layerTop - 1);
  equivalentDepthMarks(canvas, 54, 73, 67, QRect(QPoint(75, 131), QPoint(85, 146)));
}

QImage steadyState() {
  Canvas canvas(214);
  drawDrainedProfile(canvas, 186);
  canvas.waterTable(arch(83, 392, 89, 240, 24));
  canvas.verticalArrow(240, 26, 94);
  canvas.letters("m", 223, 232, 63, 71);
  canvas.leftArrow(22, 371, 349);
  canvas.letters("K", 375, 386, 13, 28);
  canvas.impermeableLayer(186, 212, 442, QRect(QPoint(146, 193), QPoint(296, 204)));
  return canvas.finish();
}

QImage kirkham() {
  Canvas canvas(202);
  canvas.ponding(25, 442);
  canvas.block(0, 444, 26, 27, blue);
  canvas.verticalArrow(184, 1, 25, 2);
  canvas.letters("t", 195, 198, 7, 17);
  canvas.verticalArrow(22, 28, 174);
  canvas.letters("h", 7, 12, 87, 97);
  canvas.verticalArrow(51, 28, 88);
  canvas.letters("b", 41, 46, 58, 68);
  for (int x = 42; x <= 60; x += 2) canvas.block(x, x, 89, 90, blue);
  canvas.verticalArrow(51, 91, 174);
  canvas.letters("d", 39, 44, 127, 137);
  canvas.drain(83, 88);
  canvas.drain(391, 88);
  canvas.leftArrow(72, 253, 220, 4, 11);
  canvas.letters("K", 263, 276, 64, 80);
  diameterMarks(canvas, {80, 395, 428, 94, 398, 430, 412, 60, 77, 113, 96, 440, 450, 81, 91});
  spacingMarks(canvas, 114, 85, 389, 81, 392, 105, 123);
  canvas.letters("S", 237, 246, 126, 141);
  canvas.impermeableLayer(175, 200, 442, QRect(QPoint(146, 182), QPoint(296, 192)));
  return canvas.finish();
}

QImage transient() {
  Canvas canvas(213);
  drawDrainedProfile(canvas, 185);
  canvas.waterTable(arch(83, 392, 89, 240, 13));
  canvas.waterTable(arch(83, 392, 89, 240, 45));
  canvas.verticalArrow(240, 14, 93);
  canvas.letters("m", 219, 228, 62, 70);
  canvas.letters("0", 229, 233, 67, 74);
  canvas.verticalArrow(256, 47, 91);
  canvas.letters("m", 267, 276, 67, 75);
  canvas.leftArrow(30, 405, 392);
  canvas.letters("K", 411, 421, 23, 36);
  canvas.impermeableLayer(185, 211, 442, QRect(QPoint(146, 192), QPoint(296, 203)));
  return canvas.finish();
}

// The subirrigated water table: level over each drain, sagging to its lowest
// point midway between them.
QPolygonF sag() {
  QPolygonF points;
  points << QPointF(84, 12);
  const auto half = [&points](double from, double to, bool falling) {
    constexpr int steps = 48;
    for (int i = 0; i <= steps; ++i) {
      const double share = double(i) / steps;
      const double depth = (1 - std::cos(pi * share)) / 2;
      points << QPointF(from + (to - from) * share, 12 + 47 * (falling ? depth : 1 - depth));
    }
  };
  half(105, 240, true);
  half(240, 390, false);
  points << QPointF(409, 12);
  return points;
}

QImage subirrigation() {
  Canvas canvas(218);
  canvas.block(0, pictureWidth - 1, 0, 2, blue);
  canvas.thinLine({86, 96}, {405, 95}, drainLine);
  canvas.drain(86, 96);
  canvas.drain(405, 95);
  canvas.waterTable(sag());
  canvas.verticalArrow(244, 62, 94);
  canvas.letters("m", 256, 266, 74, 82);
  canvas.verticalArrow(405, 17, 86);
  canvas.letters("y", 417, 424, 44, 54);
  canvas.letters("0", 425, 429, 50, 56);
  spacingMarks(canvas, 114, 90, 400, 85, 405, 104, 120);
  canvas.letters("S", 248, 258, 132, 148);
  canvas.horizontal(97, 30, 48);
  canvas.verticalArrow(39, 99, 185);
  canvas.letters("d", 26, 33, 134, 146);
  equivalentDepthMarks(canvas, 56, 75, 69, QRect(QPoint(52, 126), QPoint(66, 142)));
  canvas.impermeableLayer(186, 212, 455, QRect(QPoint(150, 191), QPoint(305, 203)));
  return canvas.finish();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_diagrams <output directory>\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  const std::pair<const char*, std::function<QImage()>> pictures[] = {
      {"steady_state.png", steadyState},
      {"kirkham.png", kirkham},
      {"transient.png", transient},
      {"subirrigation.png", subirrigation},
  };
  for (const auto& [name, draw] : pictures) {
    if (!draw().save(out.filePath(name), "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
      return 1;
    }
  }
  return 0;
}
