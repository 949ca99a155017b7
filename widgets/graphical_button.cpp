// The graphical style: the application style with the button panel drawn flat.
#include "widgets/graphical_button.h"

#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <qdrawutil.h>

namespace wexmoor {

namespace {

class GraphicalStyle : public QProxyStyle {
public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_PanelButtonCommand) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    const bool pressed = option->state & (State_Sunken | State_On);
    const QBrush face = option->palette.brush(QPalette::Button);
    qDrawWinButton(painter, option->rect, option->palette, pressed, &face);
  }
};

}  // namespace

void drawInGraphicalStyle(QPushButton* button, const QColor& face) {
  auto* style = new GraphicalStyle;
  style->setParent(button);
  button->setStyle(style);
  QPalette palette = button->palette();
  palette.setColor(QPalette::Button, face);
  button->setPalette(palette);
}

}  // namespace wexmoor
