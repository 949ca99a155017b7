// Starts the program with its main window.
#include <QApplication>

#include "spacing/window/main_window.h"
#include "widgets/message_box.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(wexmoor::programTitle);
  wexmoor::MainWindow window;
  window.show();
  return QApplication::exec();
}
