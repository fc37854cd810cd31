/*
 * Runs a dialog of tabs and pages. Opening and tapping a tab both go through `loadUI`, which
 * settles the index, marks the tab and calls `TimeComparison`; that leads to `loadActivity`, which
 * lays out the header and then takes the page from `pages_` or builds it. An index into `notices_`
 * plus one is the tag of its tab, so the list must keep its order once `buildTabs` has run. The
 * scroll views made in `onNodeLoaded` are needed by all of this, and while they are null the
 * loading steps return early.
 */
#include "GameUI/Layer/Notice/ActivityDialog.h"

#include <algorithm>

#include "Dao/NoticeDao.h"
#include "GameUI/Layer/Notice/ActivityPages.h"
#include "Model/Config/NoticeInfo.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Util/TimeUtil.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr const char* kDailyResetMark = "update_activity";
constexpr const char* kClosedNotice = "update_tomrrow";

// Stamps the day's mark and resets the daily counters together; true when the
// reset ran.
bool runDailyReset() {
  // Opened before the mark is stamped, so that the mark and the counters belong to one save. A
  // mark without its reset would skip the counters for the rest of the day.
  SaveTransaction transaction;
  if (!TimeUtil::todayIsDo(kDailyResetMark, true))
    return false;
  NoticeDao::getInstance()->updateActivityNum();
  if (!transaction.commit())
    LOG_ERROR("the activity centre's daily reset is not saved");
  return true;
}

}  // namespace

const ActivityDialog::Members& ActivityDialog::members() {
  static const Members table = {{"contentLayer", &ActivityDialog::contentLayer_},
                                {"closeControl", &ActivityDialog::closeControl_},
                                {"navigationLayer", &ActivityDialog::navigationLayer_},
                                {"closeNode", &ActivityDialog::closeNode_},
                                {"contentTitleNode", &ActivityDialog::contentTitleNode_}};
  return table;
}

const ActivityDialog::Selectors& ActivityDialog::selectors() {
  static const Selectors table = {{"onClose", &ActivityDialog::onClose}};
  return table;
}

ActivityDialog* ActivityDialog::createInstance(int noticeType) {
  ActivityDialog* dialog = createInstance();
  if (!dialog)
    return nullptr;
  // Named as the overlay it becomes, so that the lobby finds it.
  dialog->setName(kOverlayName);
  // Scrolls the list to the chosen tab, as it may lie out of view on opening. Taps pass false
  // instead, so the list stays still under the finger.
  dialog->loadUI(noticeType, true);
  return dialog;
}

void ActivityDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  if (!contentLayer_ || !navigationLayer_ || !contentTitleNode_) {
    LOG_WARNING("the activity centre's screen file lacks its page, tab or header area");
    return;
  }
  // Remembered once because `layoutHeader` resizes this node. Taking the height from the current
  // size instead would shrink the page area further with each header shown.
  basePageHeight_ = contentLayer_->getContentSize().height;
  tabList_ = engine::ScrollView::create(navigationLayer_->getContentSize());
  tabList_->setDirection(engine::ScrollView::Direction::VERTICAL);
  navigationLayer_->addChild(tabList_.get());
  // Not added to the page area yet: `loadUI` empties that area on every selection and
  // `loadActivity` attaches the view again. The member's reference keeps it alive in between.
  pageView_ = engine::ScrollView::create(contentLayer_->getContentSize());
  pageView_->setDirection(engine::ScrollView::Direction::VERTICAL);
  pageView_->setBounceable(false);
  pageView_->setDelegate(this);
  notices_ = NoticeDao::getInstance()->getNotice();
  buildTabs();
}

