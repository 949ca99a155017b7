// A frame that holds one group of option buttons, exactly one of them selected,
// which is the group's one stop for the Tab key.
#pragma once

#include <QButtonGroup>
#include <QFrame>
#include <QString>

#include "widgets/twips.h"

class QRadioButton;

namespace wexmoor {

class OptionFrame : public QFrame {
  Q_OBJECT

public:
  explicit OptionFrame(QWidget* parent);

  QRadioButton* addOption(const QString& name, const QString& caption, const Twips& place,
                          bool selected);

signals:
  // A button of the frame has become selected, by the user or from code; the
  // partner it cleared reports nothing.
  void optionSelected(QRadioButton* option);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void keepTabStopOnSelection();

  QButtonGroup group_;
};

}  // namespace wexmoor
