// Caption measurements: each text against the rectangle its style draws it in.
#include "tests/gui/caption_fit.h"

#include <algorithm>

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QStyleOptionViewItem>
#include <QTabBar>

#include "widgets/blank_wrap_label.h"

namespace wexmoor::gui {

namespace {

// QLineEdit keeps this much room between its contents rectangle and the text.
constexpr int lineEditHorizontalMargin = 2;

std::string describe(const QString& control, const QString& text, QSize needed, QSize room) {
  return QString("%1 \"%2\" needs %3 x %4 pixels, has %5 x %6")
      .arg(control, text)
      .arg(needed.width())
      .arg(needed.height())
      .arg(room.width())
      .arg(room.height())
      .toStdString();
}

void checkFit(std::vector<std::string>& cut, const QString& control, const QString& text,
              QSize needed, QSize room) {
  if (needed.width() > room.width() || needed.height() > room.height()) {
    cut.push_back(describe(control, text, needed, room));
  }
}

QSize lineSize(const QWidget* widget, const QString& text) {
  const QFontMetrics metrics = widget->fontMetrics();
  return {metrics.horizontalAdvance(text), metrics.height()};
}

// A control that its container cuts off is not whole either, whatever its caption.
void checkInsideParent(std::vector<std::string>& cut, const QWidget* control) {
  const QWidget* parent = control->parentWidget();
  if (parent == nullptr || control->isWindow()) return;
  if (!parent->rect().contains(control->geometry())) {
    cut.push_back(control->objectName().toStdString() + " reaches beyond its container " +
                  parent->objectName().toStdString());
  }
}

void checkLabel(std::vector<std::string>& cut, const QLabel* label) {
  if (label->text().isEmpty()) return;
  const QRect room = label->contentsRect();
  if (const auto* blankWrapped = qobject_cast<const BlankWrapLabel*>(label)) {
    int widest = 0;
    for (const QString& line : blankWrapped->lines(room.width())) {
      widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    }
    checkFit(cut, label->objectName(), label->text(),
             {widest, label->heightForWidth(label->width())}, label->size());
  } else if (label->wordWrap()) {
    const QRect wrapped = label->fontMetrics().boundingRect(
        QRect(0, 0, room.width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, label->text());
    checkFit(cut, label->objectName(), label->text(),
             {wrapped.width(), label->heightForWidth(label->width())}, label->size());
  } else {
    checkFit(cut, label->objectName(), label->text(), lineSize(label, label->text()),
             room.size());
  }
}

QStyleOptionButton buttonOption(const QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  return option;
}

void checkOption(std::vector<std::string>& cut, const QRadioButton* button) {
  const QStyleOptionButton option = buttonOption(button);
  const QRect room = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
  checkFit(cut, button->objectName(), button->text(), lineSize(button, button->text()),
           room.size());
}

void checkButton(std::vector<std::string>& cut, const QPushButton* button) {
  if (button->text().isEmpty()) return;
  QStyleOptionButton option = buttonOption(button);
  if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
  if (button->isFlat()) option.features |= QStyleOptionButton::Flat;
  const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  checkFit(cut, button->objectName(), button->text(), lineSize(button, button->text()),
           room.size());
}

void checkTabs(std::vector<std::string>& cut, const QTabBar* bar) {
  const QString owner = bar->parentWidget() ? bar->parentWidget()->objectName() : QString();
  for (int tab = 0; tab < bar->count(); ++tab) {
    QStyleOptionTab option;
    option.initFrom(bar);
    option.rect = bar->tabRect(tab);
    option.text = bar->tabText(tab);
    option.shape = bar->shape();
    option.documentMode = bar->documentMode();
    if (tab == bar->currentIndex()) option.state |= QStyle::State_Selected;
    const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
    checkFit(cut, QString("%1 tab %2").arg(owner).arg(tab), option.text,
             lineSize(bar, option.text), room.size());
    if (!bar->rect().contains(option.rect)) {
      cut.push_back(QString("%1 tab %2 reaches beyond its caption row").arg(owner).arg(tab)
                        .toStdString());
    }
  }
}

void checkClosedList(std::vector<std::string>& cut, const QComboBox* list) {
  const QLineEdit* edit = list->lineEdit();
  if (edit == nullptr) return;
  const QSize room(edit->width() - 2 * lineEditHorizontalMargin, edit->height());
  checkFit(cut, list->objectName(), list->currentText(), lineSize(edit, list->currentText()), room);
}

}  // namespace

std::vector<std::string> cutCaptions(const QWidget* root) {
  std::vector<std::string> cut;
  for (const QWidget* widget : root->findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      checkLabel(cut, label);
    } else if (const auto* option = qobject_cast<const QRadioButton*>(widget)) {
      checkOption(cut, option);
    } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
      checkButton(cut, button);
    } else if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
      checkTabs(cut, bar);
    } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
      checkClosedList(cut, list);
    } else {
      continue;
    }
    checkInsideParent(cut, widget);
  }
  return cut;
}

std::vector<std::string> cutText(const QLineEdit* box) {
  std::vector<std::string> cut;
  QStyleOptionFrame option;
  option.initFrom(box);
  option.rect = box->rect();
  option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
  option.state |= QStyle::State_Sunken;
  const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box)
                             .marginsRemoved(box->textMargins());
  const QSize room(contents.width() - 2 * lineEditHorizontalMargin, contents.height());
  checkFit(cut, box->objectName(), box->text(), lineSize(box, box->text()), room);
  return cut;
}

std::vector<std::string> cutListEntries(QComboBox* list) {
  std::vector<std::string> cut;
  list->showPopup();
  QAbstractItemView* view = list->view();
  QCoreApplication::processEvents();
  const QRect shown = view->viewport()->rect();
  for (int row = 0; row < list->count(); ++row) {
    const QModelIndex index = list->model()->index(row, list->modelColumn(), list->rootModelIndex());
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.widget = view;
    option.font = view->font();
    option.fontMetrics = QFontMetrics(option.font);
    const QSize needed = view->itemDelegateForIndex(index)->sizeHint(option, index);
    const QRect item = view->visualRect(index);
    checkFit(cut, QString("%1 entry %2").arg(list->objectName()).arg(row), list->itemText(row),
             needed, item.intersected(shown).size());
  }
  list->hidePopup();
  return cut;
}

std::string asLines(const std::vector<std::string>& cut) {
  std::string all;
  for (const std::string& line : cut) all += "\n  " + line;
  return all;
}

}  // namespace wexmoor::gui
