// The diameter table behind the drain-diameter list.
#include "spacing/effective_radius.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/expected_writes.h"
#include "tests/support/recording_fields.h"

namespace wexmoor {
namespace {

// Runs the radius lookup once for each listed index and checks the whole effect of the call. The
// fake fields hold the picked index and log what is written to them. The returned radius is
// compared first, then the log, so both the texts and their order must match.
struct RadiusCase {
  int chosen;
  double radius;
  std::string text;
  int chosenAfter;
};

void PrintTo(const RadiusCase& c, std::ostream* os) { *os << "index " << c.chosen; }

class EffectiveRadiusTest : public ::testing::TestWithParam<RadiusCase> {};

TEST_P(EffectiveRadiusTest, WritesTheFourBoxesThenChoosesTheEntry) {
  const RadiusCase& c = GetParam();
  testing::RecordingFields fields;
  fields.pickDiameter(c.chosen);

  EXPECT_EQ(EffectiveRadius(fields), c.radius);

  EXPECT_EQ(fields.log(), testing::radiusWrites(c.text, c.chosenAfter));
}

// Index -1, nothing chosen, acts as entry 0 and leaves entry 0 chosen. Indexes 6 to 8 share one
// radius, and -2 gets that same radius but is written back unchanged.
INSTANTIATE_TEST_SUITE_P(ListIndexes, EffectiveRadiusTest,
                         ::testing::Values(RadiusCase{-1, 0.008, "<4", 0},
                                           RadiusCase{0, 0.008, "<4", 0},
                                           RadiusCase{1, 0.0167, " 4", 1},
                                           RadiusCase{2, 0.034, " 5", 2},
                                           RadiusCase{3, 0.048, " 6", 3},
                                           RadiusCase{4, 0.08, " 8", 4},
                                           RadiusCase{5, 0.111, " 10", 5},
                                           RadiusCase{6, 0.142, ">=12", 6},
                                           RadiusCase{7, 0.142, ">=12", 7},
                                           RadiusCase{8, 0.142, ">=12", 8},
                                           RadiusCase{-2, 0.142, ">=12", -2}));

}  // namespace
}  // namespace wexmoor
