// Measures, in each control's own font and style, whether its caption is
// drawn whole within the control.
#pragma once

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

namespace wexmoor::gui {

// One line for each shown control under root whose caption does not fit:
// labels (wrapped labels by their wrapped height), option buttons, buttons,
// tab captions and the text of a closed list. Each line names the control,
// its text, the room it needs and the room it has. Empty when all are whole.
std::vector<std::string> cutCaptions(const QWidget* root);

// The same for the text of a text box whose text is a caption, such as a heading.
std::vector<std::string> cutText(const QLineEdit* box);

// The same for the entries of the list, measured in its opened drop-down.
std::vector<std::string> cutListEntries(QComboBox* list);

// The lines, each on its own indented line, for a failure message.
std::string asLines(const std::vector<std::string>& cut);

}  // namespace wexmoor::gui
