/*
 * Assembles a gun and answers for its reserve, tier and current movement. createById picks the
 * class for the id, and init then fills the gun in a fixed order: configuration row, save row,
 * skill buffs, look, launch template, sparks. Later steps read what earlier ones stored, so the
 * order matters. A gun from create alone has none of this, which is why the reserve and animation
 * methods check for null. The armatures call back into the gun through a plain pointer, and the
 * destructor cuts that link.
 */
#include "GameUI/Sprite/Gun/BaseGunSprite.h"

#include "Dao/WeaponBullets.h"
#include "Dao/WeaponsDao.h"
#include "GameUI/Sprite/Bullet/BulletVO.h"
#include "GameUI/Sprite/Gun/LeiShe.h"
#include "GameUI/Sprite/Gun/NormalGun.h"
#include "GameUI/Sprite/Gun/Thuoyan.h"
#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "Model/Config/FiredBulletsInfo.h"
#include "Model/Config/GunHaveSkillInfo.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/GunSkillInfo.h"
#include "Model/Config/UserSkinGunInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/GunInfoFinder.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/UserSkinService.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace {

// A gun the player has no save row of holds one clip in reserve at this level.
constexpr int kUnownedGunLevel = 4;
// A tier-3 gun strengthened above this level plays its strong movements.
constexpr int kStrongSSLevel = 4;
constexpr const char* kSparkFolder = "armature/spark/";

// Reads the armature file of the look unless it is loaded; false (noted) when the package has
// none.
[[nodiscard]] bool loadArmature(const std::string& name, const std::string& file) {
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  if (armatures->hasArmatureData(name))
    return true;
  // The name is looked up again after loading, because a file can load well and still not contain
  // an armature of that name.
  if (engine::FileUtils::getInstance()->isFileExist(file) && armatures->addArmatureFileInfo(file) &&
      armatures->hasArmatureData(name))
    return true;
  LOG_NOTE("the package has no gun armature %s", name.c_str());
  return false;
}

// A spark armature of the look, hidden, or null when the name is empty or not in the package.
engine::RefPtr<engine::Armature> makeSpark(const std::string& name) {
  // An empty name is sorted out first, so a look without a spark leaves no note in the log.
  if (name.empty() || !loadArmature(name, kSparkFolder + name + ".ExportJson"))
    return nullptr;
  engine::RefPtr<engine::Armature> spark(engine::Armature::create(name));
  if (spark)
    spark->setVisible(false);
  return spark;
}

}  // namespace

BaseGunSprite* BaseGunSprite::create(int gunId) {
  auto* gun = new BaseGunSprite(gunId);
  gun->autorelease();
  return gun;
}

BaseGunSprite* BaseGunSprite::createById(int gunId, RoleBaseSprite* owner, int skinId, int star,
                                         bool secondGun) {
  BaseGunSprite* gun = nullptr;
  // Two ids have classes of their own; any other id becomes a NormalGun, and whether it exists in
  // the configuration shows only in init.
  if (gunId == Thuoyan::kGunId)
    gun = Thuoyan::create();
  else if (gunId == LeiShe::kGunId)
    gun = LeiShe::create();
  else
    gun = NormalGun::create(gunId);
  // The gun is autoreleased, so one whose init fails needs no delete here.
  return gun->init(owner, skinId, star, secondGun) ? gun : nullptr;
}

// The buff table is made here and not in init, so addSkillBuffs finds it ready and a bare gun has
// an empty one.
BaseGunSprite::BaseGunSprite(int gunId) : gunId_(gunId), buffHelper_(BuffHelper::create()) {}

BaseGunSprite::~BaseGunSprite() {
  // The looks can outlive the gun (a bone of the character still shows one): none of them may
  // call back into it.
  for (engine::Armature* armature : {mainArmature_.get(), spark_.get(), xuliSpark_.get()}) {
    if (armature)
      armature->getAnimation()->setMovementEventCallFunc(nullptr);
  }
  valueMap_.clear();
}

// False stops the set-up halfway, with the later fields still unset, so such a gun must not be
// used. An armature that cannot be loaded does not count as a failure.
bool BaseGunSprite::init(RoleBaseSprite* owner, int skinId, int star, bool secondGun) {
  owner_ = owner;
  gunInfo_ = GunInfoFinder::byId(gunId_).record();
  if (!gunInfo_) {
    LOG_WARNING("gun %d has no configuration row", gunId_);
    return false;
  }
  // A volley id of 0 counts as having no volley: the launch template further down takes its flight
  // speed from that row.
  if (gunInfo_->getFiredBulletsInfo()->getId() == 0) {
    LOG_WARNING("gun %d has no volley row", gunId_);
    return false;
  }
  readPlayerWeapon();
  // Has to be set before the next two steps: the skill lookup goes by the star, and so does the
  // name of the first movement played in makeArmature.
  star_ = star;
  addSkillBuffs();
  if (!makeArmature(skinId, secondGun))
    return false;
  // A gun without a holder (a display) has no launch template: its shots would have no owner.
  if (owner)
    setBulletVo(
        BulletVO::createGunTemplate(owner, gunInfo_->getFiredBulletsInfo()->getFlightSpeed())
            .get());
  shellOffset_ = engine::Vec2::ZERO;
  reloading_ = false;
  shotCount_ = 0;
  shellCaseCount_ = gunInfo_->getShellCaseCount();
  makeSparks();
  setPropertys();
  return true;
}

