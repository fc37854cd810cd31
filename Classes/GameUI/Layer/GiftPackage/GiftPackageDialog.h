// The gift-pack carousel: the pages of the offers (`ValuePackage`, `OnePackage`) in a horizontal
// page control with left and right arrows, a title picture that follows the current page and a
// close button. Read from "GiftDialog" ("GiftDialog_black" under gift-pack layout 1), root
// class "GiftDialog"; its child with tag 1 is the frame the pages take as their root node.
//
// Fillers: `initPackage()` every offer on sale (the value packs 1, 2, 3, or 3, 1, 2 under
// layout 2, at z-orders 1000, 999, 998; the single weapon pack 4 at 996; the single pack 10 at
// 990 while switch 6 is on and it was never bought), `initPackage(type, second)` one offer of a
// random `PayInfo` row of that pay type and type, `initTryPackage` a gun trial's offer. The one-
// offer forms turn paging off and close after a purchase (`closeDialog`, also a timed pack's
// end); the full carousel takes a bought page away (`removePage`), refilling a value page with
// its chain's next offer, and once the last page is gone posts "update_gift_button" and closes.
// Nothing on sale shows an empty frame whose close works.
//
// Each page that becomes current is reported (100101 "giftBagId", and again under the event
// id when it is not 0). "reorder_update" closes the carousel at once, even mid-purchase: the
// purchase's closures hold their page, so its grant still runs once. Closing: under layout 1 a
// timed page (11 to 14) pauses behind the close confirmation `GiftagainDialog`; during a gun
// trial the trial ends first: the battle resumes at once, or under layout 1 the carousel asks
// "try_gungiftbag" and the battle stays stopped until the carousel leaves; otherwise the carousel
// closes and `UiService::showAfterLayer` opens what the opener asked. When a carousel that was
// shown is destroyed while the first tutorial runs, the tutorial goes on.
//
// The pages' buy callbacks reach the carousel by plain pointer: a page runs its callback only
// while it is in the scene, inside the carousel. The confirmation's and the prompt's closures
// hold the carousel. Owned through reference counting; the scene holds it. GL thread only.
#pragma once

#include <string>
#include <vector>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/GiftPackage/PackageBase.h"
#include "GameUI/Layer/Screen.h"
#include "Util/CCPageControl.h"
#include "Util/CCPageControlCallback.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Sprite.h"

class PayInfo;
class TriggerGiftBagInfo;

class GiftPackageDialog : public Screen<GiftPackageDialog, DialogLayer>,
                          public CCPageControlCallback {
 public:
  static constexpr const char* kFileName = "GiftDialog";
  static constexpr const char* kClassName = "GiftDialog";
  static constexpr const char* kOverlayName = "GiftPackageDialog";
  static constexpr float kSlideSeconds = 1.0f;
  static constexpr int kPageShownEvent = 100101;

  CREATE_FUNC(GiftPackageDialog)
  static const Members& members();
  static const Selectors& selectors();
  // Read in the look of the gift-pack layout; null (logged) when the file cannot be read.
  [[nodiscard]] static GiftPackageDialog* createInstance();
  ~GiftPackageDialog() override;

  void setEventId(int eventId) { eventId_ = eventId; }
  int getEventId() const { return eventId_; }
  void initPackage();
  void initPackage(int packType, int second);
  void initTryPackage(TriggerGiftBagInfo* offer);
  void setToWingmanGetTitle();

  // The buy callbacks of the pages.
  void removePage(PackageBase* page);
  void closeDialog(PackageBase* page);
  void checkArrow();

  void onLeft(engine::Ref* sender, engine::Control::EventType event);
  void onRight(engine::Ref* sender, engine::Control::EventType event);
  void onClose(engine::Ref* sender, engine::Control::EventType event);

  void onPageClicked(CCPageControl*, int, void*) override {}
  void onPageChanged(CCPageControl* control, int index, void* userData) override;
  void onPagePositionChanged(CCPageControl* control, engine::Node* page, float position,
                             void* userData) override;

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
  void onEnter() override;
  void onExit() override;

  [[nodiscard]] CCPageControl* getPageControl() const { return pageControl_.get(); }
  [[nodiscard]] PackageBase* currentPage() const;
  int getCurrentIndex() const { return currentIndex_; }
  const std::vector<int>& getGiftIds() const { return giftIds_; }
  [[nodiscard]] engine::ControlButton* getLeftControl() const { return leftControl_.get(); }
  [[nodiscard]] engine::ControlButton* getRightControl() const { return rightControl_.get(); }

 protected:
  GiftPackageDialog() = default;

 private:
  enum class AfterBuy { kRemovePage, kClose };

  void addPackage(PackageBase* page, const std::string& titlePath, int zOrder, AfterBuy after);
  void addValuePack(int packType, int zOrder);
  void addOnePack(int packType, int zOrder, bool onSale);
  void showTitle(const std::string& path);
  void reportCurrent();
  void slideTo(int index);
  // Ends the running gun trial: the character takes its own weapon back.
  void endTrial();

  engine::RefPtr<engine::Node> detailsLayer_;
  engine::RefPtr<engine::Sprite> titleSprite_;
  engine::RefPtr<engine::Scale9Sprite> bottomSprite_;
  engine::RefPtr<engine::ControlButton> leftControl_;
  engine::RefPtr<engine::ControlButton> rightControl_;
  engine::RefPtr<engine::Node> closeNode_;
  engine::RefPtr<CCPageControl> pageControl_;
  int currentIndex_ = 0;
  int eventId_ = 0;
  std::vector<int> giftIds_;
  std::string titlePath_;
  bool entered_ = false;
  // The carousel keeps a stopped battle stopped until it leaves the scene.
  bool resumeBattleOnExit_ = false;
};
