// The resource paths under which the four diagram pictures are embedded.
#pragma once

namespace wexmoor::diagrams {

extern const char* const steadyState;
extern const char* const kirkham;
extern const char* const transient;
extern const char* const subirrigation;

}  // namespace wexmoor::diagrams