// Takes the address of a field of the configuration row, so gunInfo_ must be loaded by now.
void BaseGunSprite::setPropertys() {
  setProperty("id", DataType::INT, &gunInfo_->getPropertyIntEncValue("id"));
  setProperty("star", DataType::INT, &star_);
}

// Leaves playerWeapon_ set in either case. gunInfo_ must be loaded first, as a fresh row takes its
// reserve from the clip size there. The id of -1 tells such a row from a saved one.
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
  // A gun can have several skill rows, and each adds its buff to the gun's own table, not to the
  // holder's.
  for (ModelBase* record : placed) {
    const int skillId = static_cast<GunHaveSkillInfo*>(record)->getSkillIdByStar(star_);
    GunSkillInfo* skill = WeaponsDao::getInstance()->getWeaponSkillById(skillId);
    // A star level without a skill, or a skill with buff id 0, adds nothing.
    if (skill && skill->getBuffId() != 0)
      buffHelper_->addBuff(skill->getBuffId(), skill->getBuffValue());
  }
}

bool BaseGunSprite::makeArmature(int skinId, bool secondGun) {
  // A second gun differs in its look alone: gunId_, the rows and the buffs stay those of the gun
  // asked for. The skin id is cut by whole division, so 37 asks for the look of 30.
  const int lookId = secondGun ? gunInfo_->getOtherGunId() : gunId_;
  // Every quality step of a skin family shares the family's gun looks.
  skinGunInfo_ = UserSkinService::getInstance()->getSkinGunInfo(lookId, skinId / 10 * 10);
  // The one case that fails: makeSparks reads the look without a check. The exits below answer
  // true with mainArmature_ null, so users of the armature have to test for that.
  if (!skinGunInfo_) {
    LOG_WARNING("gun %d has no look for skin %d", lookId, skinId);
    return false;
  }
  const std::string& res = skinGunInfo_->getRes();
  if (!loadArmature(res, getResPath(res)))
    return true;  // drawn as nothing: the gun still fires
  mainArmature_ = engine::Armature::create(res);
  if (!mainArmature_)
    return true;
  // The callback holds a plain pointer to the gun; the destructor clears it because the armature
  // may live longer.
  mainArmature_->getAnimation()->setMovementEventCallFunc(
      [this](engine::Armature* source, engine::MovementEventType type, const std::string& id) {
        animationEvent(source, type, id);
      });
  playAnimation(getPlayName(false));
  return true;
}

// Must run after makeArmature, which finds the look that names both sparks. Either may stay null
// when its name is empty or its armature cannot be loaded.
void BaseGunSprite::makeSparks() {
  spark_ = makeSpark(skinGunInfo_->getSparkArmatureName());
  if (spark_) {
    spark_->setLocalZOrder(kSparkZOrder);
    // A flash shows for its one movement; the next shot starts it again.
    spark_->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature*, engine::MovementEventType type, const std::string&) {
          if (type == engine::MovementEventType::COMPLETE)
            spark_->setVisible(false);
        });
  }
  // The configuration row decides whether the gun has a charge glow at all; which armature shows
  // it comes from the skin's look.
  if (gunInfo_->getXuliSpark().empty())
    return;
  xuliSpark_ = makeSpark(skinGunInfo_->getSparkXuliName());
  if (!xuliSpark_)
    return;
  xuliSpark_->setLocalZOrder(kXuliSparkZOrder);
  xuliSpark_->getAnimation()->setMovementEventCallFunc(
      [this](engine::Armature* source, engine::MovementEventType type, const std::string& id) {
        animationEventXuliSpark(source, type, id);
      });
}

int BaseGunSprite::getBulletNum() const {
  return playerWeapon_ ? playerWeapon_->getBulletNum() : 0;
}

void BaseGunSprite::addBulletNum(int n) {
  if (playerWeapon_)
    WeaponBullets::addBulletNumber(*playerWeapon_, n);
}

// The member takes its own reference, so init may pass the pointer of a temporary that is gone
// after the call.
void BaseGunSprite::setBulletVo(BulletVO* bulletVo) {
  bulletVo_ = bulletVo;
}

// Null is accepted: the reserve then reads 0 and addBulletNum does nothing.
void BaseGunSprite::setPlayerWeapon(PlayerWeapons* row) {
  playerWeapon_ = row;
}

int BaseGunSprite::getTier() const {
  if (star_ >= 5)
    return 3;
  return star_ >= 3 ? 2 : 1;
}

std::string BaseGunSprite::getPlayName(bool attack) const {
  const int tier = getTier();
  // The strengthening level is looked up on tier 3 alone. At star 5 a level of 5 gives
  // "3_1_attack" and a level of 4 "3_0_attack"; star 3 gives "2_0_attack" at any level.
  const bool strong =
      tier == 3 && WeaponsDao::getInstance()->getStrengLevel(gunId_) > kStrongSSLevel;
  return std::to_string(tier) + "_" + (strong ? "1" : "0") + (attack ? "_attack" : "_wait");
}

void BaseGunSprite::playAnimation(const std::string& name) {
  if (!mainArmature_)
    return;
  engine::ArmatureAnimation* animation = mainArmature_->getAnimation();
  // Asking for the current movement again does not restart it from its first frame.
  if (animation->getCurrentMovementID() != name)
    animation->play(name);
}

std::string BaseGunSprite::getResPath(const std::string& name) {
  return "armature/gun/" + name + ".ExportJson";
}
