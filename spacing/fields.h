// The named fields through which the calculations read and write the main
// window: text boxes, option buttons, the drain-diameter list and the
// message box. The window implements it over its controls; tests record it.
#pragma once

#include <string>
#include <string_view>

namespace wexmoor {

// Every text box that a calculation reads or writes, with its design text.
#define WEXMOOR_FIELDS(X)            \
  /* Steady State tab */             \
  X(txtDrainDepth, "4")              \
  X(txtImpDepth, "6")                \
  X(txtMidDepth, "0")                \
  X(txtHydCon, "3")                  \
  X(txtDCoeff, "0.375")              \
  X(txtSpacing, "80")                \
  /* Transient tab */                \
  X(txtTDrainDepth, "4")             \
  X(txtTImpDepth, "6")               \
  X(txtTIMidDepth, "0")              \
  X(txtTFMidDepth, "1")              \
  X(txtTHydCon, "3")                 \
  X(txtTDrainPor, "0.03")            \
  X(txtTime, "1")                    \
  X(txtTSpacing, "80")               \
  /* Sub Irrigation tab */           \
  X(txtSDrainDepth, "4")             \
  X(txtSImpDepth, "6")               \
  X(txtMidDrain, "1")                \
  X(txtOverDrain, "2")               \
  X(txtSHydCon, "3")                 \
  X(txtICoeff, "0.25")               \
  X(txtSbSpacing, "80")              \
  /* hidden equivalent-depth boxes */ \
  X(txtdeS, "")                      \
  X(txtdeT, "")                      \
  X(txtdeSb, "")                     \
  /* value boxes of picSteady */     \
  X(txtSdd, "dd")                    \
  X(txtSd, "d")                      \
  X(txtSM, "m")                      \
  X(txtSK, "")                       \
  X(txtS2r, "2r")                    \
  X(txtSde, "de")                    \
  X(txtSS, "S")                      \
  /* value boxes of picKirkham */    \
  X(txtKt, "t")                      \
  X(txtKb, "b")                      \
  X(txtKd, "d")                      \
  X(txtKK, "K")                      \
  X(txtK2r, "2r")                    \
  X(txtKS, "S")                      \
  /* value boxes of picTransient */  \
  X(txtTdd, "dd")                    \
  X(txtTd, "d")                      \
  X(txtTm0, "mo")                    \
  X(txtTm1, "m1")                    \
  X(txtTk, "K")                      \
  X(txtTf, "f")                      \
  X(txtT2r, "2r")                    \
  X(txtTde, "de")                    \
  X(txtTs, "S")                      \
  /* value boxes of picSubIrrigate */ \
  X(txtSbdd, "dd")                   \
  X(txtSbY0, "")                     \
  X(txtSbM, "")                      \
  X(txtSb2r, "2r")                   \
  X(txtSbde, "de")                   \
  X(txtSbS, "S")                     \
  X(txtSbd, "d")                     \
  X(txtSbK, "")

enum class Field {
#define WEXMOOR_FIELD_ENUM(name, text) name,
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

#define WEXMOOR_COUNT(name, value) +1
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
