/*
 * Prices a quality step and carries it out. `ofSkin` and `ofWingman` build a cost, with `nextId` 0
 * as the one sign that no step exists; the raise methods work the cost out anew, pass it to
 * `checkFunds` and then hand the payment and the changes to `paid_step::payAndApply`. What a
 * failed step changed outside the database is put back by hand, so the old ids and flags are read
 * before the payment starts. Analytics and world messages follow only after a successful save.
 */
#include "Service/Game/QualityStep.h"

#include <map>
#include <string>

#include "Dao/GoodsDao.h"
#include "Dao/WingmanDao.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Model/Config/UserSkinInfo.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/UserSkin.h"
#include "Model/Data/Wingman.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PaidStep.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Game/WorldMessageManager.h"
#include "engine/base/RefPtr.h"

namespace {

// The old id is added to the two diamond events, so skin 1012 reports 601012; the two step events
// are sent as they stand.
constexpr int kSkinDiamondEvent = 600000;
constexpr int kSkinStepEvent = 162000;
constexpr int kWingmanDiamondEvent = 510000;
constexpr int kWingmanStepEvent = 152000;

// The looks of a skin id, or null when it has none.
const UserSkinImageInfo* looksOf(int skinId) {
  // A record with id -1 counts as none, so callers need only a null test.
  const UserSkinImageInfo* looks = UserSkinService::getInstance()->getSkinImageInfo(skinId);
  return looks && looks->getId() != -1 ? looks : nullptr;
}

// A cost that would pay the player is no cost: the step is not offered.
QualityStep::Cost offered(const QualityStep::Cost& cost) {
  // Zero passes, so a free step is still offered. A negative `needed` would turn the subtraction
  // in `takeGoods` into a gift.
  return cost.price < 0 || cost.needed < 0 ? QualityStep::Cost{} : cost;
}

// Takes the goods of the cost; true when the count held went down by exactly that.
bool takeGoods(const QualityStep::Cost& cost) {
  GoodsDao* goods = GoodsDao::getInstance();
  // The result of `addGoods` is dropped because the count read back decides: with 30 held and 20
  // needed it must be 10. Any other count, also one from a stale `held`, makes the step fail.
  static_cast<void>(goods->addGoods(cost.goodsId, -cost.needed, false));
  return goods->getPlayerPropsNumById(cost.goodsId) == cost.held - cost.needed;
}

// After a rolled-back step the count held is the count before it again: a count read back that
// still lacks what the step took gets it back.
void restoreGoods(const QualityStep::Cost& cost) {
  GoodsDao* goods = GoodsDao::getInstance();
  // With 30 held before and 10 read back, 20 are missing and added again. When the count already
  // reads 30 nothing is added, so the goods can't be returned twice.
  const int missing = cost.held - goods->getPlayerPropsNumById(cost.goodsId);
  if (missing > 0)
    static_cast<void>(goods->addGoods(cost.goodsId, missing, false));
}

void reportStep(int costEvent, int oldId, int price, int stepEvent, const char* name, int newId) {
  JniService::onEventDiamondByCost(costEvent + oldId, price);
  JniService::onEventOneByOne(stepEvent, name, std::to_string(newId), "", "");
}

void announce(EM_MESSAGE_TYPE type, int newId) {
  // The map pairs the new id with its last digit plus one: 1013 is sent as {1013, 4}.
  if (WorldMessageManager* messages = WorldMessageManager::getInstance())
    messages->checkItemAndShowMSG(type, std::map<int, int>{{newId, newId % 10 + 1}});
}

}  // namespace

QualityStep::Cost QualityStep::ofSkin(const UserSkin& skin) {
  UserSkinService* skins = UserSkinService::getInstance();
  const int id = skin.getUserSkinId();
  const UserSkinInfo* info = skins->getSkinInfo(id);
  // The record must carry the very id asked for; one with another id is treated as missing, as is
  // a next id below 1.
  if (!info || info->getId() != id || info->getUpQualityId() < 1)
    return {};
  const int next = info->getUpQualityId();
  const UserSkinInfo* nextInfo = skins->getSkinInfo(next);
  const UserSkinImageInfo* looks = looksOf(id);
  const UserSkinImageInfo* nextLooks = looksOf(next);
  // Both ids need looks, and the names must match, so a next id that leads to a different skin
  // gives no step.
  if (!nextInfo || nextInfo->getId() != next || !looks || !nextLooks ||
      looks->getName() != nextLooks->getName())
    return {};
  const int souls = info->getSoulId();
  // The values follow the field order of `Cost`: next id, goods id, held, needed, price.
  return offered({next, souls, GoodsDao::getInstance()->getPlayerPropsNumById(souls),
                  info->getUpQualityNeedSoul(), info->getUpQualityPrice()});
}

QualityStep::Cost QualityStep::ofWingman(int wingmanId) {
  WingmanDao* wingmen = WingmanDao::getInstance();
  // Ownership comes first: a wingman the player lacks has no cost, even if its next quality
  // exists.
  if (!wingmen->findEquieWingman(wingmanId))
    return {};
  const WingmanInfo* info = wingmen->findWingmanData(wingmanId);
  const WingmanInfo* next = wingmen->findWingmanData(wingmanId + 1);
  // Ids of one kind run on by one per quality, so at the top quality id + 1 is absent or belongs
  // to another kind; the name comparison catches the second case.
  if (!info || info->getId() != wingmanId || !next || next->getId() != wingmanId + 1 ||
      next->getName() != info->getName())
    return {};
  return offered({wingmanId + 1, kDebrisGoodsId,
                  GoodsDao::getInstance()->getPlayerPropsNumById(kDebrisGoodsId),
                  info->getDebrisNumber(), info->getUplevePrice()});
}

