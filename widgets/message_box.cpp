// The modal message box: OK alone, no icon, the application name as caption.
#include "widgets/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace wexmoor {

void showProgramMessage(QWidget* parent, const std::string& prompt) {
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                  QString::fromStdString(prompt), QMessageBox::Ok, parent);
  box.setObjectName("messageBox");
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace wexmoor
