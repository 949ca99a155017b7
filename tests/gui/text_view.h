// Which part of a text box's text the box draws.
#pragma once

#include <gtest/gtest.h>

class QLineEdit;

namespace wexmoor::gui {

// Succeeds when the box draws its text from the first character on: its
// cursor stands at the start and, once painted, the start lies in the box.
::testing::AssertionResult showsItsStart(QLineEdit* box);

// Succeeds when the cursor stands behind the last character and, once
// painted, the end lies in the box, as after typing.
::testing::AssertionResult showsItsEnd(QLineEdit* box);

// Whether the box's text is wider than the room the box has to draw it in.
bool overflows(const QLineEdit* box);

}  // namespace wexmoor::gui
