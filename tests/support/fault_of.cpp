// Catches the fault an action raises, so that a test can compare it.
#include "tests/support/fault_of.h"

namespace wexmoor::testing {

std::optional<Fault> faultOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const CalculationFault& fault) {
    return fault.fault();
  }
  return std::nullopt;
}

}  // namespace wexmoor::testing
