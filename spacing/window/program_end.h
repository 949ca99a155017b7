// Ending the program from the Quit button.
#pragma once

#include <functional>

namespace wexmoor {

using ProgramEnd = std::function<void()>;

// Ends the program at once: every window, the conductivity window too, goes
// out of view without a close event, so that no window can ask or refuse,
// and the event loop returns 0.
void endProgram();

}  // namespace wexmoor
