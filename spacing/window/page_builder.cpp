// Text boxes by field, input rows with their conductivity buttons, and the Line1 rules.
#include "spacing/window/page_builder.h"

#include <QLineEdit>
#include <QPushButton>

#include "spacing/window/controls.h"
#include "spacing/window/field_look.h"
#include "widgets/form_builder.h"
#include "widgets/graphical_button.h"
#include "widgets/named_colours.h"
#include "widgets/rule.h"
#include "widgets/system_colours.h"
#include "widgets/text_box.h"

namespace wexmoor {

namespace {

constexpr int textBoxWidth = 1095;
constexpr int textBoxHeight = 285;
constexpr int hiddenBoxWidth = 1215;

QPushButton* addConductivityButton(QWidget* parent, const QString& name, const Twips& place) {
  QPushButton* button = addButton(parent, name, "Hydraulic Conductivity (ft/day)", place);
  drawInGraphicalStyle(button, designLavender);
  return button;
}

}  // namespace

QLineEdit* addTextBox(QWidget* parent, Field field, const Twips& place, Qt::Alignment alignment) {
  QLineEdit* box = newTextBox(parent, nameOf(field));
  box->setAlignment(alignment | Qt::AlignVCenter);
  writeText(box, QString::fromStdString(std::string(designText(field))));
  applyLook(box, designLook(field));
  placeAt(box, place);
  return box;
}

QLineEdit* addHiddenBox(QWidget* page, Field field, int left) {
  QLineEdit* box = addTextBox(page, field, {left, 0, hiddenBoxWidth, textBoxHeight});
  box->hide();
  return box;
}

void addInputRows(QWidget* frame, int fieldLeft, std::initializer_list<InputRow> rows) {
  for (const InputRow& row : rows) {
    if (row.kind == InputRow::ConductivityButton) {
      addConductivityButton(frame, row.name, row.place);
    } else if (row.kind == InputRow::WrappedLabel) {
      addWrappedLabel(frame, row.name, row.caption, row.place);
    } else {
      addLabel(frame, row.name, row.caption, row.place);
    }
    addTextBox(frame, row.field, {fieldLeft, row.fieldTop, textBoxWidth, textBoxHeight},
               Qt::AlignRight);
  }
}

void addRules(QWidget* frame, int fromX, int toX, std::initializer_list<RuleAt> rules) {
  for (const RuleAt& rule : rules) {
    auto* line = new Rule(frame, fromX, rule.top, toX, rule.top, activeTitleBar(), 1);
    line->setObjectName(QString("Line1_%1").arg(rule.index));
  }
}

}  // namespace wexmoor
