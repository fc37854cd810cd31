/*
 * Sells guns, knives and wingmen and makes weapons from pieces. Each operation looks the item up,
 * builds a WeaponOffer for its price and lock, tests the funds, and passes charge and grant
 * together to `paid_step::payAndApply`. Analytics go out only after the grant is confirmed.
 * Because a refused write does not restore objects in memory, the weapon row and the piece count
 * are put back by hand.
 */
#include "Service/Game/WeaponShop.h"

#include <functional>
#include <string>

#include "Dao/GoodsDao.h"
#include "Dao/GoodsPresenter.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PaidStep.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/WeaponOffer.h"

namespace {

// The three diamond bases get the item's id added, so weapon 12 bought for diamonds without a
// chapter lock reports 420012. The other three are sent as they are, with the id as text.
constexpr int kChapterUnlockEvent = 410000;
constexpr int kWeaponDiamondEvent = 420000;
constexpr int kWingmanDiamondEvent = 500000;
constexpr int kWeaponBoughtEvent = 140000;
constexpr int kWingmanBoughtEvent = 150000;
constexpr int kWeaponMadeEvent = 141000;

// The player can pay the charge in its currency (the refusal shows its message).
WeaponShop::Outcome checkFunds(int charge, bool diamonds) {
  // Both checks take the change to the balance, hence the negated charge. kBought here means only
  // that the funds suffice; nothing has been paid yet.
  PlayerService* player = PlayerService::getInstance();
  if (diamonds)
    return player->isMoreDiamond(-charge, true) ? WeaponShop::Outcome::kBought
                                                : WeaponShop::Outcome::kShortOfDiamonds;
  return player->isThereEnoughMoney(-charge, true) ? WeaponShop::Outcome::kBought
                                                   : WeaponShop::Outcome::kShortOfGold;
}

// Grants the weapon after `charge`; the row in memory goes back to what it was when the grant
// is not saved.
bool grantWeapon(PlayerWeapons& row, const char* what, int charge, bool diamonds,
                 const std::function<bool()>& before) {
  // Remembered before `addWeapon` receives the row, so that a failed grant can be undone in
  // memory.
  const int status = row.getStatus();
  const int level = row.getLevel();
  const bool saved = paid_step::payAndApply(what, row.getId(), charge, diamonds, [&] {
    // `before` runs inside the paid step and ahead of the grant; if it returns false, `addWeapon`
    // is not called and the step fails.
    return before() && WeaponsDao::getInstance()->addWeapon(&row, row.getId(), 0, true);
  });
  if (!saved) {
    row.setStatus(status);
    row.setLevel(level);
  }
  return saved;
}

void reportWeapon(int event, const char* name, int id) {
  JniService::onEventOneByOne(event, name, std::to_string(id), "", "");
}

}  // namespace

WeaponShop::Outcome WeaponShop::buyWeapon(int weaponId) {
  PlayerWeapons* row = WeaponsDao::getInstance()->findPlayerWeaponsById(weaponId);
  // The id is compared too, so a row returned for some other id is refused instead of sold.
  if (!row || row->getId() != weaponId)
    return Outcome::kNotSold;
  // Holds a reference to the row until the function returns, as the grant still works on it after
  // the checks.
  const engine::RefPtr<PlayerWeapons> held(row);
  const WeaponOffer offer = WeaponOffer::ofWeapon(*row);
  if (!offer.isForSale())
    return Outcome::kNotSold;
  // Comes before the funds check, so a player who lacks both the VIP level and the money gets the
  // VIP refusal.
  if (!PlayerService::getInstance()->isBuyWeaponAction(offer.openCondition))
    return Outcome::kVipRefused;
  const int charge = offer.charge();
  const bool diamonds = offer.chargesDiamonds();
  const Outcome funds = checkFunds(charge, diamonds);
  if (funds != Outcome::kBought)
    return funds;
  // A purchase takes nothing besides the charge, so its `before` step simply succeeds.
  if (!grantWeapon(*row, "the purchase of weapon", charge, diamonds, [] { return true; }))
    return Outcome::kNotSaved;
  if (diamonds) {
    // The chapter lock state comes from the offer read before the grant, so the report matches the
    // price that was charged.
    const int reason =
        (offer.lockState == WeaponOffer::kChapter ? kChapterUnlockEvent : kWeaponDiamondEvent) +
        weaponId;
    JniService::onEventDiamondByCost(reason, charge);
  }
  reportWeapon(kWeaponBoughtEvent, "weapon_buy_id", weaponId);
  return Outcome::kBought;
}

