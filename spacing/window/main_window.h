// The main window frmVerlune: the three tabs, the diagrams, and the three
// calculations run on what is typed.
#pragma once

#include <memory>

#include <QWidget>

#include "spacing/calculation.h"
#include "spacing/window/message_box.h"
#include "spacing/working_values.h"

namespace wexmoor {

class WindowFields;

class MainWindow : public QWidget {
  Q_OBJECT

public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // Replaces the modal message box, so that a test can answer it.
  void setMessageHandler(MessageHandler handler);

private:
  void buildBottomRow();
  void buildDiameterList();
  void connectCalculation(const char* button, Calculation calculation);

  WorkingValues values_;
  std::unique_ptr<WindowFields> fields_;
};

}  // namespace wexmoor
