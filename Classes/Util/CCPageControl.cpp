/*
 * Lays page nodes out along one axis inside a container and scrolls by moving that container. A
 * touch drags the container directly; its release, or an animated gotoPage, starts a glide in
 * which the scroller computes offsets and update applies them frame by frame until the scroller
 * reports its end. scrolling_ marks a running glide and touching_ a touch being followed. The
 * nearest page is worked out from the container's position whenever it is needed. The callback and
 * the indicator hear of changes along the way.
 */
#include "Util/CCPageControl.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Util/CCPageControlCallback.h"
#include "Util/CCPageIndicator.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

CCPageControl* CCPageControl::make() {
  auto* control = new (std::nothrow) CCPageControl();
  if (control && control->init()) {
    control->autorelease();
    return control;
  }
  delete control;
  return nullptr;
}

CCPageControl::~CCPageControl() {
  // The listener's handlers capture this, so it must not outlive the control.
  if (touchListener_)
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(
        touchListener_.get());
}

bool CCPageControl::init() {
  if (!Layer::init())
    return false;
  scroller_ = CCScroller::make();
  container_ = engine::LayerColor::create(engine::Color4B(255, 0, 0, 0));
  if (!scroller_ || !container_)
    return false;
  container_->setAnchorPoint(Vec2(0, 0));
  container_->setPosition(Vec2(0, 0));
  addChild(container_);
  setContentSize(Size(800, 480), 1, 1);
  // The frame updates drive the glides; without them a started glide would not move.
  scheduleUpdate();

  touchListener_ = engine::EventListenerTouchOneByOne::create();
  touchListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    return onTouchBegan(touch);
  };
  touchListener_->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
    onTouchMoved(touch);
  };
  touchListener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    onTouchEnded(touch);
  };
  // A cancelled touch settles on a page too, so a drag cut short does not leave the container
  // between two pages.
  touchListener_->onTouchCancelled = touchListener_->onTouchEnded;
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      touchListener_.get(), this);
  return true;
}

void CCPageControl::setContentSize(const Size& size) {
  setContentSize(size, factorX_, factorY_);
}

void CCPageControl::setContentSize(const Size& size, float factorX, float factorY) {
  crossCentreX_ = size.width / 2;
  crossCentreY_ = size.height / 2;
  factorX_ = factorX;
  factorY_ = factorY;
  Layer::setContentSize(size);
  if (container_)
    container_->setContentSize(size);
}

void CCPageControl::setVertical(bool vertical) {
  vertical_ = vertical;
  updatePagePositions();
  // Resting offsets differ between the axes, so the container is placed anew; with no current page
  // (-1) this does nothing.
  setInitialPage(currentPage_);
}

void CCPageControl::setPageSpacing(float spacing) {
  pageSpacing_ = spacing;
  updatePagePositions();
}

void CCPageControl::setCallback(CCPageControlCallback* callback, void* userData) {
  callback_ = callback;
  userData_ = callback ? userData : nullptr;
}

void CCPageControl::addPage(Node* page) {
  addPageAt(page, getPageCount());
}

void CCPageControl::addPageAt(Node* page, int index) {
  if (!page || index < 0 || index > getPageCount())
    return;
  // With the anchor in the middle and respected, the position set by the layout is the page's
  // centre.
  page->ignoreAnchorPointForPosition(false);
  page->setAnchorPoint(Vec2(0.5f, 0.5f));
  pages_.insert(index, page);
  container_->addChild(page);
  updatePagePositions();
  if (indicator_)
    indicator_->pageAdded(index);
  notifyOnPagePositionChanged();
}

void CCPageControl::removePage(Node* page) {
  const auto index = pages_.getIndex(page);
  if (index >= 0)
    removePageAt(static_cast<int>(index));
}

void CCPageControl::removePageAt(int index) {
  Node* page = getPageByIndex(index);
  if (!page)
    return;
  engine::RefPtr<Node> keep(page);  // alive for the indicator's report
  pages_.erase(index);
  container_->removeChild(page, true);
  if (indicator_)
    indicator_->pageRemoved(page, index);
  updatePagePositions();
}

void CCPageControl::removeAllPages() {
  for (Node* page : pages_) container_->removeChild(page, true);
  pages_.clear();
  if (indicator_)
    indicator_->allPagesRemoved();
}

void CCPageControl::setPage(const engine::Vector<Node*>& pages) {
  pages_ = pages;
}

