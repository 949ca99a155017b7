// A picture box decodes its bitmap when it is first drawn or asked for, warns
// of a missing one then and only once, and shows a replaced one.
#include <gtest/gtest.h>

#include <vector>

#include <QImage>
#include <QString>
#include <QtGlobal>

#include "widgets/picture_box.h"

namespace wexmoor::gui {
namespace {

const QString steadyState = ":/diagrams/steady_state.png";
const QString kirkham = ":/diagrams/kirkham.png";

// Collects the warnings raised while it lives.
class Warnings {
public:
  Warnings() : passOn_(qInstallMessageHandler(collect)) { collected().clear(); }
  ~Warnings() { qInstallMessageHandler(passOn_); }
  Warnings(const Warnings&) = delete;
  Warnings& operator=(const Warnings&) = delete;

  const std::vector<QString>& raised() const { return collected(); }

private:
  static std::vector<QString>& collected() {
    static std::vector<QString> messages;
    return messages;
  }
  static void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) collected().push_back(message);
  }

  QtMessageHandler passOn_;
};

class PictureBoxTest : public ::testing::Test {
protected:
  QImage drawnBitmap(QSize size) {
    QImage shown(box_.size(), QImage::Format_RGB32);
    box_.render(&shown);
    return shown.copy(QRect(box_.clientOrigin(), size)).convertToFormat(QImage::Format_RGB888);
  }

  PictureBox box_{"picTest", {0, 0, 6930, 3270}, nullptr};
};

QImage decoded(const QString& resource) {
  return QImage(resource).convertToFormat(QImage::Format_RGB888);
}

TEST_F(PictureBoxTest, DrawsItsBitmapOnItsFirstPaint) {
  box_.setPicture(steadyState);
  const QImage expected = decoded(steadyState);
  EXPECT_EQ(drawnBitmap(expected.size()), expected);
  EXPECT_EQ(box_.picture(), expected);
}

TEST_F(PictureBoxTest, ShowsAReplacedBitmap) {
  box_.setPicture(steadyState);
  ASSERT_EQ(box_.picture(), decoded(steadyState));
  box_.setPicture(kirkham);
  const QImage expected = decoded(kirkham);
  EXPECT_EQ(box_.picture(), expected);
  EXPECT_EQ(drawnBitmap(expected.size()), expected);
}

TEST_F(PictureBoxTest, WarnsOfAMissingBitmapOnceWhenFirstDrawn) {
  const Warnings warnings;
  box_.setPicture(":/diagrams/missing.png");
  EXPECT_TRUE(warnings.raised().empty());
  const std::vector<QString> once = {"picTest: no picture at :/diagrams/missing.png"};
  drawnBitmap({1, 1});
  EXPECT_EQ(warnings.raised(), once);
  drawnBitmap({1, 1});
  EXPECT_TRUE(box_.picture().isNull());
  EXPECT_EQ(warnings.raised(), once);
}

}  // namespace
}  // namespace wexmoor::gui
