// The table of named fields.
#include "spacing/fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace wexmoor {
namespace {

TEST(FieldTable, OnlyTheThreeSpacingResultFieldsStartInactive) {
  const std::vector<Field> inactive = {Field::txtSpacing, Field::txtTSpacing, Field::txtSbSpacing};
  for (int i = 0; i < fieldCount; ++i) {
    const auto field = static_cast<Field>(i);
    const bool expectInactive =
        std::find(inactive.begin(), inactive.end(), field) != inactive.end();
    EXPECT_EQ(designLook(field), expectInactive ? Look::Inactive : Look::Active)
        << fieldName(field);
  }
}

}  // namespace
}  // namespace wexmoor
