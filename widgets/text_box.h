// Text boxes as the windows make and write them: text of any length, shown from its start.
#pragma once

class QLineEdit;
class QString;
class QWidget;

namespace wexmoor {

// A named, empty text box that takes text of any length, not only Qt's
// default of 32767 characters.
QLineEdit* newTextBox(QWidget* parent, const QString& name);

// Puts text into the box as the program does, with the cursor at its start,
// so that the box shows the beginning of a text wider than itself. Typing
// does not pass through here and leaves the cursor where it types.
void writeText(QLineEdit* box, const QString& text);

}  // namespace wexmoor
