/*
 * Sets up a hopping prop and pays skill points to the player's character. `createInstance` passes
 * a bare object to `setUpRegistered`; `init` builds the display first, as the placing and the
 * animation need it, and `initHopping` finishes the set-up.
 */
#include "GameUI/Sprite/Prop/SpProp.h"

#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/DataBase/Finders/GoodsDropInfoFinder.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"

namespace {

constexpr float kDisplayScale = 0.8f;
constexpr float kParticleScale = 0.5f;
const engine::Vec2 kDisplayAt(0.0f, 30.0f);

}  // namespace

const std::string SpProp::CLAZZ = "SpProp";

void* SpProp::createInstance(const std::string& /*className*/) {
  return setUpRegistered(new SpProp());
}

DynamicClass* SpProp::m_classNamedc = new DynamicClass("SpProp", &SpProp::createInstance);

bool SpProp::init(const std::string& /*className*/) {
  if (!initShowing(kArmature, "", kDisplayScale))
    return false;
  getDisplay()->setPosition(kDisplayAt);
  // Null when a labelled box stands in for the armature, which has no movement to play.
  if (engine::Armature* armature = getArmatureDisplay())
    armature->getAnimation()->playWithIndex(0);
  setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  addParticle(kParticle, kDisplayAt, kParticleScale);
  const Lookup<GoodsDropInfo> row = GoodsDropInfoFinder::byId(kRowId);
  if (row.found())
    row_ = row.record();
  return initHopping();
}

void SpProp::pay(float k) {
  if (getOnMoveEnd())
    (void)getOnMoveEnd()();  // the wingman's hook reports nothing the prop acts on
  UserRole* role = UserRole::inBattle();
  // Other levels give no points, though the hook has already run. The product is cut to a whole
  // number: k = 1.5 gives 22.
  if (role && getLevel() == 1)
    role->setSP(role->getSP() + static_cast<int>(kSkillPoints * k));
}
