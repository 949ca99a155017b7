// Reset: the narrow window, no drain diameter chosen, the Hooghoudt equation,
// and the default inputs of the transient tab when it is current, else of the
// steady-state tab.
#pragma once

namespace wexmoor {

class Fields;
struct MainControls;

// The option handlers run where a selection changes, before Reset goes on.
void reset(const MainControls& controls, Fields& fields);

}  // namespace wexmoor
