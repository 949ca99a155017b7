// Reads and closes the first modal message box an action raises.
#include "tests/gui/message_box_answer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace wexmoor::gui {

SeenBox answerMessageBox(const std::function<void()>& action) {
  SeenBox seen;
  QTimer answer;
  answer.setInterval(0);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    answer.stop();
    seen = {true,
            box->windowTitle(),
            box->text(),
            box->icon(),
            box->buttons().size(),
            box->button(QMessageBox::Ok) != nullptr,
            box->windowModality() == Qt::ApplicationModal,
            !box->button(QMessageBox::Ok)->icon().isNull(),
            box->frameGeometry()};
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  answer.start();
  action();
  return seen;
}

}  // namespace wexmoor::gui
