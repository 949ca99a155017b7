// Journal, width and picture readings over the shown window.
#include "tests/gui/handlers_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include "spacing/window/outer_width.h"

namespace wexmoor::gui {

// Prepares the shown window for the handler tests and answers their questions about it. The base
// set-up must run first, because the journal attaches to the window it creates. The readings then
// query the live widgets on each call, so they reflect the latest click.
void HandlersTest::SetUp() {
  WindowTest::SetUp();
  journal_ = std::make_unique<Journal>(window_.get());
}

float HandlersTest::width() const { return outerWidth(window_.get()); }

QString HandlersTest::caption(const QString& control) const {
  if (auto* label = window_->findChild<QLabel*>(control)) return label->text();
  return find<QAbstractButton>(control)->text();
}

void HandlersTest::doubleClickTab(int tab) {
  const QRect rect = tabs()->captionRow()->tabRect(tab);
  const QPoint point = tabs()->captionRow()->mapTo(window_.get(), rect.center());
  // The press goes to the innermost child under the point, as a real one would, so the position is
  // mapped to the window and then into that child.
  QWidget* target = window_->childAt(point);
  ASSERT_NE(target, nullptr);
  QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(window_.get(), point));
}

std::string HandlersTest::picturesSet() const {
  std::string set;
  for (const char* picture : {"picSteady", "picKirkham", "picTransient", "picSubIrrigate"}) {
    // Reads the picture's own setting: one that is merely outside a narrow window still counts.
    if (find(picture)->isHidden()) continue;
    set += (set.empty() ? "" : " ") + std::string(picture);
  }
  return set;
}

bool HandlersTest::whollyInView(const QString& name) const {
  const QWidget* widget = find(name);
  const QRect shown(widget->mapTo(window_.get(), QPoint()), widget->size());
  // A widget beyond the window's edge still reports itself visible, hence the second condition.
  return widget->isVisible() && window_->rect().contains(shown);
}

}  // namespace wexmoor::gui
