#include "GameUI/Sprite/Gun/BaseGunSprite.h"

#include "Dao/WeaponsDao.h"
#include "Model/Config/GunHaveSkillInfo.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/GunSkillInfo.h"
#include "Model/Config/UserSkinGunInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/GunInfoFinder.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/UserSkinService.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace {

// A gun the player has no save row of holds one clip in reserve at this level.
constexpr int kUnownedGunLevel = 4;
// A tier-3 gun strengthened above this level plays its strong movements.
constexpr int kStrongSSLevel = 4;

// Reads the armature file of the look unless it is loaded; false (noted) when the package has
// none.
[[nodiscard]] bool loadLook(const std::string& res) {
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  if (armatures->hasArmatureData(res))
    return true;
  const std::string file = BaseGunSprite::getResPath(res);
  if (engine::FileUtils::getInstance()->isFileExist(file) && armatures->addArmatureFileInfo(file) &&
      armatures->hasArmatureData(res))
    return true;
  LOG_NOTE("the package has no gun armature %s", res.c_str());
  return false;
}

}  // namespace

BaseGunSprite* BaseGunSprite::create(int gunId) {
  auto* gun = new BaseGunSprite(gunId);
  gun->autorelease();
  return gun;
}

BaseGunSprite* BaseGunSprite::createById(int gunId, RoleBaseSprite* owner, int skinId, int star,
                                         bool secondGun) {
  BaseGunSprite* gun = create(gunId);
  return gun->init(owner, skinId, star, secondGun) ? gun : nullptr;
}

BaseGunSprite::BaseGunSprite(int gunId) : gunId_(gunId), buffHelper_(BuffHelper::create()) {}

BaseGunSprite::~BaseGunSprite() = default;

bool BaseGunSprite::init(RoleBaseSprite* owner, int skinId, int star, bool secondGun) {
  owner_ = owner;
  gunInfo_ = GunInfoFinder::byId(gunId_).record();
  if (!gunInfo_) {
    LOG_WARNING("gun %d has no configuration row", gunId_);
    return false;
  }
  readPlayerWeapon();
  star_ = star;
  addSkillBuffs();
  makeArmature(skinId, secondGun);
  return true;
}

void BaseGunSprite::readPlayerWeapon() {
  playerWeapon_ = WeaponsDao::getInstance()->findSaveGunInfoByType(gunId_);
  if (playerWeapon_)
    return;
  playerWeapon_ = engine::makeRef<PlayerWeapons>();
  playerWeapon_->setId(-1);
  playerWeapon_->setBulletNum(gunInfo_->getClip());
  playerWeapon_->setLevel(kUnownedGunLevel);
  playerWeapon_->setGunInfo(gunInfo_.get());
}

void BaseGunSprite::addSkillBuffs() {
  const ModelArray placed = DataBaseService::getInstance()->findByPropetry(
      GunHaveSkillInfo::CLAZZ, GunHaveSkillInfo::kGunId, gunId_);
  for (ModelBase* record : placed) {
    const int skillId = static_cast<GunHaveSkillInfo*>(record)->getSkillIdByStar(star_);
    GunSkillInfo* skill = WeaponsDao::getInstance()->getWeaponSkillById(skillId);
    if (skill && skill->getBuffId() != 0)
      buffHelper_->addBuff(skill->getBuffId(), skill->getBuffValue());
  }
}

void BaseGunSprite::makeArmature(int skinId, bool secondGun) {
  const int lookId = secondGun ? gunInfo_->getOtherGunId() : gunId_;
  // Every quality step of a skin family shares the family's gun looks.
  skinGunInfo_ = UserSkinService::getInstance()->getSkinGunInfo(lookId, skinId / 10 * 10);
  if (!skinGunInfo_ || !loadLook(skinGunInfo_->getRes()))
    return;
  mainArmature_ = engine::Armature::create(skinGunInfo_->getRes());
  if (mainArmature_)
    playAnimation(getPlayName(false));
}

int BaseGunSprite::getTier() const {
  if (star_ >= 5)
    return 3;
  return star_ >= 3 ? 2 : 1;
}

std::string BaseGunSprite::getPlayName(bool attack) const {
  const int tier = getTier();
  const bool strong =
      tier == 3 && WeaponsDao::getInstance()->getStrengLevel(gunId_) > kStrongSSLevel;
  return std::to_string(tier) + "_" + (strong ? "1" : "0") + (attack ? "_attack" : "_wait");
}

void BaseGunSprite::playAnimation(const std::string& name) {
  if (!mainArmature_)
    return;
  engine::ArmatureAnimation* animation = mainArmature_->getAnimation();
  if (animation->getCurrentMovementID() != name)
    animation->play(name);
}

std::string BaseGunSprite::getResPath(const std::string& name) {
  return "armature/gun/" + name + ".ExportJson";
}
