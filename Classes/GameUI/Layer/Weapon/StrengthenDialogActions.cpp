// The strengthen dialog's buttons: the attempt with its price, roll and refund, the stone
// fusion, the places that give stones, and closing.
#include <map>
#include <memory>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/StrengthenDao.h"
#include "Dao/WeaponsDao.h"
#include "GameUI/Layer/Notice/ActivityDialog.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Treasure/TreasureLayer.h"
#include "GameUI/Layer/Upgrade/ImprovementGift.h"
#include "GameUI/Layer/Upgrade/ImprovementNews.h"
#include "GameUI/Layer/Upgrade/ImprovementSave.h"
#include "GameUI/Layer/Upgrade/StoneFuseDialog.h"
#include "GameUI/Layer/Weapon/StrengthenDialog.h"
#include "GameUI/Layer/Weapon/StrengthenRules.h"
#include "Model/Config/StoneComposeInfo.h"
#include "Model/Config/StrengthenInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/TaskService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "Util/IdNotification.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"

namespace {

constexpr const char* kTapSound = "zy_button";
constexpr int kGoldPage = 1;
// The place tags below must match the tags that onGo reads from the pressed buttons, as openPlace
// switches on them.
constexpr int kDiamondPage = 2;
constexpr int kMarketPage = 3;
constexpr int kTreasurePlace = 5;
constexpr int kMarketPlace = 7;
constexpr int kActivityPlace = 2;
constexpr int kStrengthenGuide = 203;
constexpr int kFirstLevelWithNews = 8;
constexpr int kAnyWeaponSlot = -1;
constexpr float kMarketUnlockDelay = 0.5f;
constexpr int kSuccessEvent = 143000;
constexpr int kFailureEvent = 143100;
constexpr std::size_t kMessageSize = 256;
constexpr int kFusionZOrder = 100;

void message(const std::string& text) {
  if (PopUpDialog* toast = PopUpDialog::getInstance())
    toast->showMessage(text);
}

void openMall(int page) {
  static_cast<void>(MallDialog::showMallDialog(page, nullptr, {}, false));
}

// Short of diamonds: the mall's diamond page, unless the build forbids it.
void openDiamondPage() {
  const int codeType = PropertiesService::getInstance()->getIntDataForKey("code_type");
  if (codeType != 3 && codeType != 6)
    openMall(kDiamondPage);
}

// Sends the level the weapon holds at the time of the call. onDetermine has already settled it, so
// a success reports the new level and a failure the one it kept.
void report(int event, const PlayerWeapons& weapon) {
  JniService::onEventOneByOne(event, std::to_string(weapon.getId()),
                              std::to_string(weapon.getSSLevel()), "", "");
}

}  // namespace

bool StrengthenDialog::canPay(const StrengthenInfo& step) const {
  PlayerService* player = PlayerService::getInstance();
  const bool gold = player->isThereEnoughMoney(step.getSSMoney(), true);
  const bool stones = player->isMoreStrengthenStone(stoneId(), step.getSSNumber());
  // The diamond test takes the price as a negative amount, as addDiamond does, and is skipped when
  // the step costs none.
  const bool diamonds =
      step.getSSDiamond() == 0 || player->isMoreDiamond(-step.getSSDiamond(), true);
  if (gold && stones && diamonds)
    return true;
  // One shortage is answered here per press: gold first, then diamonds, then stones. A player
  // short of both gold and stones is sent to the gold page and gets the stone message only on a
  // later press.
  if (!gold)
    openMall(kGoldPage);
  else if (!diamonds)
    openDiamondPage();
  else
    message(DictionaryDao::getInstance()->findInfoStringValue("SYNTHESISOTIP"));
  return false;
}

void StrengthenDialog::onDetermine(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded() || !weapon_)
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  // The last level has no step: nothing to pay or roll.
  if (!step_ || !canPay(*step_))
    return;
  // A reference of its own keeps the row alive through the attempt, even if step_ is replaced
  // meanwhile, so price and refund come from the same row.
  const engine::RefPtr<StrengthenInfo> step = step_;
  const int level = weapon_->getSSLevel();
  const int chance = getChance();
  // The roll and the refund are settled before the save, so the work inside it only applies a
  // known result. With a chance of 30, draws 0 to 29 succeed and 30 to 99 fail.
  const bool success = StrengthenRules::roll(chance);
  const int refund = success ? 0
                             : StrengthenRules::refund(step->getSSMinRePer(), step->getSSMaxRePer(),
                                                       step->getSSNumber());
  PlayerService* player = PlayerService::getInstance();
  GoodsDao* goods = GoodsDao::getInstance();
  const ImprovementSave save({stoneId()});
  const bool saved = save.run("the strengthening", [&] {
    // The price is taken on success and failure alike. Each payment is tried only if the one
    // before it worked; an empty result from addGoods counts as a failure, and false ends the
    // work.
    if (goods->addGoods(stoneId(), -step->getSSNumber(), false).empty() ||
        !player->addMoney(-step->getSSMoney(), true) ||
        (step->getSSDiamond() != 0 && !player->addDiamond(-step->getSSDiamond(), true))) {
      return false;
    }
    // A failed roll is still a good save: it books the refund and leaves the level alone. A refund
    // of 0 skips addGoods and counts as done.
    if (!success)
      return refund == 0 || !goods->addGoods(stoneId(), refund, false).empty();
    // saveOrUpdate is handed the weapon itself, so the new level has to be set first.
    weapon_->setSSLevel(level + 1);
    return WeaponsDao::getInstance()->saveOrUpdate(weapon_.get(), true);
  });
  if (!saved) {
    // The level may already have been raised when the save failed, so the old one is put back
    // before the dialog is filled from the weapon.
    weapon_->setSSLevel(level);
    initWithData(weapon_.get());
    return;
  }
  engine::log("screen: %s weapon %d at level %d: %s (chance %d), %d stones back", kOverlayName,
              weapon_->getId(), weapon_->getSSLevel(), success ? "success" : "failure", chance,
              refund);
  if (success)
    succeed(level + 1);
  else
    showReturnTips(refund);
  initWithData(weapon_.get());
}

