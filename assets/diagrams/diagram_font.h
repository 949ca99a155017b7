// The font family in which draw_diagrams letters the pictures, bold.
#pragma once

namespace wexmoor::diagrams {

// The committed pictures were drawn with it; another family draws other letters.
inline constexpr const char* letterFamily = "DejaVu Sans";

}  // namespace wexmoor::diagrams
