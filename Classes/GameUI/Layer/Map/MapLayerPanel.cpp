// The world map's preparation panel: the four equipment slots (the drone and the three weapons),
// the skin in use with its quality, name, stars and figure, its level-up, quality-up and change
// buttons, the player's power and the notice of newly unlocked weapons.
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/PayInfoDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Map/MapLayer.h"
#include "GameUI/Layer/Map/MapSkinPart.h"
#include "GameUI/Layer/Skin/SkinLayer.h"
#include "GameUI/Layer/Upgrade/SkinQualityUpDialog.h"
#include "GameUI/Layer/Upgrade/UpgradeDialog.h"
#include "GameUI/Layer/Weapon/WeaponLayer.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/WeaponInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/UserSkin.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "Util/NullSafeNodes.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"

namespace {

const char* const kWingmanOpen = "isWingmanOpen";
// The slots of the equipment: knife 0, guns 1 and 2, the drone 5.
constexpr int kKnifeSlot = 0;
constexpr int kFirstGunSlot = 1;
constexpr int kSecondGunSlot = 2;
constexpr int kDroneSlot = 5;
// The slot cell looks (WeaponCell timelines).
constexpr int kFilledLook = 1;
constexpr int kLockedLook = 3;
constexpr int kEmptyLook = 4;
// The armory on its drone tab, replacing the drone.
constexpr int kDroneTab = 3;
constexpr int kReplaceDrone = 1;
constexpr int kDroneGiftKind = 2;
constexpr int kTopSkinLevel = 5;
// A skin id ending in 0 to 3 can still rise in quality once its level is above 4.
constexpr int kQualityStepsPerSkin = 4;
const char* const kWeaponNameSeparator = ",";

using null_safe::setShown;

std::string localised(const std::string& key) {
  return LanguageService::getInstance()->getInternationString(key);
}

// The weapon's name as the unlock notice lists it: a knife by its knife record, the others by
// their gun record.
std::string weaponName(const PlayerWeapons& weapon) {
  if (weapon.getWType() == 3)
    return weapon.getWeaponInfo() ? localised(weapon.getWeaponInfo()->getName()) : "";
  return weapon.getGunInfo() ? localised(weapon.getGunInfo()->getName()) : "";
}

void addDialog(const char* name, engine::Node* dialog) {
  if (!dialog) {
    LOG_WARNING("map: the %s dialog could not be made", name);
    return;
  }
  dialog->setName(name);
  SceneManager::getInstance()->addNodeToScene(name, dialog, engine::Vec2(0, 0));
}

}  // namespace

void MapLayer::showPower() {
  if (powerDigits_)
    powerDigits_->setString(std::to_string(PlayerService::getInstance()->getPower(false)));
}

// ---- the equipment slots ----

void MapLayer::initWeaponData() {
  PlayerService* player = PlayerService::getInstance();
  WeaponsDao* weapons = WeaponsDao::getInstance();
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (WeaponCell* cell = weaponCell(slot))
      cell->playTimeLine(kFilledLook);
  }
  if (WeaponCell* knife = weaponCell(3))
    knife->initView(weapons->findPlayerWeaponsById(player->getEquipmentWeaponId(kKnifeSlot)));
  if (WeaponCell* gun = weaponCell(2))
    gun->initView(weapons->findPlayerWeaponsById(player->getEquipmentWeaponId(kFirstGunSlot)));
  if (WeaponCell* second = weaponCell(4)) {
    const int id = player->getEquipmentWeaponId(kSecondGunSlot);
    if (id == 0)
      second->playTimeLine(kEmptyLook);
    second->initView(id == 0 ? nullptr : weapons->findPlayerWeaponsById(id));
  }
  if (WeaponCell* drone = weaponCell(1)) {
    if (DictionaryDao::getInstance()->findIntValue(kWingmanOpen) == 0) {
      drone->playTimeLine(kLockedLook);
      drone->initView(nullptr);
      drone->setWeaponCellType(WeaponCell::kGridDrone);
      drone->setClickCallback([this](engine::Ref* item) { clickWeaponCell(item); });
    } else {
      const int id = player->getEquipmentWeaponId(kDroneSlot);
      if (id == 0)
        drone->playTimeLine(kEmptyLook);
      drone->initView(id == 0 ? nullptr : WingmanDao::getInstance()->findWingmanData(id));
    }
  }
  showPower();
}

