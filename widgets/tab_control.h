// The tab control: a row of captions over pages that each cover the whole
// control, so that a page's controls are placed from the control's top-left
// corner, caption row included.
#pragma once

#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace wexmoor {

// The row of captions. It reports a click, or a double-click, once the tab
// that the user chose is the current one.
class CaptionRow : public QTabBar {
  Q_OBJECT

public:
  CaptionRow(int height, QWidget* parent);

  // Each caption is as wide as its text plus this margin on both sides.
  static constexpr int captionMargin = 4;

  // The width of all captions side by side in the row's current font.
  int naturalWidth() const;

signals:
  void clicked();
  void doubleClicked();

protected:
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

private:
  int height_;
};

// A page. It draws its body below the caption row; over the row it covers
// only where one of its own controls lies, so the captions stay reachable
// around those controls.
class TabPage : public QWidget {
  Q_OBJECT

public:
  TabPage(int captionHeight, QWidget* parent);

protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  void updateMask();

  int captionHeight_;
};

class TabControl : public QWidget {
  Q_OBJECT

public:
  // The captions are laid out from the left within captionWidthLimit pixels;
  // when their text does not fit, their font is made smaller until it does.
  TabControl(const QStringList& captions, int captionHeight, int captionWidthLimit,
             QWidget* parent);

  int currentTab() const;
  void setCurrentTab(int tab);
  int tabCount() const;
  QWidget* page(int tab) const;
  CaptionRow* captionRow() const { return captions_; }

signals:
  void clicked();
  void doubleClicked();

protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void fitCaptions();
  void showCurrentPage();

  CaptionRow* captions_;
  QList<TabPage*> pages_;
  int captionHeight_;
  int captionWidthLimit_;
};

}  // namespace wexmoor
