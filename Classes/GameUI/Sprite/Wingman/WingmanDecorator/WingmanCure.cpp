/*
 * Heals the owner through a skill with a cooldown. AI ages the skill and, when wantsCure finds the
 * owner low enough, asks it to run cure, whose result decides whether the cooldown starts. The
 * healing itself waits for the frame events of the movement that cure starts.
 */
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanCure.h"

#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/DataBase/Finders/WingmanCureInfoFinder.h"
#include "Service/Game/UserSkinService.h"
#include "Util/UtilMath.h"

IMPLEMENT_CLASS(WingmanCure)

WingmanCure::WingmanCure() = default;

bool WingmanCure::initInfo() {
  info_ = readRow<WingmanCureInfoFinder>(getDecoratorId());
  return info_ != nullptr;
}

bool WingmanCure::setWingman(WingmanBase* inner, int decoratorId) {
  if (!WingmanDecorator::setWingman(inner, decoratorId))
    return false;
  // Needs the row, so it follows the base call that reads it.
  skill_.setSkill(info_->getCdTime(), [this] { return cure(); });
  return true;
}

int WingmanCure::getCure() {
  // The sum is cut to a whole number: base 5, growth 1.5 and level 3 make 9.5 and heal 9.
  return static_cast<int>(static_cast<float>(info_->getBaseCure()) +
                          static_cast<float>(wingmanLevel()) * info_->getGrowthCure());
}

int WingmanCure::getAtt(AttackNature::WeaponType /*type*/) {
  return getCure();
}

void WingmanCure::AI(float dt) {
  WingmanDecorator::AI(dt);
  skill_.AI(dt);
  const UserRole* role = owner();
  if (role && wantsCure(*role))
    (void)skill_.useSkill();  // a try that could not run waits for the next step
}

bool WingmanCure::wantsCure(const UserRole& role) const {
  const int ratio = info_->getTriggerRatio();
  switch (info_->getType()) {
    case kHealthType:
      // Multiplying before dividing keeps the ratio from being cut to 0. A maximum of 150 at 33
      // per cent gives 4950 / 100 = 49, so 49 health asks for a cure and 50 does not.
      return role.getHp() <= role.getMaxHp() * ratio / 100;
    case kArmourType:
      return role.getArmor() <= UserSkinService::getInstance()->getMaxArmor() * ratio / 100;
    default:
      return false;
  }
}

bool WingmanCure::cure() {
  // A failed roll returns true to start the cooldown; false would roll again at the next AI. With
  // a chance of 30, a roll of 30 passes and 31 fails.
  if (UtilMath::getRandNumber(100, 0) > info_->getCureChance())
    return true;
  if (!playAction(info_->getAnimationName())) {
    LOG_NOTE("cure shibai");
    return false;
  }
  getWingman()->setFrameEventHandler([this](engine::Bone* /*bone*/, const std::string& /*event*/) {
    if (UserRole* role = owner())
      role->addHp(getCure(), info_->getType() != kHealthType);
  });
  return true;
}
