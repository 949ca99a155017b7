// Redraws the four diagram pictures with draw_diagrams and compares them,
// pixel for pixel, with the committed PNG files (tolerance zero).
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "assets/diagrams/diagram_font.h"

namespace wexmoor {
namespace {

struct Picture {
  const char* file;
};

void PrintTo(const Picture& c, std::ostream* os) { *os << c.file; }

// The generator letters the pictures in this family, bold; without it the
// system draws other letters, and the comparison would say nothing.
bool letterFontInstalled() {
  return QFontDatabase::hasFamily(diagrams::letterFamily) &&
         QFontDatabase::styles(diagrams::letterFamily).contains("Bold");
}

class DiagramRedrawTest : public ::testing::TestWithParam<Picture> {
protected:
  // Draws the four pictures once for the tests of this program run.
  static void SetUpTestSuite() {
    if (!letterFontInstalled()) return;
    drawn_ = std::make_unique<QTemporaryDir>();
    QProcess generator;
    generator.start(WEXMOOR_DRAW_DIAGRAMS, {drawn_->path()});
    const bool finished = generator.waitForFinished(30000);
    drawOutput_ = generator.readAllStandardError().toStdString();
    if (!finished || generator.exitStatus() != QProcess::NormalExit || generator.exitCode() != 0) {
      drawn_.reset();
    }
  }
  static void TearDownTestSuite() { drawn_.reset(); }

  static std::unique_ptr<QTemporaryDir> drawn_;
  static std::string drawOutput_;
};

std::unique_ptr<QTemporaryDir> DiagramRedrawTest::drawn_;
std::string DiagramRedrawTest::drawOutput_;

TEST_P(DiagramRedrawTest, DrawsTheCommittedPicture) {
  if (!letterFontInstalled()) {
    GTEST_SKIP() << "the font \"" << diagrams::letterFamily
                 << "\" (bold) that draw_diagrams letters in is not installed; "
                    "the pictures cannot be redrawn as committed here";
  }
  ASSERT_NE(drawn_, nullptr) << "draw_diagrams failed: " << drawOutput_;

  const QString file = GetParam().file;
  const QImage committed(QString(WEXMOOR_DIAGRAMS_DIR) + "/" + file);
  const QImage redrawn(drawn_->filePath(file));
  ASSERT_FALSE(committed.isNull()) << "cannot read the committed " << file.toStdString();
  ASSERT_FALSE(redrawn.isNull()) << "cannot read the redrawn " << file.toStdString();
  ASSERT_EQ(redrawn.size(), committed.size());
  ASSERT_EQ(redrawn.format(), committed.format());

  int differing = 0;
  QPoint first;
  for (int y = 0; y < committed.height(); ++y) {
    for (int x = 0; x < committed.width(); ++x) {
      if (redrawn.pixel(x, y) == committed.pixel(x, y)) continue;
      if (differing++ == 0) first = QPoint(x, y);
    }
  }
  EXPECT_EQ(differing, 0) << "pixels differ, the first at " << first.x() << ", " << first.y()
                          << ": redraw the pictures with draw_diagrams and commit them";
}

INSTANTIATE_TEST_SUITE_P(Pictures, DiagramRedrawTest,
                         ::testing::Values(Picture{"steady_state.png"}, Picture{"kirkham.png"},
                                           Picture{"transient.png"}, Picture{"subirrigation.png"}),
                         [](const auto& row) {
                           const std::string file = row.param.file;
                           return file.substr(0, file.find('.'));
                         });

}  // namespace
}  // namespace wexmoor

// The font database needs an application; the generator draws on the same platform.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