void StrengthenDialog::succeed(int newLevel) {
  TaskService::getInstance()->checkTask(EM_TASK_STRENGTHEN, 1);
  SoundService::getInstance()->playEffect("wq_upweapon", false);
  message(LanguageService::getInstance()->getInternationString("strengthen_success"));
  if (newLevel >= kFirstLevelWithNews)
    ImprovementNews::weapon(EM_MESSAGE_TYPE_WEAPON_STRENGTHEN, weapon_->getId(), newLevel);
  IdNotification::post("weapon_update", weapon_->getId());
  if (guiding_)
    static_cast<void>(GuideService::getInstance()->checkNeedGuide(this, kStrengthenGuide, true));
  if (PlayerService::getInstance()->isExistEquipmentWeapon(kAnyWeaponSlot, weapon_->getId()))
    GameService::getInstance()->addZhanLi(0, false);
  report(kSuccessEvent, *weapon_);
}

void StrengthenDialog::showReturnTips(int refund) {
  // The row must carry the id asked for as well as exist; a row with another id would put the
  // wrong stone name in the message.
  StoneComposeInfo* kind = StrengthenDao::getInstance()->getStoneComposeInfo(mark_);
  // Without the kind's row the message names no kind.
  const std::string kindName =
      kind && kind->getId() == mark_
          ? LanguageService::getInstance()->getInternationString(kind->getDes())
          : std::string();
  // The refund goes in first and the name second, so the dictionary text needs its placeholders in
  // that order. A refund of 0 is announced too.
  message(
      ConfigFormat::format(DictionaryDao::getInstance()->findInfoStringValue("SYNTHESISOFFAILURE"),
                           kMessageSize, refund, kindName));
  SoundService::getInstance()->playEffect("wq_strengthenfail", false);
  report(kFailureEvent, *weapon_);
}

void StrengthenDialog::onSynthesis(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  if (StoneFuseDialog* fusion = StoneFuseDialog::createInstance()) {
    fusion->gotoPage(mark_);
    addChild(fusion, kFusionZOrder);
  }
}

void StrengthenDialog::onGo(engine::Ref* sender, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  auto* button = dynamic_cast<engine::Node*>(sender);
  // A sender that is not a node gives tag 0, which no case in openPlace matches, so nothing opens.
  openPlace(button ? button->getTag() : 0);
}

void StrengthenDialog::openPlace(int tag) {
  // A place's close callback may run after this dialog is gone: it then does nothing.
  const std::weak_ptr<bool> alive = alive_;
  // The callback holds a weak pointer because a shared copy would keep alive_ from expiring, and
  // the test would then pass after the dialog is gone.
  auto unlock = [this, alive] {
    if (!alive.expired())
      setClickGuarded(false);
  };
  switch (tag) {
    case kTreasurePlace:
      if (DictionaryDao::getInstance()->findIntValue("isWingmanOpen") == 0) {
        message(LanguageService::getInstance()->getInternationString("not_open3"));
        return;
      }
      if (TreasureLayer* treasure = TreasureLayer::createInstance(2)) {
        // The lock is set only once the layer exists. Set earlier, a failed creation would leave
        // the dialog locked, as no close callback would come to clear it.
        setClickGuarded(true);
        treasure->setCloseCallback(unlock);
        SceneManager::getInstance()->pushScene(treasure);
      }
      return;
    case kMarketPlace:
      // The market page answers no dialog: it takes the callback itself.
      setClickGuarded(true);
      static_cast<void>(MallDialog::showMallDialog(kMarketPage, nullptr, unlock, false));
      setClickEnable(kMarketUnlockDelay);
      return;
    case kActivityPlace:
      if (ActivityDialog* activity = ActivityDialog::createInstance(1)) {
        setClickGuarded(true);
        activity->setCloseCallback(unlock);
        SceneManager::getInstance()->addNodeToScene("ActivityDialog", activity, engine::Vec2(0, 0));
      }
      return;
    default:
      return;
  }
}

void StrengthenDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  if (!guiding_)
    ImprovementGift::offer(ImprovementGift::kWeaponGift, mark_, true);
  // Posted while the dialog still holds the weapon. removeSelf comes last because it can drop the
  // last reference to the dialog, after which no member may be touched.
  engine::NotificationCenter::getInstance()->postNotification("check_guide", weapon_.get());
  removeSelf();
}
