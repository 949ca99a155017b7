// The program's end: windows hidden, event loop left.
#include "spacing/window/program_end.h"

#include <QApplication>
#include <QWidget>

namespace wexmoor {

void endProgram() {
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  QCoreApplication::exit(0);
}

}  // namespace wexmoor
