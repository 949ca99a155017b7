// The main window frmVerlune: the three tabs, the diagrams, the three
// calculations run on what is typed, and the handlers around them.
#pragma once

#include <memory>

#include <QWidget>

#include "spacing/calculation.h"
#include "spacing/window/main_controls.h"
#include "spacing/window/program_end.h"
#include "spacing/working_values.h"
#include "widgets/message_box.h"

namespace wexmoor {

class WindowFields;

class MainWindow : public QWidget {
  Q_OBJECT

public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // Replaces the modal message box, so that a test can answer it.
  void setMessageHandler(MessageHandler handler);
  // Replaces the program's end behind Quit, so that a test process goes on.
  void setProgramEnd(ProgramEnd end);

protected:
  bool event(QEvent* event) override;

private:
  void buildBottomRow();
  void buildDiameterList();
  void connectCalculation(const char* button, Calculation calculation);
  void connectHandlers();
  void keepOuterWidth();

  WorkingValues values_;
  std::unique_ptr<WindowFields> fields_;
  MainControls controls_{};
  ProgramEnd end_ = endProgram;
  // The frame allowance that the outer width was last taken with.
  int frame_;
};

}  // namespace wexmoor
