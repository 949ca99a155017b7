// Converts the window's twips geometry into Qt logical pixels, 15 twips each.
#pragma once

#include <QRect>

class QWidget;

namespace wexmoor {

constexpr int twipsPerPixel = 15;

// Nearest logical pixel; used for edges, so that edges that coincide in
// twips coincide on screen too.
constexpr int pixels(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }

// A place and size in twips within the control's container.
struct Twips {
  int left;
  int top;
  int width;
  int height;
};

QRect toPixels(const Twips& twips);

// Sets the widget's geometry, offset by the container's client origin.
void placeAt(QWidget* widget, const Twips& twips, QPoint origin = {});

}  // namespace wexmoor
