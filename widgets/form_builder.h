// Creates named labels, buttons and frames at their places in twips.
#pragma once

#include <QString>

#include "widgets/twips.h"

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace wexmoor {

class OptionFrame;

QLabel* addLabel(QWidget* parent, const QString& name, const QString& caption,
                 const Twips& place);
// A label of two or more lines, broken at its blanks.
QLabel* addWrappedLabel(QWidget* parent, const QString& name, const QString& caption,
                        const Twips& place);
QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                       const Twips& place);
QFrame* addFrame(QWidget* parent, const QString& name, const Twips& place);
OptionFrame* addOptionFrame(QWidget* parent, const QString& name, const Twips& place);

}  // namespace wexmoor
