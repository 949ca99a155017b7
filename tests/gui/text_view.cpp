// Reads where a text box draws its cursor, and with it which part of its text is in view.
#include "tests/gui/text_view.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QRect>
#include <QVariant>

namespace wexmoor::gui {

namespace {

::testing::AssertionResult drawsCursorAt(QLineEdit* box, int position, const char* where) {
  const std::string name = box->objectName().toStdString();
  if (box->cursorPosition() != position) {
    return ::testing::AssertionFailure()
           << name << " has its cursor at " << box->cursorPosition() << " of "
           << box->text().size() << " characters, not at its " << where;
  }
  // A paint scrolls the text so that the cursor is in view; then the cursor's
  // place tells where the text is drawn. Its rectangle has a margin on both sides.
  box->grab();
  const int x = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  const QRect room = box->contentsRect();
  if (x < room.left() || x > room.right()) {
    return ::testing::AssertionFailure() << name << " draws its " << where << " at x = " << x
                                         << ", outside its room from " << room.left() << " to "
                                         << room.right();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult showsItsStart(QLineEdit* box) { return drawsCursorAt(box, 0, "start"); }

::testing::AssertionResult showsItsEnd(QLineEdit* box) {
  return drawsCursorAt(box, static_cast<int>(box->text().size()), "end");
}

bool overflows(const QLineEdit* box) {
  return box->fontMetrics().horizontalAdvance(box->text()) > box->contentsRect().width();
}

}  // namespace wexmoor::gui
