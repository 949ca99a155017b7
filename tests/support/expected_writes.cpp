// The shared pieces of expected write logs.
#include "tests/support/expected_writes.h"

namespace wexmoor::testing {

Log concat(Log head, const Log& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

Log radiusWrites(const std::string& text, int index) {
  return {"txtS2r=" + text, "txtSb2r=" + text, "txtK2r=" + text, "txtT2r=" + text,
          "ComboSize " + std::to_string(index)};
}

}  // namespace wexmoor::testing
