// The table of named fields, and the conductivity hand-over that writes through them.
#include "spacing/fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "spacing/conductivity_hand_over.h"
#include "tests/support/recording_fields.h"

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

TEST(ConductivityHandOver, WritesTheThreeConductivityFieldsInOrderAndNothingElse) {
  testing::RecordingFields fields;

  handOverConductivity(fields, " 2.5");

  const std::vector<std::string> expected = {"txtHydCon= 2.5", "txtTHydCon= 2.5",
                                             "txtSHydCon= 2.5"};
  EXPECT_EQ(fields.log(), expected);
  EXPECT_EQ(fields.text(Field::txtHydCon), " 2.5");
  EXPECT_EQ(fields.look(Field::txtHydCon), Look::Active);
}

}  // namespace
}  // namespace wexmoor
