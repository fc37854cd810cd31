// The level-up dialog's steps: a weapon's, a skin's and a wingman's level-up, and the paid
// offer that takes the item to level 5. Each takes its price and makes its step in one save
// transaction; a refused write spends nothing, shows no success and posts nothing.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Dao/GoodsDao.h"
#include "Dao/PayInfoDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Upgrade/ImprovementNews.h"
#include "GameUI/Layer/Upgrade/ImprovementSave.h"
#include "GameUI/Layer/Upgrade/UpgradeDialog.h"
#include "GameUI/Layer/Upgrade/UpgradePrices.h"
#include "Model/Config/TriggerGiftBagInfo.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/UserSkin.h"
#include "Model/Data/Wingman.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/TaskService.h"
#include "Service/Game/UpgradeOfferRaise.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "Util/IdNotification.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kTapSound = "zy_button";
constexpr int kGoldPage = 1;
constexpr int kDiamondPage = 2;
constexpr int kReorderCodeType = 4;
constexpr int kWeaponGuide = 205;
constexpr int kSkinGuide = 401;
constexpr int kAnyWeaponSlot = -1;
constexpr int kSkinSlot = 6;
constexpr int kHealthBuff = 41;
// The event code joins base, level and weapon id into one number: weapon 12 leaving level 3 gives
// 400000 + 1000 x 3 + 12 = 403012. The level counted is the one before the step.
constexpr int kDiamondCostBase = 400000;
constexpr int kDiamondCostPerLevel = 1000;
constexpr int kWeaponEvent = 142000;
constexpr int kWingmanEvent = 151000;
constexpr int kSkinEvent = 161000;

int codeType() {
  return PropertiesService::getInstance()->getIntDataForKey("code_type");
}

void message(const std::string& key) {
  if (PopUpDialog* toast = PopUpDialog::getInstance())
    toast->showMessage(LanguageService::getInstance()->getInternationString(key));
}

void openMall(int page) {
  static_cast<void>(MallDialog::showMallDialog(page, nullptr, {}, false));
}

// Short of diamonds: the mall's diamond page, except for the builds that forbid it.
void openDiamondPage() {
  if (codeType() != 3 && codeType() != 6)
    openMall(kDiamondPage);
}

void report(int event, const char* idName, int id, const char* levelName, int level) {
  JniService::onEventOneByOne(event, idName, std::to_string(id), levelName, std::to_string(level));
}

void success() {
  SoundService::getInstance()->playEffect("wq_upweapon", false);
  message("RELATEDTIPS1");
}

// The power popup of an equipped item; the running scene holds the popup, if one opens.
void showPower(int healthBefore) {
  static_cast<void>(GameService::getInstance()->addZhanLi(healthBefore, false));
}

}  // namespace

// Tests the limit and tells the player in one call, with the text picked by item kind. Each
// level-up method asks again after onUpgrade_1 did, so the limit holds there too when such a
// method is reached another way; on the normal path the second call finds a lower level and shows
// nothing.
bool UpgradeDialog::refusesMaxLevel() const {
  if (itemLevel() < kMaxLevel)
    return false;
  message(kind_ == EM_UPGRADEDIALOG_TYPE_WEAPON ? "weapon_level_max"
          : kind_ == EM_UPGRADEDIALOG_TYPE_SKIN ? "skin_level_max"
                                                : "wingman_level_max");
  return true;
}

void UpgradeDialog::onUpgrade_1(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (clickLock_ || !item_)
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  if (refusesMaxLevel())
    return;
  if (kind_ == EM_UPGRADEDIALOG_TYPE_WEAPON)
    weaponLevelup();
  else if (kind_ == EM_UPGRADEDIALOG_TYPE_SKIN)
    skinLevelup();
  else if (kind_ == EM_UPGRADEDIALOG_TYPE_WINGMAN)
    wingmanLevelup();
}

// Reads the item's level as it stands, so a caller must have raised the row before calling. At the
// top level there is no further step to show and the dialog removes itself; below it the dialog is
// filled again with the next step's figures.
void UpgradeDialog::refillOrClose() {
  engine::log("screen: %s raised item %d to level %d", kOverlayName, itemId(), itemLevel());
  if (itemLevel() >= kMaxLevel) {
    removeSelf();
    return;
  }
  if (kind_ == EM_UPGRADEDIALOG_TYPE_WEAPON)
    initWithWeapon();
  else if (kind_ == EM_UPGRADEDIALOG_TYPE_SKIN)
    initWithSkin();
  else
    initWithWingman();
}