Node* CCPageControl::getPageByIndex(int index) const {
  if (index < 0 || index >= getPageCount())
    return nullptr;
  return pages_.at(index);
}

// The first centre sits at half the view, so page 0 rests centred with the container at 0. Each
// next centre lies half of both neighbours plus the spacing further on: a view of 800, pages of
// 600 and a spacing of 20 give 400, 1020 and 1640.
std::vector<float> CCPageControl::layoutCentres() const {
  std::vector<float> centres;
  float c = halfView();
  for (int i = 0; i < getPageCount(); ++i) {
    const float half = extent(pages_.at(i)->getContentSize()) / 2;
    if (i > 0)
      c += half + pageSpacing_;
    centres.push_back(c);
    c += half;
  }
  return centres;
}

void CCPageControl::updatePagePositions() {
  const std::vector<float> centres = layoutCentres();
  const Size& view = getContentSize();
  const float crossX = crossCentreX_ == -1 ? view.width / 2 : crossCentreX_;
  const float crossY = crossCentreY_ == -1 ? view.height / 2 : crossCentreY_;
  for (int i = 0; i < getPageCount(); ++i) {
    Node* page = pages_.at(i);
    const Size& size = page->getContentSize();
    const Vec2 shift = (page->getAnchorPoint() - Vec2(0.5f, 0.5f));
    const bool shiftsAlong = page->isIgnoreAnchorPointForPosition();
    Vec2 position = vertical_ ? Vec2(crossX, centres[i]) : Vec2(centres[i], crossY);
    if (vertical_) {
      position.x += shift.x * size.width;
      if (shiftsAlong)
        position.y += shift.y * size.height;
    } else {
      position.y += shift.y * size.height;
      if (shiftsAlong)
        position.x += shift.x * size.width;
    }
    page->setPosition(position);
  }
}

// An index out of range falls back to the nearest end: -1 gives the first page's centre and the
// page count gives the last one's. glideTo and getBestIndex rely on this. For pages of equal
// extent the sums match layoutCentres.
float CCPageControl::pageCenter(int index) const {
  float c = halfView();
  const int last = std::min(index, getPageCount() - 1);
  for (int i = 1; i <= last; ++i) c += extent(pages_.at(i)->getContentSize()) + pageSpacing_;
  return c;
}

float CCPageControl::getPageCenterX(int index) const {
  return vertical_ ? getContentSize().width / 2 : pageCenter(index);
}

float CCPageControl::getPageCenterY(int index) const {
  return vertical_ ? pageCenter(index) : getContentSize().height / 2;
}

float CCPageControl::getContainerWidth() const {
  return (vertical_ ? getContentSize().width / 2 : pageCenter(getPageCount() - 1)) +
         getContentSize().width / 2;
}

float CCPageControl::getContainerHeight() const {
  return (vertical_ ? pageCenter(getPageCount() - 1) : getContentSize().height / 2) +
         getContentSize().height / 2;
}

// Finds the last page whose centre lies strictly before the view's centre, which is f in container
// coordinates. Resting exactly on page k therefore gives k - 1, so -1 on page 0, and getRightIndex
// gives k. Past the last centre this is the last page and getRightIndex is the page count.
int CCPageControl::getLeftIndex() const {
  if (pages_.empty())
    return -1;
  const float f = halfView() - containerPosition();
  const std::vector<float> centres = layoutCentres();
  const auto below = std::find_if(centres.begin(), centres.end(), [f](float c) { return c >= f; });
  return static_cast<int>(below - centres.begin()) - 1;
}

int CCPageControl::getRightIndex() const {
  return pages_.empty() ? -1 : getLeftIndex() + 1;
}

int CCPageControl::getBestIndex() const {
  if (pages_.empty())
    return -1;
  const int left = getLeftIndex();
  const float p = containerPosition();
  const float h = halfView();
  // Beyond either end both distances are equal, because pageCenter limits the index; the tie falls
  // through to the last line, which picks the page that exists.
  const float toRight = std::fabs((h - pageCenter(left + 1)) - p);
  const float toLeft = std::fabs((h - pageCenter(left)) - p);
  if (toRight > toLeft)
    return std::max(left, 0);
  return left + 1 == getPageCount() ? left : left + 1;
}

