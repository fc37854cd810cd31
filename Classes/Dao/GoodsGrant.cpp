/*
 * Carries out one grant: `grant` sorts the goods by id range and each branch changes the store
 * that holds them, then answers what was credited. Currencies go to the wallet, box counts and
 * counted goods through `GoodsDao::changePlayerProps`, and weapons, wingmen and skins to their own
 * rows. The branches check the save before they credit anything or open a dialog. Some grants lead
 * to another one through `GoodsDao::addGoods`: wingman debris and weekly activity. Currencies, box
 * counts and counted goods follow `now_`, while pieces, wingman and skin rows are written at once.
 */
#include "Dao/GoodsGrant.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Dao/ActivityRewardDao.h"
#include "Dao/AnalyticsReporter.h"
#include "Dao/BattleCounters.h"
#include "Dao/CurrencyWallet.h"
#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/GoodsPresenter.h"
#include "Dao/MessagePresenter.h"
#include "Dao/PlayerAchievementDao.h"
#include "Dao/PlayerEquipment.h"
#include "Dao/PlayerTreasureDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/WeaponInfo.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/PlayerProps.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/UserSkin.h"
#include "Model/Data/Wingman.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/GoodsInfoFinder.h"
#include "Service/DataBase/Finders/UserSkinFinder.h"
#include "Service/DataBase/Finders/WingmanInfoFinder.h"
#include "Util/IdNotification.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"

namespace {

// The weapon type that keeps its piece data in `WeaponInfo`; other types keep it in `GunInfo`.
constexpr int kKnifeType = 3;
// Only a bought weapon turns into pieces: one on try-out today (3) or locked after its try-out
// day (2) is not the player's, so a grant makes it theirs.
constexpr int kOwnedStatus = 1;
// The goods id is added to the base to make the event id.
constexpr int kGainEventBase = 900000;
constexpr int kLossEventBase = 910000;
constexpr int kBoxEvent = 398000;
constexpr int kSkinAchievement = 5;
constexpr int kWingmanAchievement = 8;

// The debris a wingman grant gives by the quality step it counts from; none past step 4.
int debrisOfStep(int step) {
  static const int kDebris[] = {10, 20, 35, 55, 80};
  return step >= 0 && step < 5 ? kDebris[step] : 0;
}

void post(const char* name) {
  engine::NotificationCenter::getInstance()->postNotification(name);
}

[[nodiscard]] GoodsDao* goods() {
  return GoodsDao::getInstance();
}

}  // namespace

GoodsGrant::Credited GoodsGrant::grant(int goodsId, int count) const {
  if (goodsId == GoodsDao::kGold)
    return grantGold(count);
  if (goodsId == GoodsDao::kDiamond)
    return grantDiamonds(count);
  // Gold, diamonds and boxes branch off before the sign check below, because their counts may also
  // go down.
  if (GoodsDao::isTreasureBox(goodsId))
    return grantBoxes(goodsId, count);
  const bool single =
      GoodsDao::isWeapon(goodsId) || GoodsDao::isWingman(goodsId) || GoodsDao::isSkin(goodsId);
  if (!single)
    return grantCounted(goodsId, count);
  // A weapon, a wingman or a skin is owned or not: a grant gives exactly one, whatever the
  // count, and there is nothing to take.
  if (count < 0) {
    LOG_WARNING("goods %d cannot be taken (count %d)", goodsId, count);
    return {};
  }
  if (GoodsDao::isWeapon(goodsId))
    return grantWeapon(goodsId);
  if (GoodsDao::isWingman(goodsId))
    return grantWingman(goodsId);
  return grantSkin(goodsId);
}

GoodsGrant::Credited GoodsGrant::grantGold(int count) const {
  const bool saved = addToWallet(GoodsDao::kGold, count);
  // The gold counter is refreshed whether or not the save succeeded; the diamonds have no such
  // step.
  BattleCounters::refresh(BattleCounters::kGold);
  if (!saved)
    return notSaved(GoodsDao::kGold, count);
  if (show_ && count > 0)
    showGoods(GoodsDao::kGold, count);
  return {{GoodsDao::kGold, count}};
}

