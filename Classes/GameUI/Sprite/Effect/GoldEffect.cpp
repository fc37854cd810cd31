/*
 * Flies a coin along a random curve and pays the player when it lands. init starts the flight as
 * soon as the coin is created, and the last step of that action calls actionEnd, which draws the
 * sum, books it and removes the coin.
 */
#include "GameUI/Sprite/Effect/GoldEffect.h"

#include <cmath>

#include "Dao/VipDao.h"
#include "GameUI/Sprite/Prop/UIGoldProp.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Util/UtilMath.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"

namespace {

// Percent of a payout when no stage is known.
constexpr int kPlainCoefficient = 100;

}  // namespace

GoldEffect* GoldEffect::create(float x, float y) {
  auto* coin = new GoldEffect();
  coin->autorelease();
  return coin->init(x, y) ? coin : nullptr;
}

bool GoldEffect::init(float x, float y) {
  if (!SpriteBase::init())
    return false;
  addChild(UIGoldProp::create());
  setX(x);
  setY(y);
  setPosition(x, y);
  static const float kDurations[] = {0.6f, 0.7f, 0.8f};
  engine::ccBezierConfig path;
  // The first control point is the start itself, so the second, scattered around the start, alone
  // bends the path.
  path.controlPoint_1 = engine::Vec2(x, y);
  path.controlPoint_2 = engine::Vec2(std::floor(x) + UtilMath::getRandNumber(201, -200),
                                     std::floor(y) + UtilMath::getRandNumber(151, -150));
  path.endPosition = engine::Vec2(kTargetX, kTargetY);
  runAction(engine::Sequence::create(
      engine::BezierTo::create(kDurations[UtilMath::getRandNumber(3, 0)], path),
      engine::CallFunc::create([this] { actionEnd(); })));
  return true;
}

// Each step drops the fraction: base 33 at 150 percent gives 49, and a bonus of 10 then gives 53,
// where a single rounding at the end would give 54.
int GoldEffect::payout(int base, int goldCoefficient, int vipBonus) {
  int gold = static_cast<int>(base * static_cast<double>(goldCoefficient) / 100.0);
  if (vipBonus > 0)
    gold = static_cast<int>(gold * (1.0 + vipBonus / 100.0));
  return gold;
}

void GoldEffect::actionEnd() {
  SoundService::getInstance()->playEffect("coin_drop", false);
  // A draw of 0 gives 51, 625 gives 26 and 2499 gives 1. Three quarters of the range lie above
  // 625, which is why small sums come up more often.
  const int base = static_cast<int>(51.0 - std::sqrt(UtilMath::getRandNumber(2500, 0)));
  GameService* battle = GameService::getInstance();
  CrossInfo* stage = battle->getCrossInfo();
  const int coefficient = stage ? stage->getGoldCoefficient() : kPlainCoefficient;
  paid_ = payout(base, coefficient, VipDao::getInstance()->findAttributeById(kVipGoldBonus));
  // A failed save is logged, yet the battle's count below still rises by the sum.
  if (!PlayerService::getInstance()->addMoney(paid_, false))
    LOG_ERROR("a coin's %d gold were not saved", paid_);
  battle->setGetMoney(battle->getGetMoney() + paid_);
  battle->addProp(4);
  // Comes last because the parent may hold the coin's only reference.
  removeFromParent();
}
