// Outer width in twips over the client width in pixels and the frame around it.
#include "spacing/window/outer_width.h"

#include <algorithm>

#include <QWidget>

#include "widgets/twips.h"

namespace wexmoor {

namespace {

constexpr int leastFrame = 2 * 4;

}  // namespace

int frameAllowance(const QWidget* window) {
  return std::max(window->frameGeometry().width() - window->width(), leastFrame);
}

float outerWidth(const QWidget* window) {
  return static_cast<float>((window->width() + frameAllowance(window)) * twipsPerPixel);
}

void setOuterWidth(QWidget* window, int twips) {
  window->setWindowState(window->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
  window->resize(std::max(pixels(twips) - frameAllowance(window), 1), window->height());
}

}  // namespace wexmoor