void ActivityDialog::buildTabs() {
  float y = 0;
  // y grows upwards, so the tabs are stacked from the last notice to the first, which ends at the
  // top. Three tabs 80 high put index 2 at y 0, index 1 at 80 and index 0 at 160, with a container
  // 240 high.
  for (int i = static_cast<int>(notices_.size()) - 1; i >= 0; --i) {
    ActivityLeftCell* cell = ActivityLeftCell::createInstance();
    if (!cell)
      continue;  // logged by createInstance
    // The tag comes from the notice's index, not from a count of cells, so a cell that could not
    // be created does not shift the tags of the others.
    cell->setTag(i + 1);
    // A plain pointer is enough, as the dialog holds the tab list and with it the cell. A counted
    // reference would close a cycle from dialog to list to cell to callback, and the dialog would
    // not be released.
    ActivityDialog* dialog = this;
    cell->initNoticeData(dynamic_cast<NoticeInfo*>(notices_.at(i)),
                         [dialog](int type, bool scroll) { dialog->loadUI(type, scroll); });
    cell->setScrollView(tabList_.get());
    cell->setSelect(false);
    cell->setPosition(engine::Vec2(0, y));
    tabList_->getContainer()->addChild(cell);
    y += cell->getContentSize().height;
  }
  tabList_->setContainerSize(engine::Size(tabList_->getViewSize().width, y));
}

int ActivityDialog::indexOfType(int noticeType) const {
  for (int i = 0; i < static_cast<int>(notices_.size()); ++i) {
    const auto* notice = dynamic_cast<const NoticeInfo*>(notices_.at(i));
    if (notice && notice->getNoticeType() == noticeType)
      return i;
  }
  return -1;
}

void ActivityDialog::loadUI(int noticeType, bool scrollTabs) {
  if (!tabList_)
    return;  // no areas: logged when the file was read
  if (noticeType == kFirstTab) {
    currentIndex_ = 0;
  } else if (const int index = indexOfType(noticeType); index >= 0) {
    // A type without a notice leaves `currentIndex_` alone: 0 on opening, the tab already selected
    // later on.
    currentIndex_ = index;
  }
  selectTab(currentIndex_, scrollTabs);
  contentLayer_->removeAllChildren();
  TimeComparison();
}

void ActivityDialog::selectTab(int index, bool scrollTabs) {
  if (selectedTab_)
    selectedTab_->setSelect(false);
  selectedTab_ =
      dynamic_cast<ActivityLeftCell*>(tabList_->getContainer()->getChildByTag(index + 1));
  if (!selectedTab_)
    return;  // no notice at all
  selectedTab_->setSelect(true);
  if (!scrollTabs)
    return;
  const float tabHeight = selectedTab_->getContentSize().height;
  const float below = static_cast<float>(static_cast<int>(notices_.size()) - index - 1);
  // The offset at which the list shows its top. With ten tabs of 80 in a view of 400 it is -400:
  // index 7 has two tabs below it and scrolls to -160, while index 2 would need -560 and is held
  // at -400. If three tabs fill only 240, it is +160 and wins for each index, so a short list
  // stays at the top.
  const float top =
      tabList_->getViewSize().height - tabList_->getContainer()->getContentSize().height;
  tabList_->setContentOffset(engine::Vec2(0, std::max(-(tabHeight * below), top)), false);
}

void ActivityDialog::TimeComparison() {
  UiService::getInstance()->setTimeNetSuccess();
  // The reset has to come before `loadActivity`, which would otherwise show a page kept from the
  // day before.
  if (runDailyReset()) {
    // Pages built before the reset show the day before's offers and limits.
    pages_.clear();
  }
  loadActivity();
}

void ActivityDialog::loadActivity() {
  if (!pageView_)
    return;
  // `loadUI` has just detached the view, but on a direct call it may still be in place, and a node
  // that has a parent must not be added again.
  if (pageView_->getParent() != contentLayer_.get())
    contentLayer_->addChild(pageView_.get());
  const auto* notice = currentIndex_ < static_cast<int>(notices_.size())
                           ? dynamic_cast<const NoticeInfo*>(notices_.at(currentIndex_))
                           : nullptr;
  if (!notice) {
    // No notice: an empty page at the full height.
    contentTitleNode_->setVisible(false);
    pageView_->setViewSize(contentLayer_->getContentSize());
    showPage(nullptr);
    return;
  }
  currentType_ = notice->getNoticeType();
  engine::log("activity: the page of notice type %d is shown", currentType_);
  // The header comes first because it changes the size of `contentLayer_`, which the next line
  // copies to the view.
  layoutHeader(*notice);
  pageView_->setViewSize(contentLayer_->getContentSize());
  if (auto kept = pages_.find(currentType_); kept != pages_.end()) {
    // The page must be in the container before `updateView`, which finds it there by its tag.
    showPage(kept->second.get());
    updateView();
    return;
  }
  engine::Node* page = engine::Node::create();
  page->setAnchorPoint(engine::Vec2(0, 0));
  pages_[currentType_] = page;
  // The build gets a view that already has its final size. The height it returns becomes the
  // page's size, from which `showPage` works out the offset and whether to scroll.
  const float height = activity_pages::build(*notice, page, pageView_.get());
  page->setTag(kPageTag);
  page->setContentSize(engine::Size(pageView_->getViewSize().width, height));
  showPage(page);
}

