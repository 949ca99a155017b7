// Runs the GUI tests in one QApplication, on the offscreen platform unless another is chosen.
#include <gtest/gtest.h>

#include <QApplication>

#include "widgets/message_box.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setApplicationName(wexmoor::programTitle);
  return RUN_ALL_TESTS();
}
