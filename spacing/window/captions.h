// Captions of frmVerlune that more than one place sets.
#pragma once

namespace wexmoor {

// The window's caption carries a trailing blank by design.
inline constexpr char mainWindowTitle[] = "Wexmoor ";

// lblMidplane, as designed and under the Hooghoudt equation; under the Kirkham equation.
inline constexpr char midDepthCaption[] = "Depth to mid-drain  water table (ft)";
inline constexpr char pondedDepthCaption[] = "Ponded depth above ground surface (in)";

// cmdShow, in the narrow window and in the wide one.
inline constexpr char showDiagramCaption[] = "Show Diagram";
inline constexpr char hideDiagramCaption[] = "Hide Diagram";

}  // namespace wexmoor
