// The effective conductivity window frmHydCon: a grid of seven soil layers, a
// choice of seven units and Calculate, which hands K in feet per day over and closes.
#pragma once

#include <array>

#include <QString>
#include <QWidget>

#include "conductivity/effective_conductivity.h"
#include "widgets/message_box.h"

class QLineEdit;
class QRadioButton;

namespace wexmoor {

class ConductivityWindow : public QWidget {
  Q_OBJECT

public:
  // A hidden top-level window with the design contents; closing it deletes it.
  ConductivityWindow();

  // Replaces the modal message box, so that a test can answer it.
  void setMessageHandler(MessageHandler handler);

signals:
  // Calculate has found K, written in the general form; the window closes
  // right after the receivers have taken it.
  void handOver(const QString& conductivity);

private:
  void buildLayerGrid();
  void buildUnitOptions();
  void setKeyboardOrder(QWidget* calculateButton);
  void calculate();
  Profile profile() const;
  ConductivityUnit selectedUnit() const;

  // Rows 0 (the headings) to 7 of each column.
  std::array<QLineEdit*, layerCount + 1> txtPoint_{};
  std::array<QLineEdit*, layerCount + 1> txtX_{};
  std::array<QLineEdit*, layerCount + 1> txtY_{};
  std::array<QRadioButton*, unitCount> optUnits_{};
  MessageHandler showMessage_;
};

}  // namespace wexmoor
