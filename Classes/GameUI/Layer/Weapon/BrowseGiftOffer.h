// The gift pack a browsing screen may offer as its shown item changes (the armory's panel, the
// skin screen's page, the details page). With switch 7 on, the weapon pack (kind 12, pack 1) is
// offered once per screen, only where the screen allows it now. Otherwise the timed rule
// decides (`PayInfoDao::isShowTimePackage` with 0.5): then the pack of the kind drawn by `draw`
// is offered when its switch is on; without rewarded videos ("playVedio" 0) only while gift
// packs are shown today, and the offer stops further timed offers until they are allowed again
// (`PayInfoDao::setShowLimitPackage`).
//
// Stateless; GL thread only.
#pragma once

#include <functional>

namespace browse_gift_offer {

constexpr int kWeaponGift = 12;
constexpr int kWingmanGift = 13;
constexpr int kSkinGift = 14;

// `offerOnce` is the screen's flag, cleared by the switch-7 offer; `onceAllowed` says whether
// that offer may be made for the shown item.
void offer(bool& offerOnce, bool onceAllowed, int kind, const std::function<int()>& draw);

}  // namespace browse_gift_offer
