// The three "Hydraulic Conductivity (ft/day)" buttons and the conductivity window they open.
#include "spacing/window/conductivity_buttons.h"

#include <QObject>
#include <QPointer>
#include <QPushButton>

#include "conductivity/window/conductivity_window.h"
#include "spacing/conductivity_hand_over.h"
#include "spacing/window/controls.h"

namespace wexmoor {

namespace {

// Keeps the main window's one conductivity window and fills the three
// conductivity fields from its Calculate, through the main window's fields.
class ConductivityButtons : public QObject {
public:
  ConductivityButtons(QWidget* mainWindow, Fields& fields) : QObject(mainWindow), fields_(fields) {
    for (const char* name : {"cndHydCon", "cmdHydCon", "cmdHydConn"}) {
      connect(control<QPushButton>(mainWindow, name), &QPushButton::clicked, this,
              &ConductivityButtons::showWindow);
    }
  }

  // The conductivity window is a top-level window of its own, so that closing
  // the main window leaves it open; it ends with the main window's life.
  ~ConductivityButtons() override { delete window_; }

private:
  void showWindow() {
    // A closed window is hidden at once and deleted later; it counts as gone.
    if (window_ == nullptr || !window_->isVisible()) {
      window_ = new ConductivityWindow;
      connect(window_, &ConductivityWindow::handOver, this, [this](const QString& conductivity) {
        handOverConductivity(fields_, conductivity.toStdString());
      });
    }
    if (window_->isMinimized()) {
      window_->showNormal();
    } else {
      window_->show();
    }
    window_->raise();
    window_->activateWindow();
  }

  Fields& fields_;
  QPointer<ConductivityWindow> window_;
};

}  // namespace

void connectConductivityButtons(QWidget* mainWindow, Fields& fields) {
  new ConductivityButtons(mainWindow, fields);
}

}  // namespace wexmoor