void UpgradeDialog::weaponLevelup() {
  PlayerWeapons* row = weapon();
  if (!row || refusesMaxLevel())
    return;
  // The local reference keeps the row alive until the method returns, whatever the calls below do
  // with the dialog's own hold on it.
  const engine::RefPtr<PlayerWeapons> kept = row;
  // A weapon's pieces are a goods id made from its mark: mark 12 gives goods 712.
  const int pieces = GoodsDao::kFirstPiece + upgrade_prices::markOf(*row);
  const int needed = upgrade_prices::piecesNeeded(*row);
  // Price, piece count and currency all depend on the level, so they are read before setLevel. A
  // weapon at level 2 pays gold for its step to 3; at level 3 it pays diamonds for the step to 4.
  const int price = upgrade_prices::weaponPrice(*row);
  const bool diamonds = upgrade_prices::paysInDiamonds(*row);
  PlayerService* player = PlayerService::getInstance();
  // Pieces are tested before money.
  if (GoodsDao::getInstance()->getGamePlayerPropsNumById(pieces) < needed) {
    message("no_piece");
    return;
  }
  // The test gets the same signed amount that the transaction takes later, so a price of 300 is
  // tested and charged as -300. When gold is short, the mall opens and the step is dropped; the
  // player has to tap again after buying.
  if (!diamonds && !player->isThereEnoughMoney(-price, true)) {
    openMall(kGoldPage);
    return;
  }
  if (diamonds && !player->isMoreDiamond(-price, true)) {
    openDiamondPage();
    return;
  }
  const int level = row->getLevel();
  const ImprovementSave save({pieces});
  const bool saved = save.run("the weapon's level-up", [&] {
    // Payment comes first, and a refusal ends the step before the row is touched. Each later part
    // runs only if the one before it succeeded, and a single false makes the whole run fail.
    if (!(diamonds ? player->addDiamond(-price, true) : player->addMoney(-price, true)))
      return false;
    row->setLevel(level + 1);
    // An empty answer from addGoods counts as a refusal, so a step that needs no pieces must not
    // ask it at all. A step needing 5 pieces adds -5.
    return WeaponsDao::getInstance()->saveOrUpdate(row, true) &&
           (needed <= 0 || !GoodsDao::getInstance()->addGoods(pieces, -needed, false).empty());
  });
  if (!saved) {
    // The row object was already raised in memory when a later write failed, so its level is put
    // back by hand before the dialog is filled from it again. If the payment itself failed, this
    // sets the level it still has.
    row->setLevel(level);
    initWithWeapon();
    return;
  }
  const int id = row->getId();
  if (diamonds)
    JniService::onEventDiamondByCost(kDiamondCostBase + kDiamondCostPerLevel * level + id, price);
  // The first step, from level 0 to 1, makes no news; the step from 1 to 2 is the first that does.
  if (level + 1 > 1)
    ImprovementNews::weapon(EM_MESSAGE_TYPE_WEAPON_LEVEL, id, level + 1);
  TaskService::getInstance()->checkTask(EM_TASK_WEAPON_LEVEL, 1);
  success();
  IdNotification::post("weapon_update", id);
  report(kWeaponEvent, "weapon_upgrade", id, "level", level + 1);
  if (guiding_)
    static_cast<void>(GuideService::getInstance()->checkNeedGuide(this, kWeaponGuide, true));
  if (player->isExistEquipmentWeapon(kAnyWeaponSlot, id))
    showPower(0);
  // Stays last because it may remove the dialog, while the guide check above still uses `this` and
  // `guiding_`.
  refillOrClose();
}

void UpgradeDialog::skinLevelup() {
  UserSkin* row = skin();
  if (!row || refusesMaxLevel())
    return;
  const engine::RefPtr<UserSkin> kept = row;
  UserSkinService* skins = UserSkinService::getInstance();
  PlayerService* player = PlayerService::getInstance();
  const int price = skins->getUserSkinStar(row->getUserSkinId());
  if (!player->isThereEnoughMoney(-price, true)) {
    openMall(kGoldPage);
    return;
  }
  // Taken before the raise, since showPower is to be given the health from before the new level.
  const int healthBefore = skins->getBuffHelper()->getBuffValue(kHealthBuff);
  const int level = row->getLevel();
  const ImprovementSave save({});
  // The skin service answers false, changing nothing, when its row is not saved.
  const bool saved = save.run("the skin's level-up", [&] {
    return player->addMoney(-price, true) && skins->upLevel(row, false);
  });
  if (!saved) {
    // Matters when upLevel succeeded but the transaction as a whole did not: the service has then
    // already raised the row in memory.
    row->setLevel(level);
    initWithSkin();
    return;
  }
  const int id = row->getUserSkinId();
  TaskService::getInstance()->checkTask(EM_TASK_SKIN_LEVEL, 1);
  report(kSkinEvent, "userSkinID", id, "userSkinLv", row->getLevel());
  IdNotification::post("skin_update", id);
  success();
  if (guiding_)
    static_cast<void>(GuideService::getInstance()->checkNeedGuide(this, kSkinGuide, true));
  if (player->isExistEquipmentWeapon(kSkinSlot, id))
    showPower(healthBefore);
  refillOrClose();
}

