// Which family a control's font resolves to on this machine, against the
// designed family and its metric-compatible substitute.
#pragma once

#include <string>

class QWidget;

namespace wexmoor::gui {

// Empty when "Liberation Sans" and "Liberation Sans Narrow" are installed (or
// the designed families themselves); otherwise what is missing, for a skip.
std::string missingFontFamilies();

// Empty when the control's font resolves to the family it asks for first or
// to that family's substitute; otherwise the control, the family it asks for
// and the one it got;
// name says which control it is.
std::string fontMismatch(const QWidget* control, const std::string& name);

}  // namespace wexmoor::gui