QualityStep::Outcome QualityStep::checkFunds(const Cost& cost) {
  // The price goes in negated, as a change to the balance. `kRaised` from this method means only
  // that both funds suffice; nothing has been taken yet.
  if (!PlayerService::getInstance()->isMoreDiamond(-cost.price, true))
    return Outcome::kShortOfDiamonds;
  return cost.held < cost.needed ? Outcome::kShortOfGoods : Outcome::kRaised;
}

QualityStep::Outcome QualityStep::raiseSkin(UserSkin* skin) {
  UserSkinService* skins = UserSkinService::getInstance();
  // The argument serves only for its id; all later work uses the row looked up here. Null, a row
  // with id -1 and state 0 all end as `kNoNextQuality`.
  UserSkin* row = skin ? skins->getUserSkinState(skin->getUserSkinId()) : nullptr;
  if (!row || row->getID() == -1 || row->getState() == 0)
    return Outcome::kNoNextQuality;
  // Keeps the row alive to the end of the method, since it is still written to after a failed
  // payment.
  const engine::RefPtr<UserSkin> held(row);
  const Cost cost = ofSkin(*row);
  if (cost.nextId == 0)
    return Outcome::kNoNextQuality;
  const Outcome funds = checkFunds(cost);
  if (funds != Outcome::kRaised)
    return funds;
  // These three are read before `upQuality` can change them; the undo and the report need the old
  // values.
  const int oldId = row->getUserSkinId();
  const int oldLevel = row->getLevel();
  const bool worn = skins->getUsingSkinId() == oldId;
  bool taken = false;
  const bool saved =
      paid_step::payAndApply("the quality step of skin", oldId, cost.price, true, [&] {
        // Goods go first, and `upQuality` runs only if they were taken exactly. `taken` lives
        // outside the lambda so the failure branch knows whether goods may need restoring.
        taken = takeGoods(cost);
        return taken && skins->upQuality(row);
      });
  if (!saved) {
    if (taken)
      restoreGoods(cost);
    // Undoing the save doesn't reset this object in memory, so its id and level are written back
    // here.
    row->setUserSkinId(oldId);
    row->setLevel(oldLevel);
    // The old skin is put on again only if it was worn before and the failed step changed that.
    if (worn && skins->getUsingSkinId() != oldId)
      skins->useSkin(oldId);
    return Outcome::kNotSaved;
  }
  reportStep(kSkinDiamondEvent, oldId, cost.price, kSkinStepEvent, "skin_qualityyup", cost.nextId);
  // A next id ending in 0 is not announced; 1011 is.
  if (cost.nextId % 10 > 0)
    announce(EM_MESSAGE_TYPE_SKIN_QUALITY, cost.nextId);
  return Outcome::kRaised;
}

QualityStep::Outcome QualityStep::raiseWingman(int wingmanId) {
  WingmanDao* wingmen = WingmanDao::getInstance();
  const Cost cost = ofWingman(wingmanId);
  // With `nextId` 0 both lookups are skipped, so one test below covers no step, no owned row and
  // no next record.
  Wingman* owned = cost.nextId != 0 ? wingmen->findEquieWingman(wingmanId) : nullptr;
  WingmanInfo* next = owned ? wingmen->findWingmanData(cost.nextId) : nullptr;
  if (!owned || !next)
    return Outcome::kNoNextQuality;
  const engine::RefPtr<Wingman> heldRow(owned);
  const Outcome funds = checkFunds(cost);
  if (funds != Outcome::kRaised)
    return funds;
  PlayerService* player = PlayerService::getInstance();
  // Read before the payment, because the re-equip changes the very id it is compared with.
  const bool equipped = player->getEquipmentWingmanId() == wingmanId;
  bool taken = false;
  const bool saved =
      paid_step::payAndApply("the quality step of wingman", wingmanId, cost.price, true, [&] {
        taken = takeGoods(cost);
        if (!taken)
          return false;
        // The order matters: goods, then the row's new info and level, then its save, and the
        // re-equip last, so the equipped id moves only once the row was accepted.
        owned->setWingmanInfo(next);
        owned->setLevel(0);
        if (!DataBaseService::getInstance()->saveOrUpdate(owned, true, true))
          return false;
        if (equipped)
          player->setEquipmentWingmanid(cost.nextId);
        // The equipped id is read back to prove that the re-equip took hold; otherwise the whole
        // step fails. An unequipped wingman has nothing to prove.
        return !equipped || player->getEquipmentWingmanId() == cost.nextId;
      });
  if (!saved) {
    if (taken)
      restoreGoods(cost);
    // Puts the old wingman back in its place if the re-equip had already happened when the step
    // failed.
    if (equipped && player->getEquipmentWingmanId() != wingmanId)
      player->setEquipmentWingmanid(wingmanId);
    return Outcome::kNotSaved;
  }
  reportStep(kWingmanDiamondEvent, wingmanId, cost.price, kWingmanStepEvent, "wingman_qualityup",
             cost.nextId);
  // Next ids ending in 0 or 1 are not announced; those ending in 2 to 9 are.
  if (cost.nextId % 10 > 1)
    announce(EM_MESSAGE_TYPE_WINGMAN_QUALITY, cost.nextId);
  wingmen->updataAllKindOfWingman();
  return Outcome::kRaised;
}