void UpgradeDialog::wingmanLevelup() {
  WingmanInfo* info = wingman();
  // The dialog's item is the wingman's config row, which has no level of the player's; the level
  // lives in the owned row, found by the config id. Without an owned row there is nothing to raise
  // and the tap does nothing.
  Wingman* owned = info ? WingmanDao::getInstance()->findEquieWingman(info->getId()) : nullptr;
  if (!owned || refusesMaxLevel())
    return;
  const engine::RefPtr<Wingman> kept = owned;
  PlayerService* player = PlayerService::getInstance();
  const int level = owned->getLevel();
  const int price = upgrade_prices::wingmanPrice(*info, level);
  if (!player->isThereEnoughMoney(-price, true)) {
    openMall(kGoldPage);
    return;
  }
  const ImprovementSave save({});
  const bool saved = save.run("the wingman's level-up", [&] {
    if (!player->addMoney(-price, true))
      return false;
    owned->setLevel(level + 1);
    return DataBaseService::getInstance()->saveOrUpdate(owned, true, true);
  });
  if (!saved) {
    owned->setLevel(level);
    initWithWingman();
    return;
  }
  const int id = info->getId();
  TaskService::getInstance()->checkTask(EM_TASK_WINGMAN_LEVEL, 1);
  SoundService::getInstance()->playEffect("wq_upweapon", false);
  report(kWingmanEvent, "wingmanId", id, "wingmanLv", level + 1);
  // The dialog may be gone after this call, so the lines below use only the local id and no
  // member.
  refillOrClose();
  message("RELATEDTIPS1");
  IdNotification::post("wingman_update", id);
}

namespace {

// The offer's grant: 2000 gold and the item at level 5 (the same raise as a delivered order).
[[nodiscard]] bool grantOffer(int itemId) {
  // Has to run inside a caller's save transaction: the gold is added before the raise is tried,
  // and only a failed transaction takes it back when the raise answers false.
  return PlayerService::getInstance()->addMoney(UpgradeDialog::kOfferGold, true) &&
         UpgradeOfferRaise::raise(itemId);
}

}  // namespace

void UpgradeDialog::onUpgrade_2(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (clickLock_ || !item_ || !offer_)
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  // The grant holds the item's id, not the dialog: the purchase may end after the dialog is
  // gone (it then closes nothing). It grants once, however often its result arrives.
  const int id = itemId();
  const auto granted = std::make_shared<bool>(false);
  // The callback captures `this`, which may be gone when a purchase ends, so it tests this weak
  // pointer before it touches the dialog. The success sound and message need no dialog and come
  // either way.
  const std::weak_ptr<bool> alive = alive_;
  const auto done = [this, alive] {
    success();
    if (!alive.expired())
      removeSelf();
  };
  PlayerService* player = PlayerService::getInstance();
  // An offer priced in diamonds is charged and granted here in one transaction, at once. Any other
  // offer goes through the platform's payment, and its grant runs only when the answer arrives.
  if (offer_->getIsMedal() != 0) {
    const int price = offer_->getMedelNeed();
    if (!player->isMoreDiamond(-price, true)) {
      openDiamondPage();
      return;
    }
    const ImprovementSave save({});
    if (save.run("the level-up offer",
                 [&] { return player->addDiamond(-price, true) && grantOffer(id); })) {
      done();
    }
    return;
  }
  // Copies of this function share one flag through the shared pointer, so a second answer sees
  // what the first one set. The flag is set before the save runs, so later answers are ignored
  // whatever the first one's result was.
  const std::function<void()> grant = [id, granted, done] {
    if (*granted)
      return;
    *granted = true;
    const ImprovementSave save({});
    if (save.run("the level-up offer", [id] { return grantOffer(id); }))
      done();
  };
  // A refused purchase (one in flight) changes nothing, so the answer may be dropped. With the
  // channel's reorder id the purchase is kept until both of its answers came, and only the
  // first one grants.
  if (codeType() == kReorderCodeType) {
    // Without a gift bag row for the offer, the purchase goes out with reorder id 0.
    TriggerGiftBagInfo* row =
        PayInfoDao::getInstance()->findTriggerGiftBagInfoByGiftId(offer_->getId());
    static_cast<void>(JniService::toPay(offer_->getBillingId(), kOfferPayType,
                                        row ? row->getReorderId() : 0, grant, [] {}));
  } else {
    static_cast<void>(JniService::toPay(offer_->getBillingId(), kOfferPayType, grant, [] {}));
  }
}
