// A drop-down list with an editable text that is narrower than its entries.
#pragma once

#include <QComboBox>

namespace wexmoor {

// Its drop-down is as wide as its widest entry, so every entry reads whole
// there. Closed, it shows a chosen entry from its start, and its tooltip is
// its whole text.
class DropDownList : public QComboBox {
  Q_OBJECT

public:
  explicit DropDownList(QWidget* parent);

  void showPopup() override;

private:
  void showTextFromStart();
};

}  // namespace wexmoor