WeaponShop::Outcome WeaponShop::buyWingman(int wingmanId) {
  WingmanDao* wingmen = WingmanDao::getInstance();
  WingmanInfo* info = wingmen->findWingmanData(wingmanId);
  // Owning any step of this wingman's kind blocks the purchase, which is wider than the offer's
  // `owned`, set for this exact step only.
  if (!info || info->getId() != wingmanId || wingmen->isOwnThisKindOfWingman(wingmanId))
    return Outcome::kNotSold;
  const WeaponOffer offer = WeaponOffer::ofWingman(*info);
  if (!offer.isForSale())
    return Outcome::kNotSold;
  // Equals the wingman's price, since `lockOfWingman` does not return kChapter.
  const int charge = offer.charge();
  const Outcome funds = checkFunds(charge, true);
  if (funds != Outcome::kBought)
    return funds;
  const bool saved = paid_step::payAndApply(
      "the purchase of wingman", wingmanId, charge, true,
      [&] { return GoodsDao::getInstance()->addGoods(wingmanId, 1, false).count(wingmanId) == 1; });
  // The wingman is looked up again after the write, so equipping and presenting go ahead only when
  // its row can be found.
  if (!saved || !wingmen->findEquieWingman(wingmanId))
    return Outcome::kNotSaved;
  PlayerService::getInstance()->setEquipmentWingmanid(wingmanId);
  if (GoodsPresenter* presenter = GoodsPresenter::registered())
    presenter->presentWingman(wingmanId);
  JniService::onEventDiamondByCost(kWingmanDiamondEvent + wingmanId, charge);
  JniService::onEventOneByOne(kWingmanBoughtEvent, "wingman_buy", std::to_string(wingmanId), "",
                              "");
  return Outcome::kBought;
}

WeaponShop::Outcome WeaponShop::makeWeapon(int weaponId) {
  PlayerWeapons* row = WeaponsDao::getInstance()->findPlayerWeaponsById(weaponId);
  if (!row || row->getId() != weaponId)
    return Outcome::kNotSold;
  const engine::RefPtr<PlayerWeapons> held(row);
  const WeaponOffer offer = WeaponOffer::ofWeapon(*row);
  if (offer.owned)
    return Outcome::kNotSold;
  GoodsDao* goods = GoodsDao::getInstance();
  // Kept for the test inside the grant, which compares the count after the withdrawal with this
  // one.
  const int pieces = goods->getGamePlayerPropsNumById(offer.pieceGoodsId());
  if (pieces < offer.exchangePieces)
    return Outcome::kShortOfPieces;
  const Outcome funds = checkFunds(offer.exchangeGold, false);
  if (funds != Outcome::kBought)
    return funds;
  bool taken = false;
  const bool saved = grantWeapon(*row, "the synthesis of weapon", offer.exchangeGold, false, [&] {
    // The result is ignored because the count itself is the proof: with 30 held and 20 needed, it
    // must read 10 afterwards.
    static_cast<void>(goods->addGoods(offer.pieceGoodsId(), -offer.exchangePieces, false));
    taken = goods->getGamePlayerPropsNumById(offer.pieceGoodsId()) == pieces - offer.exchangePieces;
    return taken;
  });
  // `taken` can be true although the save failed, for example when `addWeapon` refuses after the
  // pieces were withdrawn; only then is there something to give back.
  if (!saved) {
    // The count held in memory gets back what the rolled-back write took.
    if (taken)
      static_cast<void>(goods->addGoods(offer.pieceGoodsId(), offer.exchangePieces, false));
    return Outcome::kNotSaved;
  }
  reportWeapon(kWeaponMadeEvent, "weapon_synthesis_id", weaponId);
  return Outcome::kBought;
}
