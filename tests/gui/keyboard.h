// Pressing keys as the keyboard does, and following the focus that they move.
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

class QWidget;

namespace wexmoor::gui {

// Shows the window active, as a user's click on it would, so that it takes the keys.
void activate(QWidget* window);

// Presses and releases a key through the window's platform window, to
// whichever control has the focus, as the keyboard does.
void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The name of the control that has the focus; a part of a named control,
// such as the caption row of tabSpacing, answers with the control's name.
QString focusedControl();

// The controls that Tab (Shift+Tab with ShiftModifier) visits from the focus
// on, in order, until the focus is back where it started; throws when it
// does not come back within a hundred presses.
QStringList tabRound(QWidget* window, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Presses Tab until the named control has the focus; throws when a whole
// round does not reach it.
void tabTo(QWidget* window, const QString& control);

}  // namespace wexmoor::gui
