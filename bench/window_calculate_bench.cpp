// Speed of a press of each Calculate button of the shown windows on the design
// texts, from the click to the last field written, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>

#include "conductivity/window/conductivity_window.h"
#include "spacing/window/main_window.h"
#include "widgets/message_box.h"
#include "widgets/tab_control.h"

namespace {

using wexmoor::ConductivityWindow;
using wexmoor::MainWindow;

// The main window as it opens, shown on the tab of the button to be pressed;
// a message raised by a press ends the benchmark with it, as an error.
class OpenWindow {
public:
  OpenWindow(benchmark::State& state, int tab) : state_(state) {
    window_.setMessageHandler([this](const std::string& prompt) { fail(prompt); });
    window_.show();
    if (!QTest::qWaitForWindowExposed(&window_)) fail("the main window was never exposed");
    wexmoor::CaptionRow* captions =
        window_.findChild<wexmoor::TabControl*>("tabSpacing")->captionRow();
    QTest::mouseClick(captions, Qt::LeftButton, {}, captions->tabRect(tab).center());
    settle();
  }

  // The named button of root, found before the clock runs; null, after
  // failing the benchmark, when root has none.
  QAbstractButton* button(const QWidget* root, const char* name) {
    auto* found = root->findChild<QAbstractButton*>(name);
    if (found == nullptr) fail(std::string("no button named ") + name);
    return found;
  }
  QAbstractButton* button(const char* name) { return button(&window_, name); }

  // Fails the benchmark unless the box shows what the presses wrote.
  void expectWritten(const char* box, bool written) {
    if (!written) fail(std::string("the presses left ") + box + " as it was");
  }
  const QLineEdit* box(const char* name) const { return window_.findChild<QLineEdit*>(name); }

  void fail(const std::string& message) {
    if (!state_.error_occurred()) state_.SkipWithError(message.c_str());
  }

  // Lets the window repaint and delete what closed, as between two presses of a user.
  static void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

private:
  benchmark::State& state_;
  MainWindow window_;
};

// A result box opens disabled and is enabled by the first calculation that writes it.
void calculate(benchmark::State& state, int tab, const char* name, const char* result) {
  OpenWindow open(state, tab);
  QAbstractButton* calculateButton = open.button(name);
  for (auto _ : state) {
    state.PauseTiming();
    OpenWindow::settle();
    state.ResumeTiming();
    QTest::mouseClick(calculateButton, Qt::LeftButton);
  }
  open.expectWritten(result, open.box(result) != nullptr && open.box(result)->isEnabled());
}

BENCHMARK_CAPTURE(calculate, steady_state, 0, "cmdCalculate", "txtSpacing")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(calculate, transient, 1, "cmdTCal", "txtTSpacing")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(calculate, subirrigation, 2, "cmdSbCalculate", "txtSbSpacing")
    ->Unit(benchmark::kMicrosecond);

ConductivityWindow* openConductivityWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* window = qobject_cast<ConductivityWindow*>(widget);
    if (window != nullptr && window->isVisible()) return window;
  }
  return nullptr;
}

// Calculate of the conductivity window hands K over to the main window and
// closes; each press opens the window anew through the steady-state button.
void conductivityCalculate(benchmark::State& state) {
  OpenWindow open(state, 0);
  QAbstractButton* conductivityButton = open.button("cndHydCon");
  for (auto _ : state) {
    state.PauseTiming();
    QTest::mouseClick(conductivityButton, Qt::LeftButton);
    ConductivityWindow* conductivity = openConductivityWindow();
    QAbstractButton* calculateButton =
        conductivity == nullptr ? nullptr : open.button(conductivity, "cmdK_Effect");
    if (calculateButton == nullptr) {
      open.fail("the conductivity button opened no window with Calculate");
      break;
    }
    conductivity->setMessageHandler([&open](const std::string& prompt) { open.fail(prompt); });
    OpenWindow::settle();
    state.ResumeTiming();
    QTest::mouseClick(calculateButton, Qt::LeftButton);
  }
  // The design layer hands over 1 in place of the field's design text 3.
  open.expectWritten("txtHydCon",
                     open.box("txtHydCon") != nullptr && open.box("txtHydCon")->text() == " 1");
}

BENCHMARK(conductivityCalculate)->Unit(benchmark::kMicrosecond);

// The offscreen platform warns at every raising of the conductivity window;
// every other message passes on.
QtMessageHandler passOn = nullptr;

void dropRaiseWarning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text != "This plugin does not support raise()" && passOn != nullptr) {
    passOn(type, context, text);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  passOn = qInstallMessageHandler(dropRaiseWarning);
  QApplication application(argc, argv);
  QApplication::setApplicationName(wexmoor::programTitle);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