GoodsGrant::Credited GoodsGrant::grantDiamonds(int count) const {
  if (!addToWallet(GoodsDao::kDiamond, count))
    return notSaved(GoodsDao::kDiamond, count);
  if (show_ && count > 0)
    showGoods(GoodsDao::kDiamond, count);
  return {{GoodsDao::kDiamond, count}};
}

bool GoodsGrant::addToWallet(int goodsId, int count) const {
  CurrencyWallet* wallet = CurrencyWallet::registered();
  if (!wallet) {
    LOG_ERROR("goods %d x %d: no wallet holds the player's gold and diamonds", goodsId, count);
    return false;
  }
  return goodsId == GoodsDao::kGold ? wallet->addGold(count, now_)
                                    : wallet->addDiamonds(count, now_);
}

GoodsGrant::Credited GoodsGrant::grantWeapon(int goodsId) const {
  PlayerWeapons* row = WeaponsDao::getInstance()->findPlayerWeaponsById(goodsId);
  if (!row)
    return {};
  if (row->getStatus() == kOwnedStatus)
    return exchangeForPieces(row);
  // A weapon that cannot be added is neither credited nor revealed.
  if (!WeaponsDao::getInstance()->addWeapon(row, goodsId, 0, false))
    return {};
  if (show_)
    showReveal(goodsId, row->getWType(), false);
  return {{goodsId, 1}};
}

// The answer names the pieces, not the weapon: an owned weapon with mark 3 and 20 exchange pieces
// credits 20 of goods 703. The count is changed directly rather than through `addGoods`, so the
// "update_piece" notification and the gain event of `grantCounted` do not follow.
GoodsGrant::Credited GoodsGrant::exchangeForPieces(PlayerWeapons* row) const {
  const bool knife = row->getWType() == kKnifeType;
  const int pieces =
      knife ? row->getWeaponInfo()->getExchangePiece() : row->getGunInfo()->getExchangePiece();
  const int mark = knife ? row->getWeaponInfo()->getMark() : row->getGunInfo()->getMark();
  const int pieceId = GoodsDao::kFirstPiece + mark;
  // Without an exchange amount the grant gives nothing and opens no dialog.
  if (pieces <= 0)
    return {};
  if (!goods()->changePlayerProps(pieceId, pieces, true).saved)
    return notSaved(pieceId, pieces);
  showGoods(pieceId, pieces);
  return {{pieceId, pieces}};
}

// For a kind already owned, the answer holds only the debris, even when the wingman was raised;
// `goodsId` is credited only for a new kind.
GoodsGrant::Credited GoodsGrant::grantWingman(int goodsId) const {
  if (!WingmanInfoFinder::byId(goodsId).found()) {
    LOG_WARNING("wingman %d has no configuration row: not granted", goodsId);
    return {};
  }
  Credited credited;
  if (WingmanDao::getInstance()->isOwnThisKindOfWingman(goodsId)) {
    const int debris = raiseOwnedWingman(goodsId);
    // Failure is negative because 0 is a valid result, for steps that give no debris. Leaving here
    // keeps the equipped wingman as it was and skips the update notification.
    if (debris < 0)
      return notSaved(goodsId, 1);
    // The inner grant is told not to show anything; the dialog opens below, once it is known that
    // the debris was credited.
    if (debris > 0)
      credited = goods()->addGoods(GoodsDao::kWingmanDebris, debris, false);
    PlayerEquipment& slots = PlayerEquipment::current();
    const int equipped = slots.getEquipmentWeaponId(PlayerEquipment::kWingmanSlot);
    // The slot follows the raise only within the same kind and only upwards: with 311 equipped, a
    // grant of 313 equips 313, while an equipped 315 or 321 stays.
    if (equipped / 10 == goodsId / 10 && equipped < goodsId)
      slots.setEquipmentWeaponId(PlayerEquipment::kWingmanSlot, goodsId);
    if (show_ && credited.count(GoodsDao::kWingmanDebris))
      showGoods(GoodsDao::kWingmanDebris, debris);
  } else if (addNewWingman(goodsId)) {
    credited[goodsId] = 1;
  }
  WingmanDao::getInstance()->updataAllKindOfWingman();
  IdNotification::post("wingman_update", goodsId);
  return credited;
}

