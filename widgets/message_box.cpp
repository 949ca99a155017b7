// The modal message box: OK alone, no icon on the box or its button, the
// application name as caption, centred over the window that raised it.
#include "widgets/message_box.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace wexmoor {

void showProgramMessage(QWidget* parent, const std::string& prompt) {
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                  QString::fromStdString(prompt), QMessageBox::Ok, parent);
  box.setObjectName("messageBox");
  box.setTextFormat(Qt::PlainText);
  // Styles of some desktops put an icon on the standard buttons; OK shows its caption alone.
  box.button(QMessageBox::Ok)->setIcon(QIcon());
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace wexmoor
