// The drop-down list: a widened drop-down, the chosen entry from its start, the text as tooltip.
#include "widgets/drop_down_list.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace wexmoor {

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  // The entry's text is in the box when these are raised; choosing the entry
  // that is already current raises only the second.
  connect(this, &QComboBox::currentIndexChanged, this, &DropDownList::showTextFromStart);
  connect(this, &QComboBox::activated, this, &DropDownList::showTextFromStart);
  connect(this, &QComboBox::editTextChanged, this, &QWidget::setToolTip);
}

void DropDownList::showPopup() {
  QAbstractItemView* entries = view();
  entries->setMinimumWidth(entries->sizeHintForColumn(modelColumn()) + 2 * entries->frameWidth());
  QComboBox::showPopup();
}

void DropDownList::showTextFromStart() {
  if (lineEdit() != nullptr) lineEdit()->setCursorPosition(0);
}

}  // namespace wexmoor
