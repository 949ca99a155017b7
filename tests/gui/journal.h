// Records, in order, what the window's handlers change: texts, looks and
// visibility of text boxes, picture settings, options cleared, the text of
// ComboSize and the window's width. Only changes are recorded.
#pragma once

#include <string>
#include <vector>

#include <QObject>
#include <QSet>

class QWidget;

namespace wexmoor::gui {

class Journal : public QObject {
public:
  explicit Journal(QWidget* window);

  // The entries since the last take, like "txtSpacing colour",
  // "txtSpacing disabled", "txtDrainDepth 4", "picKirkham shown",
  // "optKirk cleared", "ComboSize Select Drain Diameter", "width 6840".
  std::vector<std::string> take();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void add(const QString& name, const QString& what);

  QWidget* window_;
  QSet<QObject*> shownOrHidden_;
  std::vector<std::string> entries_;
};

}  // namespace wexmoor::gui
