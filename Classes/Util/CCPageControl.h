// A paged view: a clipped window onto a row (or, vertical, a column) of page nodes that the
// player drags page by page. On release it glides to the neighbouring page in the drag's
// direction (a drag of 20 points or more), back to the nearest page (a shorter drag), or a tap
// on the resting current page reports a click. Only the touch with id 0 pages.
//
// Pages sit in a transparent container; moving the container scrolls them. The container's
// resting offset for page k is (half the view's extent) − centre(k). It may be dragged at most
// half a view beyond either end. Without pages the index queries answer -1 and touches and
// glides do nothing. Children draw clipped to the view's box; touches are taken in that box,
// whose size on the screen the touch-area factors give. GL thread only.
#pragma once

#include <vector>

#include "Util/CCScroller.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/render/ChildClipper.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"

class CCPageControlCallback;
class CCPageIndicator;

class CCPageControl : public engine::Layer, public engine::ChildClipper {
 public:
  static constexpr int kIndicatorTag = 10000;
  // Drag distance on the paging axis from which a release changes page.
  static constexpr float kPageDrag = 20.0f;
  // Offset below which a tap on the current page is a click.
  static constexpr float kClickSlack = 10.0f;
  static constexpr int kGlideMillis = 1000;

  [[nodiscard]] static CCPageControl* make();
  ~CCPageControl() override;

  bool init() override;
  void setContentSize(const engine::Size& size) override;
  void setContentSize(const engine::Size& size, float factorX, float factorY);
  void setVertical(bool vertical);
  bool isVertical() const { return vertical_; }
  void setPageSpacing(float spacing);
  void setCallback(CCPageControlCallback* callback, void* userData);
  void setEnable(bool enable) { enable_ = enable; }

  void addPage(engine::Node* page);
  void addPageAt(engine::Node* page, int index);
  void removePage(engine::Node* page);
  void removePageAt(int index);
  void removeAllPages();
  const engine::Vector<engine::Node*>& getPage() const { return pages_; }
  void setPage(const engine::Vector<engine::Node*>& pages);
  engine::Node* getPageByIndex(int index) const;
  int getPageCount() const { return static_cast<int>(pages_.size()); }
  engine::Node* getContainer() const { return container_; }

  float getPageCenterX(int index) const;
  float getPageCenterY(int index) const;
  float getContainerWidth() const;
  float getContainerHeight() const;

  int getLeftIndex() const;
  int getRightIndex() const;
  int getVisibleFirstIndex() const;
  int getVisibleLastIndex() const;
  int getBestIndex() const;
  int getCurrentPage() const { return currentPage_; }
  bool isScrolling() const { return scrolling_; }

  void setInitialPage(int index);
  void gotoPage(int index, bool animated, float seconds);
  void setPageIndicator(CCPageIndicator* indicator);

  void update(float dt) override;
  void updateFling(float dt);

  void pushChildClip(engine::Canvas& canvas, const engine::AffineTransform& nodeToCanvas,
                     const engine::NodeRenderer& renderer) const override;

 private:
  CCPageControl() = default;

  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);
  [[nodiscard]] bool releaseOnPage(const engine::Vec2& location, int best, float position);
  void glideTo(int index, int millis);

  void updatePagePositions();
  // Page centres on the paging axis as the layout places them.
  std::vector<float> layoutCentres() const;
  float pageCenter(int index) const;
  std::vector<bool> visiblePages() const;
  float along(const engine::Vec2& point) const { return vertical_ ? point.y : point.x; }
  float extent(const engine::Size& size) const { return vertical_ ? size.height : size.width; }
  float halfView() const { return extent(getContentSize()) / 2; }
  float containerPosition() const { return along(container_->getPosition()); }
  void placeContainer(float position);
  engine::Rect touchBox() const;

  void notifyOnPageClicked(int index);
  void notifyOnPageChanged();
  void notifyOnPageStartChanged();
  void notifyOnPagePositionChanged();

  engine::Vector<engine::Node*> pages_;
  float pageSpacing_ = 0;
  engine::LayerColor* container_ = nullptr;
  float crossCentreX_ = -1, crossCentreY_ = -1;
  engine::Vec2 lastTouch_, startTouch_, drag_;
  bool moved_ = false;
  bool touching_ = false;
  bool scrolling_ = false;
  bool vertical_ = false;
  int currentPage_ = -1;
  engine::RefPtr<CCScroller> scroller_;
  CCPageIndicator* indicator_ = nullptr;
  CCPageControlCallback* callback_ = nullptr;
  void* userData_ = nullptr;
  bool enable_ = true;
  float factorX_ = 1, factorY_ = 1;
  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
};
