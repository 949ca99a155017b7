// Breaks the caption at blanks by the font's widths and draws it line by line.
#include "widgets/blank_wrap_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace wexmoor {

BlankWrapLabel::BlankWrapLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
  setWordWrap(true);
}

QStringList BlankWrapLabel::lines(int width) const {
  const QFontMetrics metrics = fontMetrics();
  QStringList lines;
  QString line;
  // Empty parts keep a run of blanks within a line.
  for (const QString& word : text().split(' ')) {
    const QString longer = line.isEmpty() ? word : line + ' ' + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
      lines << line;
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines;
}

int BlankWrapLabel::heightForWidth(int width) const {
  const QMargins margins = contentsMargins();
  const int room = width - margins.left() - margins.right();
  return static_cast<int>(lines(room).size()) * fontMetrics().lineSpacing() + margins.top() +
         margins.bottom();
}

void BlankWrapLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect line = contentsRect();
  line.setHeight(fontMetrics().lineSpacing());
  for (const QString& text : lines(contentsRect().width())) {
    style()->drawItemText(&painter, line, Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(), text,
                          foregroundRole());
    line.translate(0, line.height());
  }
}

}  // namespace wexmoor
