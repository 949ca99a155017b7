// A label whose caption wraps onto further lines at its blanks only, as the
// designed window wraps it, so that "(in/day)" never breaks after its slash.
#pragma once

#include <QLabel>
#include <QStringList>

namespace wexmoor {

class BlankWrapLabel : public QLabel {
  Q_OBJECT

public:
  BlankWrapLabel(const QString& caption, QWidget* parent);

  // The caption's lines within this many pixels; a word wider than that
  // stands alone on its line.
  QStringList lines(int width) const;

  int heightForWidth(int width) const override;

protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace wexmoor
