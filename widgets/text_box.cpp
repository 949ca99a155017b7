// Creating text boxes without a length limit and writing them from their start.
#include "widgets/text_box.h"

#include <limits>

#include <QLineEdit>
#include <QString>

namespace wexmoor {

QLineEdit* newTextBox(QWidget* parent, const QString& name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMaxLength(std::numeric_limits<int>::max());
  return box;
}

void writeText(QLineEdit* box, const QString& text) {
  // setText leaves the cursor at the end, and the view follows the cursor.
  box->setText(text);
  box->setCursorPosition(0);
}

}  // namespace wexmoor
