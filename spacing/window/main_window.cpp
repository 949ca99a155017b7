// The main window frmVerlune.
#include "spacing/window/main_window.h"

namespace wexmoor {

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  setObjectName("frmVerlune");
  setWindowTitle("Wexmoor ");
}

}  // namespace wexmoor
