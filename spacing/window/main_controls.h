// The controls of frmVerlune that its handlers set and test, found once by name.
#pragma once

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace wexmoor {

class TabControl;

struct MainControls {
  // Finds every control under window; a missing one is a fault in its construction.
  static MainControls of(QWidget* window);

  QWidget* window;
  TabControl* tabSpacing;
  QPushButton* cmdShow;
  QComboBox* ComboSize;
  QLabel* lblMidplane;
  QWidget* picSteady;
  QWidget* picKirkham;
  QWidget* picTransient;
  QWidget* picSubIrrigate;
  QRadioButton* optSSpacing;
  QRadioButton* optDC;
  QRadioButton* optHoog;
  QRadioButton* optKirk;
  QRadioButton* optTime;
  QRadioButton* optSpacing;
  QLineEdit* txtdeS;
  QLineEdit* txtdeT;
};

}  // namespace wexmoor
