// The diagram update, run by a click or double-click of tabSpacing: the
// current tab's diagram becomes the one picture set visible.
#pragma once

namespace wexmoor {

class Fields;
struct MainControls;

// On the first tab the picture follows the selected equation. The width of
// the window stays, so a narrow window keeps the diagrams out of view.
void updateDiagram(const MainControls& controls, const Fields& fields);

}  // namespace wexmoor
