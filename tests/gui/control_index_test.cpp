// The index of a window's controls finds each by its name and kind, and
// refuses a name that is missing, of another kind or shared.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "spacing/window/controls.h"

namespace wexmoor::gui {
namespace {

// A window with a page holding a box, two buttons that share a name and an
// unnamed one.
class ControlIndexTest : public ::testing::Test {
protected:
  ControlIndexTest() {
    page_->setObjectName("page");
    box_->setObjectName("txtBox");
    new QPushButton(&window_);
    for (QWidget* shared : {new QPushButton(&window_), new QPushButton(page_)}) {
      shared->setObjectName("cmdShared");
    }
  }

  QWidget window_;
  QWidget* page_ = new QWidget(&window_);
  QLineEdit* box_ = new QLineEdit(page_);
};

TEST_F(ControlIndexTest, FindsAControlBelowThePagesByNameAndKind) {
  const ControlIndex index(&window_);
  EXPECT_EQ(index.control<QLineEdit>("txtBox"), box_);
  EXPECT_EQ(index.control<QWidget>("txtBox"), box_);
  EXPECT_EQ(index.control<QWidget>("page"), page_);
}

struct Refused {
  const char* name;
  const char* control;
};

void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

class RefusedTest : public ControlIndexTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedTest, IsAFaultOfTheWindowsConstruction) {
  const ControlIndex index(&window_);
  const std::string control = GetParam().control;
  try {
    index.control<QPushButton>(QString::fromStdString(control));
    FAIL() << "found " << control;
  } catch (const std::logic_error& fault) {
    EXPECT_EQ(fault.what(), "the window has no single control named " + control);
  }
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedTest,
                         ::testing::Values(Refused{"Missing", "cmdMissing"},
                                           Refused{"OfAnotherKind", "txtBox"},
                                           Refused{"SharedByTwo", "cmdShared"},
                                           Refused{"Unnamed", ""}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace wexmoor::gui
