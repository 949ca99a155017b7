// Creates the text boxes, input rows and rules of the pages of frmVerlune.
#pragma once

#include <initializer_list>

#include "spacing/fields.h"
#include "widgets/twips.h"

class QLineEdit;
class QWidget;

namespace wexmoor {

// A text box named after its field, with the field's design text and look.
QLineEdit* addTextBox(QWidget* parent, Field field, const Twips& place,
                      Qt::Alignment alignment = Qt::AlignLeft);
// A hidden, empty equivalent-depth box over the caption row.
QLineEdit* addHiddenBox(QWidget* page, Field field, int left);

// One row of an input frame: a label, or the conductivity button that takes
// its place, and a right-aligned text box.
struct InputRow {
  enum Kind { Label, WrappedLabel, ConductivityButton };
  Kind kind;
  const char* name;
  Twips place;
  const char* caption;
  Field field;
  int fieldTop;
};

void addInputRows(QWidget* frame, int fieldLeft, std::initializer_list<InputRow> rows);

// One rule of the Line1 array: its index and its top.
struct RuleAt {
  int index;
  int top;
};

void addRules(QWidget* frame, int fromX, int toX, std::initializer_list<RuleAt> rules);

}  // namespace wexmoor
