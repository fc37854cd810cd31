#include "GameUI/Layer/Weapon/WeaponCell.h"

#include <cstdio>
#include <string>

#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Model/Config/WeaponInfo.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr int kAnyWeaponSlot = -1;
constexpr int kGunTypes[] = {1, 2};
constexpr int kFirstSkinId = 1100;
constexpr int kSkinIdStep = 10;
constexpr int kNameFontSize = 24;

bool isGun(const PlayerWeapons& weapon) {
  for (int type : kGunTypes) {
    if (weapon.getWType() == type)
      return true;
  }
  return false;
}

std::string translated(const std::string& key) {
  return LanguageService::getInstance()->getInternationString(key);
}

}  // namespace

const WeaponCell::Members& WeaponCell::members() {
  static const Members table = {{"itemNode", &WeaponCell::itemNode_},
                                {"nameNode", &WeaponCell::nameNode_},
                                {"damageTypeLabel", &WeaponCell::damageTypeLabel_},
                                {"damageLabel", &WeaponCell::damageLabel_},
                                {"heroSprite", &WeaponCell::heroSprite_},
                                {"useSprite", &WeaponCell::useSprite_}};
  return table;
}

std::vector<ScreenLoaderPair> WeaponCell::screenLoaders() {
  return {EveryDayRewardCell::ownLoader(), ownLoader()};
}

void WeaponCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  nameLabel_ = engine::Label::createWithSystemFont("", "", kNameFontSize);
  if (nameLabel_ && nameNode_) {
    nameLabel_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    nameNode_->addChild(nameLabel_.get());
  }
}

void WeaponCell::initView(engine::Ref* record) {
  if (auto* weapon = dynamic_cast<PlayerWeapons*>(record))
    weapon_ = weapon;
  else if (auto* skin = dynamic_cast<UserSkin*>(record))
    skin_ = skin;
  if (weapon_)
    drawWeapon(*weapon_);
  else if (skin_)
    drawSkin(*skin_);
  else
    drawNothing();
}

void WeaponCell::playTimeLine(int timeline) {
  if (timeline < 0 || timeline >= kTimelineCount)
    return;
  const std::string name = "TL_" + std::to_string(timeline + 1);
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(name.c_str());
}

std::string WeaponCell::getShownName() const {
  return nameLabel_ ? nameLabel_->getString() : std::string();
}

void WeaponCell::drawWeapon(const PlayerWeapons& weapon) {
  const bool gun = isGun(weapon);
  if (gun && weapon.getGunInfo())
    setName(translated(weapon.getGunInfo()->getName()));
  else if (!gun && weapon.getWeaponInfo())
    setName(translated(weapon.getWeaponInfo()->getName()));
  else
    setName("");
  if (itemNode_)
    static_cast<void>(UiService::getInstance()->showWeaponAnimation(itemNode_.get(), weapon.getId(),
                                                                    weapon.getLevel(), gun));
  setDamage(weapon.getWeaponsDps());
  if (heroSprite_)
    heroSprite_->setVisible(false);
  if (useSprite_)
    useSprite_->setVisible(
        PlayerService::getInstance()->isExistEquipmentWeapon(kAnyWeaponSlot, weapon.getId()));
}

void WeaponCell::drawSkin(const UserSkin& skin) {
  UserSkinService* skins = UserSkinService::getInstance();
  const UserSkinImageInfo* image = skins->getSkinImageInfo(skin.getUserSkinId());
  setName(image ? translated(image->getName()) : "");
  setDamage(0);
  if (heroSprite_) {
    char picture[64];
    std::snprintf(picture, sizeof picture, "ui/Weapon/Weapom_Hero_%d.png",
                  (skin.getUserSkinId() - kFirstSkinId) / kSkinIdStep);
    heroSprite_->setVisible(heroSprite_->setTexture(picture));
  }
  if (useSprite_)
    useSprite_->setVisible(skins->getUsingSkinId() == skin.getUserSkinId());
}

void WeaponCell::drawNothing() {
  setName("");
  setDamage(0);
  if (useSprite_)
    useSprite_->setVisible(false);
}

void WeaponCell::setName(const std::string& name) {
  if (nameLabel_)
    nameLabel_->setString(name);
}

void WeaponCell::setDamage(int damage) {
  if (damageTypeLabel_)
    damageTypeLabel_->setVisible(damage > 0);
  if (damageLabel_)
    damageLabel_->setString(damage > 0 ? std::to_string(damage) : "");
}
