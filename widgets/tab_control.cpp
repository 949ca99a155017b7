// The tab control's caption row, its masked pages and the switching between them.
#include "widgets/tab_control.h"

#include <algorithm>

#include <QChildEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleOptionTabWidgetFrame>
#include <QWheelEvent>

#include "widgets/system_colours.h"

namespace wexmoor {

namespace {

// The application's style with narrower caption padding, so that the style
// lays the caption text out in the width the row gives it.
class CaptionStyle : public QProxyStyle {
public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_TabBarTabHSpace) return 2 * CaptionRow::captionMargin;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

CaptionRow::CaptionRow(int height, QWidget* parent) : QTabBar(parent), height_(height) {
  auto* style = new CaptionStyle;
  style->setParent(this);
  setStyle(style);
  setDrawBase(false);
  setElideMode(Qt::ElideNone);
  setUsesScrollButtons(false);
  setExpanding(false);
  // A click on a caption leaves the focus on the row, where the arrow keys change the tab.
  setFocusPolicy(Qt::StrongFocus);
}

QSize CaptionRow::tabSizeHint(int index) const {
  return QSize(QTabBar::tabSizeHint(index).width(), height_);
}

int CaptionRow::naturalWidth() const {
  int total = 0;
  for (int i = 0; i < count(); ++i) total += tabSizeHint(i).width();
  return total;
}

QSize CaptionRow::minimumTabSizeHint(int index) const { return tabSizeHint(index); }

void CaptionRow::mousePressEvent(QMouseEvent* event) {
  QTabBar::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && tabAt(event->position().toPoint()) >= 0) {
    emit clicked();
  }
}

void CaptionRow::mouseDoubleClickEvent(QMouseEvent* event) {
  QTabBar::mousePressEvent(event);
  const int tab = tabAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && tab >= 0) {
    // Styles that choose a tab on release, not on press, have not chosen it yet.
    setCurrentIndex(tab);
    emit doubleClicked();
  }
}

void CaptionRow::keyPressEvent(QKeyEvent* event) {
  const int before = currentIndex();
  QTabBar::keyPressEvent(event);
  if (currentIndex() != before) emit clicked();
}

void CaptionRow::wheelEvent(QWheelEvent* event) {
  const int before = currentIndex();
  QTabBar::wheelEvent(event);
  if (currentIndex() != before) emit clicked();
}

TabPage::TabPage(int captionHeight, QWidget* parent)
    : QWidget(parent), captionHeight_(captionHeight) {
  updateMask();
}

bool TabPage::event(QEvent* event) {
  if (event->type() == QEvent::ChildAdded) {
    QObject* child = static_cast<QChildEvent*>(event)->child();
    if (child->isWidgetType()) child->installEventFilter(this);
  }
  if (event->type() == QEvent::Resize || event->type() == QEvent::Show) updateMask();
  return QWidget::event(event);
}

bool TabPage::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize:
      if (watched->parent() == this) updateMask();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void TabPage::updateMask() {
  QRegion region(0, captionHeight_, width(), height() - captionHeight_);
  for (QObject* object : children()) {
    if (!object->isWidgetType()) continue;
    auto* child = static_cast<QWidget*>(object);
    // A control's own setting counts, so that the mask is right before the page is shown.
    if (child->isVisibleTo(this)) region += child->geometry();
  }
  setMask(region);
}

void TabPage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect body(0, captionHeight_, width(), height() - captionHeight_);
  painter.fillRect(body, buttonFace());
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  frame.rect = body;
  // The style draws the frame's line and its inner highlight only: a style that
  // fills the pane in a colour of its own would hide the button face.
  const int line = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
  painter.setClipRegion(QRegion(body) - QRegion(body.adjusted(line, line, -line, -line)));
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

TabControl::TabControl(const QStringList& captions, int captionHeight, int captionWidthLimit,
                       QWidget* parent)
    : QWidget(parent),
      captions_(new CaptionRow(captionHeight, this)),
      captionHeight_(captionHeight),
      captionWidthLimit_(captionWidthLimit) {
  for (const QString& caption : captions) {
    captions_->addTab(caption);
    pages_.append(new TabPage(captionHeight, this));
  }
  // The pages lie over the caption row and let it through where they are masked.
  captions_->lower();
  setFocusPolicy(Qt::TabFocus);
  setFocusProxy(captions_);
  connect(captions_, &QTabBar::currentChanged, this, &TabControl::showCurrentPage);
  connect(captions_, &CaptionRow::clicked, this, &TabControl::clicked);
  connect(captions_, &CaptionRow::doubleClicked, this, &TabControl::doubleClicked);
  fitCaptions();
  showCurrentPage();
}

int TabControl::currentTab() const { return captions_->currentIndex(); }

void TabControl::setCurrentTab(int tab) { captions_->setCurrentIndex(tab); }

int TabControl::tabCount() const { return static_cast<int>(pages_.size()); }

QWidget* TabControl::page(int tab) const { return pages_.at(tab); }

void TabControl::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) fitCaptions();
  QWidget::changeEvent(event);
}

void TabControl::resizeEvent(QResizeEvent*) {
  for (TabPage* page : pages_) page->setGeometry(rect());
}

void TabControl::fitCaptions() {
  QFont font = this->font();
  captions_->setFont(font);
  while (captions_->naturalWidth() > captionWidthLimit_ && font.pointSizeF() > 6.0) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
    captions_->setFont(font);
  }
  captions_->setGeometry(0, 0, std::min(captions_->naturalWidth(), captionWidthLimit_),
                         captionHeight_);
}

void TabControl::showCurrentPage() {
  const int current = currentTab();
  for (int i = 0; i < tabCount(); ++i) pages_[i]->setVisible(i == current);
}

}  // namespace wexmoor
