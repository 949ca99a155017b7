// "Show Diagram" / "Hide Diagram": widening the window over the diagrams and narrowing it again.
#pragma once

namespace wexmoor {

struct MainControls;

// Outer widths in twips: the diagrams out of view, and wholly in view.
constexpr int narrowWidth = 6840;
constexpr int wideWidth = 14000;

// Sets the narrow width, then the caption "Show Diagram".
void narrowWindow(const MainControls& controls);

// The click of cmdShow: the width alone decides, the caption is never read.
void toggleDiagram(const MainControls& controls);

}  // namespace wexmoor
