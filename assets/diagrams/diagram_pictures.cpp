// Resource paths of the diagram pictures, matching the file list of the resource library.
#include "assets/diagrams/diagram_pictures.h"

namespace wexmoor::diagrams {

const char* const steadyState = ":/diagrams/steady_state.png";
const char* const kirkham = ":/diagrams/kirkham.png";
const char* const transient = ":/diagrams/transient.png";
const char* const subirrigation = ":/diagrams/subirrigation.png";

}  // namespace wexmoor::diagrams
