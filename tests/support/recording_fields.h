// A stand-in for the main window that keeps every field and records every
// write, look change, list choice and message in order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "spacing/fields.h"

namespace wexmoor::testing {

// A text typed into a field while a case is arranged.
struct Typed {
  Field field;
  std::string text;
};

class RecordingFields : public Fields {
public:
  // Starts with the design texts, looks and selections, and no list entry chosen.
  RecordingFields();

  std::string text(Field field) const override;
  void setText(Field field, const std::string& text) override;
  void setLook(Field field, Look look) override;
  bool isSelected(Option option) const override;
  int chosenDiameter() const override;
  void chooseDiameter(int index) override;
  void showMessage(const std::string& prompt) override;

  // Arranging a case: these are not recorded.
  void type(Field field, const std::string& text);
  void type(const std::vector<Typed>& typed);
  void select(Option option, Option partner);
  void pickDiameter(int index);

  Look look(Field field) const;
  // Entries such as "txtSdd= 4", "txtSpacing look active", "ComboSize 0",
  // "message The calculation stopped: ...".
  const std::vector<std::string>& log() const { return log_; }
  void clearLog() { log_.clear(); }
  const std::vector<std::string>& messages() const { return messages_; }

private:
  std::map<Field, std::string> texts_;
  std::map<Field, Look> looks_;
  std::map<Option, bool> selected_;
  int chosenDiameter_ = -1;
  std::vector<std::string> log_;
  std::vector<std::string> messages_;
};

}  // namespace wexmoor::testing
