// The main window frmVerlune.
#pragma once

#include <QWidget>

namespace wexmoor {

class MainWindow : public QWidget {
  Q_OBJECT

public:
  explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace wexmoor
