// Starts the program with its main window.
#include <QApplication>

#include "spacing/window/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Verlune1");
  wexmoor::MainWindow window;
  window.show();
  return QApplication::exec();
}
