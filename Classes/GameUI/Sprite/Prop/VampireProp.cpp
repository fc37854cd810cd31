/*
 * Sets up a hopping prop and pays health, and at higher levels a buff, to the player's character.
 * `init` shows the armature, lines the particle up with it and ends in `initHopping`; `pay` works
 * from the level and the coefficient it is given, and does nothing outside a battle.
 */
#include "GameUI/Sprite/Prop/VampireProp.h"

#include <algorithm>

#include "Dao/DictionaryDao.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/Game/BuffHelper.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"

namespace {

constexpr float kDisplayScale = 0.8f;
constexpr float kParticleScale = 0.5f;
constexpr int kDoubleFromLevel = 2;
constexpr int kBuffAboveLevel = 2;

}  // namespace

const std::string VampireProp::CLAZZ = "VampireProp";

void* VampireProp::createInstance(const std::string& /*className*/) {
  return setUpRegistered(new VampireProp());
}

DynamicClass* VampireProp::m_classNamedc =
    new DynamicClass("VampireProp", &VampireProp::createInstance);

bool VampireProp::init(const std::string& /*className*/) {
  setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  ignoreAnchorPointForPosition(true);
  if (!initShowing(kArmature, "", 1.0f))
    return false;
  engine::Node* display = getDisplay();
  const float halfWidth = display->getContentSize().width * 0.5f;
  display->setPosition(halfWidth, 0.0f);
  if (engine::Armature* armature = getArmatureDisplay())
    armature->getAnimation()->playWithIndex(0);
  display->setScale(kDisplayScale);
  addParticle(DictionaryDao::getInstance()->findInfoPathValue(kParticleKey),
              engine::Vec2(halfWidth, 0.0f), kParticleScale);
  return initHopping();
}

void VampireProp::pay(float k) {
  UserRole* role = UserRole::inBattle();
  if (!role)
    return;
  // Cut to a whole number before doubling: k = 1.5 heals 22 at level 1 and 44, not 45, from level
  // 2.
  const int healing = static_cast<int>(kHealing * k) * (getLevel() >= kDoubleFromLevel ? 2 : 1);
  // Healing stops at the maximum: 90 of 100 plus 44 gives 100.
  role->setHp(std::min(role->getMaxHp(), role->getHp() + healing));
  // Level 2 doubles the healing without the buff; level 3 is the first to give both.
  if (getLevel() > kBuffAboveLevel && role->getBuffHelper())
    role->getBuffHelper()->addShortBuff(kBuff, kBuffValue, kBuffSeconds);
}
