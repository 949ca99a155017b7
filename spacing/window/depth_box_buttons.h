// The captionless buttons Command2 and Command1, which show and hide the
// hidden equivalent-depth boxes of the first two tabs.
#pragma once

namespace wexmoor {

struct MainControls;

// Command2 shows txtdeT, then txtdeS; Command1 hides them in the same order.
// txtdeSb is left to itself, and no text changes.
void connectDepthBoxButtons(const MainControls& controls);

}  // namespace wexmoor