// Call this only when the kind is owned, as the row is used without a null check. The debris comes
// from the lower of the two steps. Owned 311 and granted 313: the row becomes 313 at level 0 and
// step 1 gives 20. Owned 313 and granted 311: the row is untouched and step 1 again gives 20.
int GoodsGrant::raiseOwnedWingman(int goodsId) const {
  Wingman* owned = WingmanDao::getInstance()->isOwnThisKindOfWingman(goodsId);
  // Read before the row is changed, since the debris and the log need the old id.
  const int ownedId = owned->getWingmanInfo()->getId();
  if (ownedId >= goodsId)
    return debrisOfStep(goodsId % 10);
  owned->setLevel(0);
  owned->setWingmanInfo(WingmanDao::getInstance()->findWingmanData(goodsId));
  if (!DataBaseService::getInstance()->saveOrUpdate(owned, true, true)) {
    LOG_ERROR("wingman %d: the raise from %d is not saved", goodsId, ownedId);
    return -1;
  }
  return debrisOfStep(ownedId % 10);
}

bool GoodsGrant::addNewWingman(int goodsId) const {
  const engine::RefPtr<Wingman> wingman = engine::makeRef<Wingman>();
  wingman->setID(-1);
  wingman->setWingmanInfo(WingmanDao::getInstance()->findWingmanData(goodsId));
  const bool saved = DataBaseService::getInstance()->saveByAutoIncrement(wingman.get(), true);
  if (!saved) {
    // Called for its log line only; the caller learns of the failure from the false below and
    // credits nothing.
    notSaved(goodsId, 1);
    return false;
  }
  // The achievement and the feature opening wait for the saved row, so a failed write cannot
  // unlock either.
  PlayerAchievementDao::getInstance()->checkAchievement(kWingmanAchievement, true);
  openFeature("isWingmanOpen", "not_open6");
  if (show_)
    showReveal(goodsId, 0, true);
  return true;
}

GoodsGrant::Credited GoodsGrant::grantBoxes(int goodsId, int count) const {
  // A count below zero changes only the stored number: no slot is emptied, and the answer is empty
  // even when the save succeeds.
  if (count <= 0) {
    if (!goods()->changePlayerProps(goodsId, count, now_).saved)
      notSaved(goodsId, count);
    return {};
  }
  int added = 0;
  for (int i = 0; i < count; ++i) {
    // A box that finds no slot is skipped and not counted. If 3 boxes are granted and one slot is
    // free, 1 is credited.
    if (!PlayerTreasureDao::getInstance()->addTreasure(goodsId))
      continue;
    // The box is the player's once its slot holds it; the count beside it only mirrors it.
    if (!goods()->changePlayerProps(goodsId, 1, now_).saved)
      LOG_ERROR("box %d: the box count is not saved (the box is in its slot)", goodsId);
    ++added;
  }
  if (added == 0)
    return {};
  // One event is sent for the whole grant, however many boxes were added.
  AnalyticsReporter::event(kBoxEvent, "get_box", std::to_string(goodsId), "", "");
  if (show_)
    showGoods(goodsId, added);
  return {{goodsId, added}};
}

GoodsGrant::Credited GoodsGrant::grantSkin(int goodsId) const {
  UserSkin* skin = UserSkinFinder::byUserSkinId(goodsId).record();
  if (!skin) {
    LOG_WARNING("skin %d has no UserSkin row: not granted", goodsId);
    return {};
  }
  // Kept so that a failed save can be undone in memory.
  const int stateBefore = skin->getState();
  // A skin that is already owned takes the same path: it is saved again and credited as 1, with
  // nothing given in exchange.
  skin->setState(1);
  if (!DataBaseService::getInstance()->saveOrUpdate(skin, true, true)) {
    skin->setState(stateBefore);  // the cached row must not show the skin as owned
    return notSaved(goodsId, 1);
  }
  IdNotification::post("skin_update", goodsId);
  PlayerAchievementDao::getInstance()->checkAchievement(kSkinAchievement, true);
  openFeature("isSkinOpen", "not_open7");
  return {{goodsId, 1}};
}