void MapLayer::clickWeaponCell(engine::Ref* /*item*/) {
  if (DictionaryDao::getInstance()->findIntValue(kWingmanOpen) != 0) {
    if (WeaponLayer* armory = WeaponLayer::createInstance(kDroneTab, kReplaceDrone))
      SceneManager::getInstance()->pushScene(armory);
    return;
  }
  PayInfoDao* pay = PayInfoDao::getInstance();
  UiService* ui = UiService::getInstance();
  if (!GuideService::getInstance()->isGuiding(-1, -1) && pay->isSwitchOn(kDroneGiftKind, 0) &&
      ui->IsShowGift() && pay->isShowGiftByWeapon(kDroneGiftKind)) {
    // The gift pack shows itself; the node it answers is not needed here.
    static_cast<void>(ui->showGiftBag(kDroneGiftKind, 0, nullptr, AFTER_GOTO_NONE, 0, false));
  }
  showText(localised("not_open2"));
}

// ---- the skin ----

UserSkin* MapLayer::currentSkin() const {
  UserSkinService* skins = UserSkinService::getInstance();
  return skins->getUserSkinState(skins->getUsingSkinId());
}

void MapLayer::updateSkin(engine::Ref* /*object*/) {
  initSkinData();
  showPower();
}

void MapLayer::initSkinData() {
  initUpgradeBtn(currentSkin());
  MapSkinPart::Nodes nodes;
  nodes.rating = ratingSprite_.get();
  nodes.name = nameLabel_.get();
  nodes.stars = {starSprite1_.get(), starSprite2_.get(), starSprite3_.get(), starSprite4_.get(),
                 starSprite5_.get()};
  nodes.figure = heroImageNode_.get();
  MapSkinPart::show(nodes);
}

void MapLayer::initUpgradeBtn(const UserSkin* skin) {
  if (!skin || skin->getState() == 0) {
    setShown(upStarControl_.get(), false);
    setShown(upgradeControl_.get(), false);
    return;
  }
  const bool qualityNext =
      skin->getUserSkinId() % 10 < kQualityStepsPerSkin && skin->getLevel() > kTopSkinLevel - 1;
  setShown(upStarControl_.get(), !qualityNext);
  setShown(upgradeControl_.get(), qualityNext);
}

void MapLayer::onUpgrade(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  setClickGuarded(true);
  addDialog(SkinQualityUpDialog::kOverlayName, SkinQualityUpDialog::createInstance(currentSkin()));
  setClickGuarded(false);
}

void MapLayer::onUpStar(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  UserSkin* skin = currentSkin();
  if (skin && skin->getLevel() < kTopSkinLevel)
    addDialog(UpgradeDialog::kOverlayName,
              UpgradeDialog::createInstance(EM_UPGRADEDIALOG_TYPE_SKIN, skin));
  else
    showText(localised("skin_level_max"));
}

void MapLayer::onChange(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  if (SkinLayer* skins = SkinLayer::createInstance())
    SceneManager::getInstance()->pushScene(skins);
}

// ---- newly unlocked weapons ----

void MapLayer::checkOpenWeapon() {
  const ModelArray opened = WeaponsDao::getInstance()->isOpenWeapon();
  if (opened.empty())
    return;
  std::string message = DictionaryDao::getInstance()->findInfoStringValue("UNLOCKSUCCESS");
  for (std::ptrdiff_t i = 0; i < opened.size(); ++i) {
    if (i > 0)
      message += kWeaponNameSeparator;
    if (const auto* weapon = dynamic_cast<const PlayerWeapons*>(opened.at(i)))
      message += weaponName(*weapon);
  }
  showText(message, kClickDelay);
}
