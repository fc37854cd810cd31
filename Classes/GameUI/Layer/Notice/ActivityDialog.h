// The activity centre, read from "Activity_1Dialog.ccbi" (root class
// "Activity_1Dialog"): a modal dialog with a list of tabs on the left, one
// `ActivityLeftCell` per notice in the order of `NoticeDao::getNotice` (highest
// "isShowLimit" first, the first at the top), and the page of the selected tab
// on the right (`activity_pages`). Above the page a header
// (`ActivityTitleCell`) shows the notice's title and description when the
// notice has a title; the page area then shrinks by the header's height.
//
// A page is built the first time its tab is shown and kept for the life of the
// dialog, so coming back to a tab shows the same page, scrolled to its top; the
// spending pages are refilled each time. Every tab selection first runs the
// daily reset (`TimeComparison`): on the first selection of a new day the
// activities' daily counters are reset and the mark "update_activity" stamped
// in one save transaction, and the pages built before are dropped and built
// again, so none shows yesterday's offers or limits. The page view scrolls only
// when its page is taller than the view.
//
// Opening: `createInstance(noticeType)`, 0 for the first tab, 1 for the sign-in
// tab, any other type for the first tab of that type (the first tab when no
// notice has it); the opener adds it to the running scene as the overlay
// "ActivityDialog". A centre without notices shows an empty page and still
// closes. Closing (its button or a tap outside "closeNode") takes it away and
// posts "update_tomrrow".
//
// Bound members: "contentLayer" (the page area, anchored at its top-left
// corner), "closeControl", "navigationLayer" (the tab area), "closeNode" (the
// panel), "contentTitleNode" (the header's anchor, the page area's top-left
// corner). Selector: "onClose". Timeline "tlInto", run each time the dialog
// enters a scene.
//
// Ownership: reference counted; the scene holds the dialog. It holds the
// notices, both scroll views, the header and every page built (released with
// it). GL thread only.
#pragma once

#include <map>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Notice/ActivityLeftCell.h"
#include "GameUI/Layer/Notice/ActivityTitleCell.h"
#include "GameUI/Layer/Screen.h"
#include "Model/Base/ModelBase.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

class ActivityDialog : public Screen<ActivityDialog, DialogLayer>,
                       public engine::ScrollViewDelegate {
 public:
  static constexpr const char* kFileName = "Activity_1Dialog.ccbi";
  static constexpr const char* kClassName = "Activity_1Dialog";
  static constexpr const char* kOverlayName = "ActivityDialog";
  static constexpr const char* kIntoTimeline = "tlInto";
  static constexpr int kFirstTab = 0;
  static constexpr int kSignInTab = 1;
  // The tag of the page node in the page view's container.
  static constexpr int kPageTag = 1;

  CREATE_FUNC(ActivityDialog)
  static const Members& members();
  static const Selectors& selectors();
  using Screen::createInstance;
  // Reads the file and shows the tab of the notice type; null (logged) when the
  // file cannot be read.
  [[nodiscard]] static ActivityDialog* createInstance(int noticeType);

  // Selects the tab of the notice type (see above) and shows its page;
  // `scrollTabs` scrolls the tab list so that the selected tab's lower edge
  // meets the list's, never past the list's top.
  void loadUI(int noticeType, bool scrollTabs);
  // The daily reset, then `loadActivity`.
  void TimeComparison();
  // Shows the page of the selected tab, building it when none is kept.
  void loadActivity();
  // Refills the kept spending page on show.
  void updateView();

  [[nodiscard]] engine::ScrollView* getTabList() const { return tabList_.get(); }
  [[nodiscard]] engine::ScrollView* getPageView() const { return pageView_.get(); }
  [[nodiscard]] ActivityLeftCell* getSelectedTab() const { return selectedTab_; }
  [[nodiscard]] ActivityTitleCell* getHeader() const { return header_.get(); }
  // The page kept for the type, or null.
  [[nodiscard]] engine::Node* getPage(int noticeType) const;
  int getCurrentType() const { return currentType_; }
  int getCurrentIndex() const { return currentIndex_; }
  const ModelArray& getNotices() const { return notices_; }

  void onClose(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void scrollViewDidScroll(engine::ScrollView* view) override;

 protected:
  ActivityDialog() = default;

 private:
  void buildTabs();
  void selectTab(int index, bool scrollTabs);
  // Places the header for the notice and sizes the page area below it.
  void layoutHeader(const NoticeInfo& notice);
  // Shows the page in the page view, scrolled to its top.
  void showPage(engine::Node* page);
  [[nodiscard]] int indexOfType(int noticeType) const;

  engine::RefPtr<engine::Node> contentLayer_;
  engine::RefPtr<engine::ControlButton> closeControl_;
  engine::RefPtr<engine::Node> navigationLayer_;
  engine::RefPtr<engine::Node> closeNode_;
  engine::RefPtr<engine::Node> contentTitleNode_;

  ModelArray notices_;
  engine::RefPtr<engine::ScrollView> tabList_;
  engine::RefPtr<engine::ScrollView> pageView_;
  ActivityLeftCell* selectedTab_ = nullptr;  // a child of the tab list
  engine::RefPtr<ActivityTitleCell> header_;
  std::map<int, engine::RefPtr<engine::Node>> pages_;
  int currentType_ = 0;
  int currentIndex_ = 0;
  float basePageHeight_ = 0.0f;
};
