// Named controls with the looks the window gives each kind.
#include "spacing/window/form_builder.h"

#include <limits>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "spacing/window/controls.h"
#include "spacing/window/field_look.h"
#include "spacing/window/option_frame.h"
#include "spacing/window/rule.h"
#include "spacing/window/system_colours.h"

namespace wexmoor {

namespace {

constexpr int textBoxWidth = 1095;
constexpr int textBoxHeight = 285;
constexpr int hiddenBoxWidth = 1215;

const QColor conductivityButtonColour(192, 192, 255);

// Shared by addFrame and addOptionFrame, so that both kinds of frame keep one look.
void styleFrame(QFrame* frame, const QString& name, const Twips& place) {
  frame->setObjectName(name);
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  fillBackground(frame, buttonFace());
  placeAt(frame, place);
}

// Connects nothing itself: connectConductivityButtons later finds the buttons by name, so the
// names given in the input rows must match the ones it looks for.
QPushButton* addConductivityButton(QWidget* parent, const QString& name, const Twips& place) {
  QPushButton* button = addButton(parent, name, "Hydraulic Conductivity (ft/day)", place);
  QPalette palette = button->palette();
  palette.setColor(QPalette::Button, conductivityButtonColour);
  button->setPalette(palette);
  // Fills the button's area with the Button colour before the style draws on it, so the colour
  // does not depend on the style alone.
  button->setAutoFillBackground(true);
  return button;
}

}  // namespace

QLabel* addLabel(QWidget* parent, const QString& name, const QString& caption,
                 const Twips& place) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  placeAt(label, place);
  return label;
}

QLineEdit* addTextBox(QWidget* parent, Field field, const Twips& place, Qt::Alignment alignment) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(nameOf(field));
  // Text boxes take text of any length, not only Qt's default 32767 characters.
  box->setMaxLength(std::numeric_limits<int>::max());
  // Comes after the length limit is raised, since a line edit cuts text that is longer than its
  // current limit.
  box->setText(QString::fromStdString(std::string(designText(field))));
  // Callers give only the horizontal side; the vertical centring is added here for them all.
  box->setAlignment(alignment | Qt::AlignVCenter);
  // Also sets the enabled state, so a field whose design look is inactive starts out disabled.
  applyLook(box, designLook(field));
  placeAt(box, place);
  return box;
}

// The explicit hide keeps the box out of view when its page is shown, until something sets it
// visible, as Command2 does for txtdeT and txtdeS.
QLineEdit* addHiddenBox(QWidget* page, Field field, int left) {
  QLineEdit* box = addTextBox(page, field, {left, 0, hiddenBoxWidth, textBoxHeight});
  box->hide();
  return box;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                       const Twips& place) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // Qt turns auto-default on for buttons inside a dialog, where Enter would then press them; this
  // keeps it off whatever the parent is.
  button->setAutoDefault(false);
  placeAt(button, place);
  return button;
}

QFrame* addFrame(QWidget* parent, const QString& name, const Twips& place) {
  auto* frame = new QFrame(parent);
  styleFrame(frame, name, place);
  return frame;
}

OptionFrame* addOptionFrame(QWidget* parent, const QString& name, const Twips& place) {
  auto* frame = new OptionFrame(parent);
  styleFrame(frame, name, place);
  return frame;
}

// Each row gives one text box at the common fieldLeft, with its own fieldTop independent of the
// label's place. For a ConductivityButton row the caption is ignored, because the button has a
// fixed one.
void addInputRows(QWidget* frame, int fieldLeft, std::initializer_list<InputRow> rows) {
  for (const InputRow& row : rows) {
    if (row.kind == InputRow::ConductivityButton) {
      addConductivityButton(frame, row.name, row.place);
    } else {
      QLabel* label = addLabel(frame, row.name, row.caption, row.place);
      // A plain Label stays on one line and is cut off at the width of its place.
      label->setWordWrap(row.kind == InputRow::WrappedLabel);
    }
    addTextBox(frame, row.field, {fieldLeft, row.fieldTop, textBoxWidth, textBoxHeight},
               Qt::AlignRight);
  }
}

// Both ends take the same top, so the rules are horizontal. The index serves only the name: index
// 3 gives "Line1_3".
void addRules(QWidget* frame, int fromX, int toX, std::initializer_list<RuleAt> rules) {
  for (const RuleAt& rule : rules) {
    auto* line = new Rule(frame, fromX, rule.top, toX, rule.top, activeTitleBar(), 1);
    line->setObjectName(QString("Line1_%1").arg(rule.index));
  }
}

}  // namespace wexmoor