// Whether each page shows in the view: its trailing edge, truncated, above 0 and its leading
// edge below the view's extent, the edges walked from page 0 on the paging axis.
std::vector<bool> CCPageControl::visiblePages() const {
  std::vector<bool> visible;
  if (pages_.empty())
    return visible;
  const float view = extent(getContentSize());
  float edge = halfView() - extent(pages_.at(0)->getContentSize()) / 2 + containerPosition();
  for (Node* page : pages_) {
    const float size = extent(page->getContentSize());
    visible.push_back(static_cast<int>(edge + size) > 0 && edge < view);
    edge += size + pageSpacing_;
  }
  return visible;
}

int CCPageControl::getVisibleFirstIndex() const {
  const std::vector<bool> visible = visiblePages();
  const auto first = std::find(visible.begin(), visible.end(), true);
  return first == visible.end() ? -1 : static_cast<int>(first - visible.begin());
}

int CCPageControl::getVisibleLastIndex() const {
  const std::vector<bool> visible = visiblePages();
  const auto last = std::find(visible.rbegin(), visible.rend(), true);
  return last == visible.rend() ? -1 : static_cast<int>(visible.rend() - last) - 1;
}

void CCPageControl::placeContainer(float position) {
  container_->setPosition(vertical_ ? Vec2(0, position) : Vec2(position, 0));
}

// Jumps without a glide; an index out of range changes nothing. This is the only place that sets
// currentPage_, so glides leave it as it was.
void CCPageControl::setInitialPage(int index) {
  if (index < 0 || index >= getPageCount())
    return;
  currentPage_ = index;
  placeContainer(halfView() - pageCenter(index));
  notifyOnPagePositionChanged();
}

// The target may be one step out of range, which pageCenter turns into the first or last page, so
// a drag past an end springs back. The glide starts from the present offset, so it can take over
// from a running one without a jump.
void CCPageControl::glideTo(int index, int millis) {
  scrolling_ = true;
  const float p = containerPosition();
  const float delta = (halfView() - pageCenter(index)) - p;
  if (vertical_)
    scroller_->startScroll(0, p, 0, delta, millis);
  else
    scroller_->startScroll(p, 0, delta, 0, millis);
}

void CCPageControl::gotoPage(int index, bool animated, float seconds) {
  if (pages_.empty())
    return;
  if (animated) {
    glideTo(index, static_cast<int>(seconds * 1000.0f));
    return;
  }
  setInitialPage(index);
  // Stops a glide still running from pulling the container away from the new page on the next
  // update.
  scrolling_ = false;
  notifyOnPageChanged();
}

void CCPageControl::setPageIndicator(CCPageIndicator* indicator) {
  if (indicator_)
    removeChild(indicator_, true);
  indicator_ = indicator;
  if (!indicator_)
    return;
  // Added to the control rather than the container, so it does not scroll with the pages; being a
  // child also keeps the plain pointer indicator_ valid.
  addChild(indicator_, 0, kIndicatorTag);
  indicator_->attached(getPageCount(), getBestIndex());
}

// The origin is in world space but the size is still in the parent's units, so the factors scale
// it: a width of 800 with a factor of 1.5 takes touches over 1200.
Rect CCPageControl::touchBox() const {
  const Rect box = getBoundingBox();
  const Vec2 origin = getParent() ? getParent()->convertToWorldSpace(box.origin) : box.origin;
  return Rect(origin, Size(box.size.width * factorX_, box.size.height * factorY_));
}

bool CCPageControl::onTouchBegan(engine::Touch* touch) {
  if (touch->getID() != 0)
    return false;
  // An enabled control still claims a touch that lands outside the box or finds no pages, but
  // touching_ stays false, so the later events of that touch do nothing.
  if (!enable_ || pages_.empty() || !touchBox().containsPoint(touch->getLocation()))
    return enable_;
  if (scrolling_) {
    // With this cleared, the next update neither moves the container nor reports a page change for
    // the broken-off glide.
    scrolling_ = false;
    scroller_->abortAnimation();  // the container stays where the glide left it
  }
  lastTouch_ = startTouch_ = touch->getLocation();
  touching_ = true;
  drag_ = Vec2(0, 0);
  moved_ = false;
  return true;
}

void CCPageControl::onTouchMoved(engine::Touch* touch) {
  if (touch->getID() != 0 || !touching_)
    return;
  const Vec2 delta = touch->getLocation() - lastTouch_;
  drag_ = drag_ + delta;
  // Once the net drag on the paging axis has reached the threshold, dragging back does not turn
  // the touch into a tap again.
  if (!moved_)
    moved_ = std::fabs(along(drag_)) >= kPageDrag;
  // At the upper limit the first page's centre is on the view's far edge, at the lower one the
  // last page's centre is on its near edge. For centres 400 and 1020 in a view of 800 the range is
  // -1020 to 400, around resting offsets of -620 and 0.
  const float h = halfView();
  const float lowest = h - (vertical_ ? getContainerHeight() : getContainerWidth());
  placeContainer(std::clamp(containerPosition() + along(delta), lowest, h));
  lastTouch_ = touch->getLocation();
  notifyOnPagePositionChanged();
}

