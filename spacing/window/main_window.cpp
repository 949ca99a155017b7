// Assembles frmVerlune, binds its buttons, options and tabs to their handlers,
// and runs the load handler before the window is first shown.
#include "spacing/window/main_window.h"

#include <utility>

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include "spacing/effective_radius.h"
#include "spacing/steady_state.h"
#include "spacing/subirrigation.h"
#include "spacing/transient.h"
#include "spacing/window/captions.h"
#include "spacing/window/conductivity_buttons.h"
#include "spacing/window/controls.h"
#include "spacing/window/depth_box_buttons.h"
#include "spacing/window/diagram_toggle.h"
#include "spacing/window/diagram_update.h"
#include "spacing/window/diagrams.h"
#include "spacing/window/keyboard_order.h"
#include "spacing/window/option_handlers.h"
#include "spacing/window/outer_width.h"
#include "spacing/window/pages.h"
#include "spacing/window/reset.h"
#include "spacing/window/start_up.h"
#include "spacing/window/window_fields.h"
#include "widgets/desktop_keys.h"
#include "widgets/drop_down_list.h"
#include "widgets/fonts.h"
#include "widgets/form_builder.h"
#include "widgets/system_colours.h"
#include "widgets/tab_control.h"

namespace wexmoor {

namespace {

// The layout's client size in twips, converted to pixels in the constructor.
constexpr int clientWidth = 15885;
constexpr int clientHeight = 7215;
constexpr int captionRowHeight = 520;
// Where the first hidden equivalent-depth box begins; the captions keep left of it.
constexpr int captionRowFree = 3360;

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent), frame_(frameAllowance(this)) {
  setObjectName("frmVerlune");
  setWindowTitle(mainWindowTitle);
  setFont(windowFont());
  fillBackground(this, windowBackground());
  resize(pixels(clientWidth), pixels(clientHeight));

  auto* tabs = new TabControl({"Steady State", "Transient", "Sub Irrigation"},
                              pixels(captionRowHeight), pixels(captionRowFree), this);
  tabs->setObjectName("tabSpacing");
  placeAt(tabs, {240, 360, 6255, 6015});
  buildSteadyStatePage(tabs->page(0));
  buildTransientPage(tabs->page(1));
  buildSubIrrigationPage(tabs->page(2));

  buildDiameterList();
  buildBottomRow();
  buildDiagrams(this);

  // The two binders of many controls share one walk of the finished window.
  const ControlIndex named(this);
  fields_ = std::make_unique<WindowFields>(
      named, [this](const std::string& prompt) { showProgramMessage(this, prompt); });
  connectCalculation("cmdCalculate", calculateSteadyState);
  connectCalculation("cmdTCal", calculateTransient);
  connectCalculation("cmdSbCalculate", calculateSubirrigation);
  connectConductivityButtons(this, *fields_);
  controls_ = MainControls::of(this);
  connectHandlers();

  setKeyboardOrder(named);
  useDesktopKeys(this);
  control<QPushButton>(this, "cmdQuit")->setFocus();

  startUp(controls_);
}

// Defined here, where WindowFields is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
MainWindow::~MainWindow() = default;

void MainWindow::setMessageHandler(MessageHandler handler) {
  fields_->setMessageHandler(std::move(handler));
}

// The Quit handler reads end_ at the click, so a replacement works although the button is already
// connected.
void MainWindow::setProgramEnd(ProgramEnd end) { end_ = std::move(end); }

bool MainWindow::event(QEvent* event) {
  // The base class handles the event first, so the check below sees the state the window has after
  // it.
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
      keepOuterWidth();
      break;
    default:
      break;
  }
  return handled;
}

// A platform adds its frame once the window is on screen, or changes it with
// its theme; the client area gives way, so that the outer width stays the one
// the handlers or the user set.
void MainWindow::keepOuterWidth() {
  // In these states the platform decides the size. frame_ keeps its old value, so a changed frame
  // is taken up at a later event in the normal state.
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
  const int frame = frameAllowance(this);
  if (frame == frame_) return;
  // Uses the old allowance to recover the outer width. With a client width of 800 pixels and a
  // frame going from 0 to 16, outer is 800 and the client shrinks to 784.
  const int outer = width() + frame_;
  // Stored before the resize, which can bring a Resize event straight back here; with the old
  // value still in place the width would be reduced again.
  frame_ = frame;
  resize(outer - frame, height());
}

void MainWindow::buildDiameterList() {
  auto* list = new DropDownList(this);
  list->setObjectName("ComboSize");
  for (const DrainDiameter& entry : drainDiameters) list->addItem(entry.caption);
  list->setCurrentIndex(-1);
  list->setEditText("Drain Diameter");
  list->lineEdit()->setCursorPosition(0);
  placeAt(list, {4920, 360, 1575, 315});
}

void MainWindow::buildBottomRow() {
  addButton(this, "cmdShow", showDiagramCaption, {240, 6360, 1755, 735});
  addButton(this, "Command2", "", {2115, 6360, 255, 735});
  addButton(this, "cmdTReset", "Reset", {2490, 6360, 1755, 735});
  addButton(this, "Command1", "", {4365, 6360, 255, 735});
  addButton(this, "cmdQuit", "Quit", {4740, 6360, 1755, 735});
}

void MainWindow::connectHandlers() {
  // With this window as the context object, Qt drops the connections when the window is destroyed,
  // so no handler runs on a dead window.
  const auto onClick = [this](const char* button, auto handler) {
    connect(control<QPushButton>(this, button), &QPushButton::clicked, this, handler);
  };
  onClick("cmdShow", [this] { toggleDiagram(controls_); });
  onClick("cmdTReset", [this] { reset(controls_, *fields_); });
  onClick("cmdQuit", [this] { end_(); });
  connectOptionHandlers(controls_, *fields_);
  connectDepthBoxButtons(controls_);
  const auto update = [this] { updateDiagram(controls_, *fields_); };
  connect(controls_.tabSpacing, &TabControl::clicked, this, update);
  connect(controls_.tabSpacing, &TabControl::doubleClicked, this, update);
}

// All three calculations get the same values_, so what one leaves there is still present when the
// next one starts. The fields are reached through fields_ at the click, not when connecting.
void MainWindow::connectCalculation(const char* button, Calculation calculation) {
  connect(control<QPushButton>(this, button), &QPushButton::clicked, this,
          [this, calculation] { runCalculation(calculation, *fields_, values_); });
}

}  // namespace wexmoor
