// Runs an action and tells which fault, if any, stopped it.
#pragma once

#include <functional>
#include <optional>

#include "common/fault.h"

namespace wexmoor::testing {

// The fault that the action raised, or none when it ran to its end.
std::optional<Fault> faultOf(const std::function<void()>& action);

}  // namespace wexmoor::testing
