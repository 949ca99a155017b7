// Answers the real modal message box from inside its event loop, so that a
// test sees what the box showed and never waits on it.
#pragma once

#include <functional>

#include <QList>
#include <QMessageBox>
#include <QRect>
#include <QString>

namespace wexmoor::gui {

struct SeenBox {
  bool seen = false;
  QString caption;
  QString prompt;
  QMessageBox::Icon icon = QMessageBox::Information;
  QList<QAbstractButton*>::size_type buttons = 0;
  bool okButton = false;
  bool applicationModal = false;
  bool okButtonIcon = false;
  // The box's frame on the screen.
  QRect frame;
};

// Runs the action; the first message box it raises is read and closed with OK.
SeenBox answerMessageBox(const std::function<void()>& action);

}  // namespace wexmoor::gui