void ActivityDialog::layoutHeader(const NoticeInfo& notice) {
  const engine::Vec2 top = contentTitleNode_->getPosition();
  engine::Size area = contentLayer_->getContentSize();
  float headerHeight = 0;
  if (!notice.getTitleDesc().empty()) {
    if (!header_) {
      header_ = ActivityTitleCell::createInstance();
      if (header_) {
        header_->setAnchorPoint(engine::Vec2(0, 1));
        // With the anchor respected, (0, 1) puts the header's top-left corner on the title node,
        // so the header hangs down from there.
        header_->ignoreAnchorPointForPosition(false);
        contentTitleNode_->addChild(header_.get());
      }
    }
    if (header_) {
      header_->setContent(notice.getTitleDesc(), notice.getDesc());
      headerHeight = header_->getContentSize().height;
    }
  }
  // Without a title, or when the header could not be created, the height stays 0: the title node
  // is hidden and the page area goes back to its full height. With a base of 600, a header of 120
  // moves the area down by 120 and leaves it 480.
  contentTitleNode_->setVisible(headerHeight > 0);
  contentLayer_->setPosition(engine::Vec2(top.x, top.y - headerHeight));
  // A header taller than the page area leaves the page no room rather than a negative one.
  area.height = std::max(0.0f, basePageHeight_ - headerHeight);
  contentLayer_->setContentSize(area);
}

void ActivityDialog::showPage(engine::Node* page) {
  engine::Node* container = pageView_->getContainer();
  // Takes the former page out of the view only; `pages_` still holds it for the next visit.
  container->removeAllChildren();
  const float viewHeight = pageView_->getViewSize().height;
  const engine::Size size =
      page ? page->getContentSize() : engine::Size(pageView_->getViewSize().width, 0);
  if (page)
    container->addChild(page);
  pageView_->setContainerSize(size);
  // Lines up the page's top with the view's. A page of 900 in a view of 500 gets -400 and scrolls;
  // one of 300 gets +200 and has scrolling switched off.
  pageView_->setContentOffset(engine::Vec2(0, viewHeight - size.height), false);
  pageView_->setTouchEnabled(size.height > viewHeight);
}

void ActivityDialog::updateView() {
  if (!pageView_ || !activity_pages::refreshesOnShow(currentType_))
    return;
  activity_pages::refresh(currentType_, pageView_->getContainer()->getChildByTag(kPageTag));
}

engine::Node* ActivityDialog::getPage(int noticeType) const {
  const auto kept = pages_.find(noticeType);
  return kept == pages_.end() ? nullptr : kept->second.get();
}

void ActivityDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(kIntoTimeline);
}

bool ActivityDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  return trackTapOutside(closeNode_.get(), touch);
}

void ActivityDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  // Goes through `onClose` so that a tap outside has the same sound, guard and notification as the
  // button.
  if (isTapOutside(closeNode_.get(), touch))
    onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}

void ActivityDialog::scrollViewDidScroll(engine::ScrollView* /*view*/) {
  // Hides the goods details as soon as the page moves, since they would otherwise stay behind
  // while their icon scrolls away.
  UiService::getInstance()->showGoodsDetails(false, nullptr, "", "", "", 0, 0);
}

void ActivityDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  if (!beginClick())
    return;
  // This may drop the last reference to the dialog, so nothing after it touches a member.
  // Observers of the notification find the dialog already removed.
  removeSelf();
  engine::NotificationCenter::getInstance()->postNotification(kClosedNotice);
}
