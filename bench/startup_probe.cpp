// Start-up probe: shows one window and, once it has been painted, prints the
// monotonic clock in nanoseconds and ends. Built twice, for the main window and
// for an empty window of the same size; bench/startup_figures.py runs both.
#include <chrono>
#include <cstdio>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "spacing/window/captions.h"
#ifdef WEXMOOR_PROBE_MAIN_WINDOW
#include "spacing/window/main_window.h"
#include "widgets/message_box.h"
#endif

namespace {

// Stops the probe after the first paint of the window has been delivered.
class FirstPaint : public QObject {
protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QMetaObject::invokeMethod(
          qApp,
          [] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("%lld\n", static_cast<long long>(
                                      std::chrono::duration_cast<std::chrono::nanoseconds>(now)
                                          .count()));
            std::fflush(stdout);
            QApplication::quit();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
#ifdef WEXMOOR_PROBE_MAIN_WINDOW
  QApplication::setApplicationName(wexmoor::programTitle);
  wexmoor::MainWindow window;
#else
  QWidget window;
  window.setWindowTitle(wexmoor::mainWindowTitle);
  window.resize(1059, 481);
#endif
  FirstPaint firstPaint;
  window.installEventFilter(&firstPaint);
  window.show();
  return QApplication::exec();
}