int GoodsGrant::armourRoom() {
  const GoodsInfo* info = GoodsInfoFinder::byId(GoodsDao::kArmour).record();
  if (!info)
    return std::numeric_limits<int>::max();  // no catalogue row, no known cap
  const PlayerProps* armour = goods()->lookUpPlayerProps(GoodsDao::kArmour).record();
  // With a cap of 100, a count of 80 leaves 20, a missing row leaves the whole 100, and a count of
  // 120 leaves 0 rather than -20.
  return std::max(0, info->getPower() - (armour ? static_cast<int>(armour->getNum()) : 0));
}

GoodsGrant::Credited GoodsGrant::grantCounted(int goodsId, int count) const {
  if (goodsId == GoodsDao::kArmour && count > 0) {
    // The armour never rises above its cap: only what fits is credited.
    count = std::min(count, armourRoom());
    // Full armour answers an entry with count 0, not an empty map, and causes no write, event or
    // dialog.
    if (count == 0)
      return {{goodsId, 0}};
  }
  // The notifications, the event and the dialog below all depend on this save.
  if (!goods()->changePlayerProps(goodsId, count, now_).saved)
    return notSaved(goodsId, count);
  if (goodsId == GoodsDao::kGrenade) {
    BattleCounters::refresh(BattleCounters::kGrenades);
  } else if (goodsId == GoodsDao::kBloodBag) {
    BattleCounters::refresh(BattleCounters::kBloodBags);
  } else if (goodsId == GoodsDao::kBigSkill) {
    BattleCounters::refresh(BattleCounters::kBigSkillCharges);
  } else if (GoodsDao::isStone(goodsId)) {
    post("update_stone");
    post("check_tips");
  } else if (GoodsDao::isPiece(goodsId)) {
    post("update_piece");
  } else if (goodsId == GoodsDao::kDailyActivity) {
    // Only gains are copied to the weekly points; taking daily points leaves them alone. The inner
    // grant is for another id, so it does not come back here. It runs before the activity check,
    // so that check comes after both counts have changed.
    if (count > 0)
      goods()->addGoods(GoodsDao::kWeeklyActivity, count, false);
    ActivityRewardDao::getInstance()->checkPlayerTaskActive();
  }
  const bool gained = count > 0;
  // Gains and losses get separate event ids, and the value sent is positive for both: 5 grenades
  // gained send 900003 with 5, and 2 spent send 910003 with 2.
  const int event = goodsId + (gained ? kGainEventBase : kLossEventBase);
  AnalyticsReporter::eventWithValue(event, gained ? count : -count, "get_goods",
                                    std::to_string(goodsId), "", "");
  if (show_ && count > 0)
    showGoods(goodsId, count);
  // The credit is the count after the armour cut, and is negative when goods were taken.
  return {{goodsId, count}};
}

void GoodsGrant::openFeature(const char* saveKey, const char* textKey) {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  // A key that is already set ends the call, so the message is not repeated with each later skin
  // or wingman.
  if (dictionary->findIntValue(saveKey) != 0)
    return;
  // A failed save is only logged; the notification and the message still go out.
  if (!dictionary->setValue(1, saveKey, true))
    LOG_ERROR("the opened feature \"%s\" is not saved", saveKey);
  post("check_function");
  MessagePresenter::show(dictionary->findInfoStringValue(textKey));
}

GoodsGrant::Credited GoodsGrant::notSaved(int goodsId, int count) {
  LOG_ERROR("goods %d x %d: the grant is not saved; nothing is credited", goodsId, count);
  return {};
}

void GoodsGrant::showGoods(int goodsId, int count) {
  if (GoodsPresenter* presenter = GoodsPresenter::registered())
    presenter->presentGoods(goodsId, count);
}

// `weaponType` matters only for weapons; the wingman call passes 0 and it is not read.
void GoodsGrant::showReveal(int goodsId, int weaponType, bool wingman) {
  GoodsPresenter* presenter = GoodsPresenter::registered();
  if (!presenter)
    return;
  if (wingman) {
    presenter->presentWingman(goodsId);
  } else {
    presenter->presentWeapon(goodsId, weaponType);
  }
}
