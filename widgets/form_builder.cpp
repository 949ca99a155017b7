// Named labels, buttons and frames with the looks the windows give each kind.
#include "widgets/form_builder.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "widgets/blank_wrap_label.h"
#include "widgets/option_frame.h"
#include "widgets/system_colours.h"

namespace wexmoor {

namespace {

void styleFrame(QFrame* frame, const QString& name, const Twips& place) {
  frame->setObjectName(name);
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  fillBackground(frame, buttonFace());
  placeAt(frame, place);
}

QLabel* placeLabel(QLabel* label, const QString& name, const Twips& place) {
  label->setObjectName(name);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  placeAt(label, place);
  return label;
}

}  // namespace

QLabel* addLabel(QWidget* parent, const QString& name, const QString& caption,
                 const Twips& place) {
  return placeLabel(new QLabel(caption, parent), name, place);
}

QLabel* addWrappedLabel(QWidget* parent, const QString& name, const QString& caption,
                        const Twips& place) {
  return placeLabel(new BlankWrapLabel(caption, parent), name, place);
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                       const Twips& place) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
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

}  // namespace wexmoor
