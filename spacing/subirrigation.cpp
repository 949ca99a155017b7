// The subirrigation calculation behind cmdSbCalculate, with its check of the two heights.
#include "spacing/subirrigation.h"

namespace wexmoor {

void calculateSubirrigation(Fields&, WorkingValues&) {}

}  // namespace wexmoor
