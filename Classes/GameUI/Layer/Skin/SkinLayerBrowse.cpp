// Browsing the skin screen: a card's press, the arrows and the swipe with their gift offers, the
// refresh on a skin's notification and the tutorial's targets.
#include "GameUI/Layer/Skin/SkinLayer.h"
#include "GameUI/Layer/Weapon/BrowseGiftOffer.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "Util/IdNotification.h"
#include "Util/UtilMath.h"
#include "engine/events/Touch.h"

namespace {

// The skins the screen's timed offer may name.
constexpr int kOfferedSkins[] = {1110, 1120, 1160};

}  // namespace

// Dropping the last digit makes all quality steps of a skin equal: 1123 / 10 and 1120 / 10 are
// both 112. Returns the first match, or -1 when the family is not listed or the list is empty.
int SkinLayer::indexOfFamily(int skinId) const {
  for (int position = 0; position < static_cast<int>(skins_.size()); ++position) {
    const auto* listed = static_cast<const UserSkin*>(skins_.at(position));
    if (listed->getUserSkinId() / 10 == skinId / 10)
      return position;
  }
  return -1;
}

void SkinLayer::clickSkinCell(UserSkin* skin) {
  if (!skin)
    return;
  checkGuide();
  playTimeLine(SKINLAYER_TIMELINE_PAGE);
  // A skin no longer listed keeps the index where it was, inside the list.
  const int position = indexOfFamily(skin->getUserSkinId());
  // Set before setSkinData, which shows or hides the arrows by this index.
  if (position >= 0)
    index_ = position;
  setSkinData(skin);
}

// The bounds are tested here as well as in checkLRButton, because a swipe calls onLeft and onRight
// directly, whether or not the arrow is visible.
void SkinLayer::onLeft(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (index_ < 1)
    return;
  showSkinAt(index_ - 1);
}

void SkinLayer::onRight(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (index_ + 1 >= static_cast<int>(skins_.size()))
    return;
  showSkinAt(index_ + 1);
}

// The index must lie inside the list; onLeft and onRight check that before calling. Only browsing
// comes through here, so opening a page from its card makes no gift offer.
void SkinLayer::showSkinAt(int index) {
  index_ = index;
  UiService::getInstance()->showSkillDetails(false, nullptr, 0, 0, "", "");
  setSkinData(static_cast<UserSkin*>(skins_.at(index_)));
  browse_gift_offer::offer(giftOffer_, true, browse_gift_offer::kSkinGift,
                           [] { return kOfferedSkins[UtilMath::getRandNumber(3, 0)]; });
}

// Swipes count only on the page; in the list, or once the way back has begun, the touch is
// refused.
bool SkinLayer::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  if (mode_ != SKINLAYER_TIMELINE_PAGE)
    return false;
  swipe_.begin(touch->getLocation().x);
  return true;
}

// A step acts like a press of the matching arrow. The null sender is harmless because both
// handlers ignore their arguments.
void SkinLayer::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
  const SwipeTracker::Step step = swipe_.move(touch->getLocation().x);
  if (step == SwipeTracker::kPrevious)
    onLeft(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  else if (step == SwipeTracker::kNext)
    onRight(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}

void SkinLayer::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
  swipe_.end();
}

// Works by the notified id, so a quality step brings in the new row: with 1120 shown, a
// notification for 1121 passes the family test and the row of 1121 is shown. While no page has
// been opened, nothing is changed.
void SkinLayer::updateSkin(engine::Ref* object) {
  const int id = IdNotification::idOf(object, -1);
  if (!skin_ || id / 10 != skin_->getUserSkinId() / 10)
    return;
  UserSkin* row = UserSkinService::getInstance()->getUserSkinState(id);
  if (!row || row->getID() == -1)
    return;
  const int position = indexOfFamily(id);
  // Replacing in place keeps the list's length and order, so index_ still points at the same
  // family.
  if (position >= 0)
    skins_.replace(position, row);
  setSkinData(row);
}

// Runs on the "check_guide" notification, at the end of the list timeline and on a card press.
// Without a matching step or its node it returns before nextGuide, so the tutorial does not
// advance; otherwise the target is handed over first.
void SkinLayer::checkGuide() {
  GuideService* guide = GuideService::getInstance();
  engine::Node* target = nullptr;
  if (guide->isGuiding(4, 3))
    target = middleNode_ ? middleNode_->getChildByTag(1) : nullptr;
  else if (guide->isGuiding(4, 6))
    target = propertiesCell_.get();
  else if (guide->isGuiding(401, 3))
    target = topCCB_.get();
  if (!target)
    return;
  guide->setCheckNode(dynamic_cast<ScreenLayer*>(target));
  guide->nextGuide(0.0f);
}
