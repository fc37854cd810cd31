// The battle screen's heads-up display as the battle reaches it (see GameLayer.h).
#include <algorithm>
#include <string>

#include "GameUI/Layer/Battle/GameLayer.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"

namespace {

// Over the world and the corner nodes, under the banners and result dialogs (z-order 2000).
constexpr int kHudZOrder = 1000;
constexpr float kHudFontSize = 24.0f;
constexpr float kHudTop = 456.0f;

[[nodiscard]] engine::Label* hudLabel(const engine::Vec2& position, const engine::Vec2& anchor) {
  engine::Label* label = engine::Label::createWithSystemFont("", "", kHudFontSize);
  label->setAnchorPoint(anchor);
  label->setPosition(position);
  return label;
}

}  // namespace

void GameLayer::buildHud() {
  targetLabel_ = hudLabel(engine::Vec2(kScreenWidth - 16.0f, kHudTop), engine::Vec2(1.0f, 0.5f));
  hpLabel_ = hudLabel(engine::Vec2(kScreenWidth / 2, kHudTop), engine::Vec2(0.5f, 0.5f));
  addChild(targetLabel_.get(), kHudZOrder);
  addChild(hpLabel_.get(), kHudZOrder);
  setTarget(0);
  setUserRoleHp(0.0f, 0.0f, true);
}

void GameLayer::setTarget(int remaining) {
  target_ = remaining;
  const int shown = GameService::getInstance()->getIswin() ? 0 : std::max(remaining, 0);
  // Called every frame: the label is laid out again only when its text changes.
  const std::string text = std::to_string(shown);
  if (text != targetLabel_->getString())
    targetLabel_->setString(text);
}

void GameLayer::updatePurTime() {
  purgatoryTimeShown_ = GameService::getInstance()->getPurgatoryTime();
}

void GameLayer::setUserRoleHp(float hpPercent, float armorPercent, bool instant) {
  hpPercent_ = hpPercent;
  armorPercent_ = armorPercent;
  hpInstant_ = instant;
  hpLabel_->setString("HP " + std::to_string(static_cast<int>(hpPercent)) + "%");
}

void GameLayer::setSp(int points) {
  sp_ = points;
}

void GameLayer::initGunSprite() {
  PlayerService* player = PlayerService::getInstance();
  const int current = player->getCurrnetWeapon();
  const int first = player->getEquipmentWeaponId(PlayerService::kFirstGunSlot);
  const int second = player->getEquipmentWeaponId(PlayerService::kSecondGunSlot);
  if (first == 0 || second == 0)
    switchGunId_ = current;
  else
    switchGunId_ = first != current ? first : second;
}

void GameLayer::showHpGuide(bool show) {
  hpGuideShown_ = show;
}

void GameLayer::initArmature() {
  armatureReady_ = true;
}
