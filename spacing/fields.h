// The named fields through which the calculations read and write the main
// window: text boxes, option buttons, the drain-diameter list and the
// message box. The window implements it over its controls; tests record it.
#pragma once

#include <string>
#include <string_view>

namespace wexmoor {

// Every text box that a calculation reads or writes, with its design text and
// its design look. The three spacing result fields start Inactive; every other
// box starts enabled, the value boxes on the background of their diagram.
#define WEXMOOR_FIELDS(X)             \
  /* Steady State tab */              \
  X(txtDrainDepth, "4", Active)       \
  X(txtImpDepth, "6", Active)         \
  X(txtMidDepth, "0", Active)         \
  X(txtHydCon, "3", Active)           \
  X(txtDCoeff, "0.375", Active)       \
  X(txtSpacing, "80", Inactive)       \
  /* Transient tab */                 \
  X(txtTDrainDepth, "4", Active)      \
  X(txtTImpDepth, "6", Active)        \
  X(txtTIMidDepth, "0", Active)       \
  X(txtTFMidDepth, "1", Active)       \
  X(txtTHydCon, "3", Active)          \
  X(txtTDrainPor, "0.03", Active)     \
  X(txtTime, "1", Active)             \
  X(txtTSpacing, "80", Inactive)      \
  /* Sub Irrigation tab */            \
  X(txtSDrainDepth, "4", Active)      \
  X(txtSImpDepth, "6", Active)        \
  X(txtMidDrain, "1", Active)         \
  X(txtOverDrain, "2", Active)        \
  X(txtSHydCon, "3", Active)          \
  X(txtICoeff, "0.25", Active)        \
  X(txtSbSpacing, "80", Inactive)     \
  /* hidden equivalent-depth boxes */ \
  X(txtdeS, "", Active)               \
  X(txtdeT, "", Active)               \
  X(txtdeSb, "", Active)              \
  /* value boxes of picSteady */      \
  X(txtSdd, "dd", Active)             \
  X(txtSd, "d", Active)               \
  X(txtSM, "m", Active)               \
  X(txtSK, "", Active)                \
  X(txtS2r, "2r", Active)             \
  X(txtSde, "de", Active)             \
  X(txtSS, "S", Active)               \
  /* value boxes of picKirkham */     \
  X(txtKt, "t", Active)               \
  X(txtKb, "b", Active)               \
  X(txtKd, "d", Active)               \
  X(txtKK, "K", Active)               \
  X(txtK2r, "2r", Active)             \
  X(txtKS, "S", Active)               \
  /* value boxes of picTransient */   \
  X(txtTdd, "dd", Active)             \
  X(txtTd, "d", Active)               \
  X(txtTm0, "mo", Active)             \
  X(txtTm1, "m1", Active)             \
  X(txtTk, "K", Active)               \
  X(txtTf, "f", Active)               \
  X(txtT2r, "2r", Active)             \
  X(txtTde, "de", Active)             \
  X(txtTs, "S", Active)               \
  /* value boxes of picSubIrrigate */ \
  X(txtSbdd, "dd", Active)            \
  X(txtSbY0, "", Active)              \
  X(txtSbM, "", Active)               \
  X(txtSb2r, "2r", Active)            \
  X(txtSbde, "de", Active)            \
  X(txtSbS, "S", Active)              \
  X(txtSbd, "d", Active)              \
  X(txtSbK, "", Active)

enum class Field {
#define WEXMOOR_FIELD_ENUM(name, text, look) name,
  WEXMOOR_FIELDS(WEXMOOR_FIELD_ENUM)
#undef WEXMOOR_FIELD_ENUM
};

// The option buttons that the calculations test, with their design selection.
#define WEXMOOR_OPTIONS(X) \
  X(optSSpacing, true)     \
  X(optDC, false)          \
  X(optHoog, true)         \
  X(optKirk, false)        \
  X(optTime, false)        \
  X(optSpacing, true)      \
  X(optElliptic, true)     \
  X(optParabolic, false)

enum class Option {
#define WEXMOOR_OPTION_ENUM(name, selected) name,
  WEXMOOR_OPTIONS(WEXMOOR_OPTION_ENUM)
#undef WEXMOOR_OPTION_ENUM
};

#define WEXMOOR_COUNT(...) +1
constexpr int fieldCount = 0 WEXMOOR_FIELDS(WEXMOOR_COUNT);
constexpr int optionCount = 0 WEXMOOR_OPTIONS(WEXMOOR_COUNT);
#undef WEXMOOR_COUNT

// Active: window background, enabled. Inactive: button face, disabled.
enum class Look { Active, Inactive };

// The control's name, as its objectName in the window.
std::string_view fieldName(Field field);
std::string_view optionName(Option option);

// What the window shows before any handler runs.
std::string_view designText(Field field);
Look designLook(Field field);
bool designSelected(Option option);

class Fields {
public:
  virtual ~Fields() = default;

  virtual std::string text(Field field) const = 0;
  virtual void setText(Field field, const std::string& text) = 0;
  // Active: background first, then enabled; inactive: background, then disabled.
  virtual void setLook(Field field, Look look) = 0;

  virtual bool isSelected(Option option) const = 0;

  // Index of the chosen entry of ComboSize, -1 while none is chosen.
  virtual int chosenDiameter() const = 0;
  virtual void chooseDiameter(int index) = 0;

  // A modal message box with an OK button alone, no icon and the program's
  // title "Verlune1" as its caption; returns when the user has closed it.
  virtual void showMessage(const std::string& prompt) = 0;
};

// Writes a result: the active look first, then the text.
void writeResult(Fields& fields, Field field, const std::string& text);

}  // namespace wexmoor
