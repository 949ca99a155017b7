// The program's modal message box.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace wexmoor {

// The program's title; main sets it as the application name, and every
// message box shows the application name as its caption.
inline constexpr char programTitle[] = "Verlune1";

// Shows a prompt and returns once the user has closed it.
using MessageHandler = std::function<void(const std::string& prompt)>;

// Modal over the parent, with an OK button alone and no icon.
void showProgramMessage(QWidget* parent, const std::string& prompt);

}  // namespace wexmoor
