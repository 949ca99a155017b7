// The transient calculation behind cmdTCal: the spacing for a drawdown time, or the time for a spacing.
#include "spacing/transient.h"

namespace wexmoor {

void calculateTransient(Fields&, WorkingValues&) {}

}  // namespace wexmoor