void CCPageControl::onTouchEnded(engine::Touch* touch) {
  if (touch->getID() != 0 || !touching_)
    return;
  touching_ = false;
  // A glide begun during the touch, by gotoPage for instance, keeps its own target.
  if (scrolling_)
    return;
  const int best = getBestIndex();
  if (!moved_) {
    if (!releaseOnPage(touch->getLocation(), best, containerPosition()))
      glideTo(best, kGlideMillis);
    return;
  }
  // With centres 400, 1020 and 1640, dragging page 1 by -50 puts the view's centre at 1070, so the
  // right index is 2; dragging it by +50 puts it at 970, so the left index is 0.
  const bool before = along(touch->getLocation()) < along(startTouch_);
  glideTo(before ? getRightIndex() : getLeftIndex(), kGlideMillis);
  notifyOnPageStartChanged();
}

// A tap: a click on the resting best page, or a glide to the tapped page; false when the tap
// hit no visible page.
bool CCPageControl::releaseOnPage(const Vec2& location, int best, float position) {
  const int first = getVisibleFirstIndex();
  if (first < 0)
    return false;
  for (int i = first; i <= getVisibleLastIndex(); ++i) {
    const Rect box = pages_.at(i)->getBoundingBox();
    const Rect world(container_->convertToWorldSpace(box.origin), box.size);
    if (!world.containsPoint(location))
      continue;
    if (i == best && std::fabs((halfView() - pageCenter(best)) - position) < kClickSlack)
      notifyOnPageClicked(best);
    else
      glideTo(i, kGlideMillis);
    return true;
  }
  return false;
}

void CCPageControl::update(float dt) {
  updateFling(dt);
}

void CCPageControl::updateFling(float /*dt*/) {
  if (!scrolling_)
    return;
  // The scroller still answers true on the call that reaches the end, so the last offset is
  // applied in one frame and the page change is reported in the next.
  if (!scroller_->computeScrollOffset()) {
    scrolling_ = false;
    notifyOnPageChanged();
    return;
  }
  const float current = vertical_ ? scroller_->getCurrY() : scroller_->getCurrX();
  placeContainer(static_cast<float>(static_cast<int>(current)));
  notifyOnPagePositionChanged();
  if (indicator_)
    indicator_->currentPageChanged(getBestIndex());
}

void CCPageControl::pushChildClip(engine::Canvas& canvas,
                                  const engine::AffineTransform& nodeToCanvas,
                                  const engine::NodeRenderer& /*renderer*/) const {
  // The clip is in the node's own space: the node-to-canvas transform carries the screen's
  // scale already, so the touch-area factors (a world-space size) are not applied again.
  const Size& size = getContentSize();
  canvas.pushClipRect(nodeToCanvas, Rect(0, 0, size.width, size.height));
}

void CCPageControl::notifyOnPageClicked(int index) {
  if (callback_)
    callback_->onPageClicked(this, index, userData_);
}

void CCPageControl::notifyOnPageChanged() {
  if (indicator_)
    indicator_->currentPageChanged(getBestIndex());
  if (callback_)
    callback_->onPageChanged(this, getBestIndex(), userData_);
}

void CCPageControl::notifyOnPageStartChanged() {
  if (callback_)
    callback_->onPageStartChanged(this, userData_);
}

// The callback runs inside the loop over pages_, so it must not add or remove pages. A page in the
// middle of the view gets 0: for a centre of 1020, a container at -620 and a view of 800, 1020 -
// 620 - 400 = 0.
void CCPageControl::notifyOnPagePositionChanged() {
  if (!callback_)
    return;
  const Vec2 offset = container_->getPosition();
  const Size& view = getContentSize();
  for (Node* page : pages_) {
    const Rect box = page->getBoundingBox();
    const float position =
        vertical_
            ? offset.y + box.origin.y + box.size.height / 2 - view.height / 2
            : offset.x + box.origin.x + box.size.width / 2 * page->getScaleX() - view.width / 2;
    callback_->onPagePositionChanged(this, page, position, userData_);
  }
}
