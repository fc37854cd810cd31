#include <cstdio>

#include "Dao/DictionaryDao.h"
#include "Dao/ReadyBuffInfoDao.h"
#include "Dao/ReadyInfoDao.h"
#include "Dao/VipDao.h"
#include "Dao/WeaponsDao.h"
#include "GameUI/Sprite/ActorDisplay.h"
#include "GameUI/Sprite/Effect/GreySprite.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Knife/BaseKnifeSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "GameUI/Sprite/Skill/SkillBaseSprite.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/ReadyBuffInfo.h"
#include "Model/Config/ReadyInfo.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "engine/actions/FadeTo.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrameCache.h"

namespace {

constexpr const char* kArmatureFolder = "role";
// Where a new character stands before the battle places it, its attack before it holds a gun
// and the knock-back it gives.
const engine::Vec2 kSetUpPoint(200.0f, 250.0f);
constexpr int kSetUpAttack = 1;
constexpr int kSetUpRange = 50;
constexpr int kNoSpark = -1;
// The standing shooting pose, played once as the first gun is taken up.
constexpr int kShootingPose = 1;
constexpr float kSetUpFightOff = 3.0f;
constexpr int kPlayerSide = 1;
// The first tutorial gives no armour; carried armour -1 means none was carried.
constexpr int kFirstGuide = 1;
constexpr int kNoCarriedArmour = -1;
// The pre-battle items that raise knife damage.
constexpr int kKnifeItems[] = {16, 17, 18};
// The attack bones that show a knife's strike effect, and the effect's armature name.
constexpr const char* kKnifeEffectBones[] = {"attack1100", "attack1120", "attack1140",
                                             "attack1160"};
constexpr const char* kKnifeEffectFormat = "FKuser_%d_attack_%d";
constexpr const char* kKnifeEffectFolder = "bone";
// The reload indicator: its pictures' resource keys and its height over the armature.
constexpr const char* kReloadBackKey = "USERROLECHANGEBULLETBG";
constexpr const char* kReloadBarKey = "USERROLECHANGEBULLETPTS";
constexpr float kReloadAbove = 20.0f;
constexpr float kFullBar = 100.0f;
// The character's pin on the minimap and the map-to-minimap scales.
constexpr const char* kMinimapIcon = "ui/ditu/map_small2.png";
constexpr float kMinimapScaleX = 0.08333f;
constexpr float kMinimapScaleY = 0.09375f;
constexpr float kFadeSeconds = 0.5f;

// What the battle's loading reads for the character besides its skin and knife: the armature
// files under these resource keys (the last one after the tally sheet), the props it shows, and
// the sprite sheets of the tally, the portal and its glow, each a ".plist" with its picture.
constexpr const char* kEffectKeys[] = {"USERROLEARMATURE1", "USERROLEARMATURE2", "UIUSERROLE2",
                                       "UIUSERROLE3", "USERROLEARMATURE4"};
constexpr const char* kLastEffectKey = "USERROLEARMATURE5";
constexpr const char* kPortalKey = "CHUANGESONE";
constexpr const char* kPropFolder = "prop";
constexpr const char* kPropArmatures[] = {"FKxixue", "lj_380_gx1"};
constexpr int kChineseLanguage = 1;
struct Sheet {
  const char* plist;
  const char* picture;
};
constexpr Sheet kTallySheetCn = {"armature/enemy/FKtongji0_CN.plist",
                                 "armature/enemy/FKtongji0_CN.png"};
constexpr Sheet kTallySheetEn = {"armature/enemy/FKtongji0_EN.plist",
                                 "armature/enemy/FKtongji0_EN.png"};
constexpr Sheet kPortalSheet = {"armature/Obstacles/chuansong_gx0.plist",
                                "armature/Obstacles/chuansong_gx0.pvr.ccz"};
constexpr Sheet kGlowSheet = {"armature/role/FKuser_tygx.plist", "armature/role/FKuser_tygx.png"};
// The knives' pictures on the hand (BaseKnifeSprite's frames "knife_skin_N.png").
constexpr Sheet kKnifeSheet = {"armature/effects/knife/knife_skins.plist",
                               "armature/effects/knife/knife_skins.png"};

// Whether the package holds the file; a missing one is noted and left out, as the battle's
// other loads do, so that a package without an effect still plays.
[[nodiscard]] bool inPackage(const std::string& path) {
  if (!path.empty() && engine::FileUtils::getInstance()->isFileExist(path))
    return true;
  LOG_NOTE("the character's loading skips the missing file \"%s\"", path.c_str());
  return false;
}

// Reads the armature file now, as the skin's and the knife's are read: the battle's loading
// then ends at the frame it always did (reads queued for later would hold it back).
void loadNow(const std::string& path) {
  // A malformed file logs its own error; the character then shows less.
  if (inPackage(path))
    (void)engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path);
}

void loadSheet(const Sheet& sheet) {
  if (inPackage(sheet.plist) && inPackage(sheet.picture) &&
      !engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.plist, sheet.picture))
    LOG_WARNING("sprite sheet %s cannot be read", sheet.plist);
}

std::string knifeEffectName(int skinId, int knifeId) {
  char name[64];
  std::snprintf(name, sizeof name, kKnifeEffectFormat, skinId, knifeId);
  return name;
}

int usingSkinId() {
  return UserSkinService::getInstance()->getUsingSkinId();
}

std::string usingSkinRes() {
  UserSkinImageInfo* image = UserSkinService::getInstance()->getUsingSkinImageInfo();
  return image ? image->getRes() : std::string();
}

}  // namespace

UserRole* UserRole::create() {
  auto* role = new UserRole();
  role->autorelease();
  return role->init() ? role : nullptr;
}

UserRole::UserRole() = default;

// The battle's end commits the queued writes (GameService), the guns' bullets among them.
UserRole::~UserRole() = default;

bool UserRole::init() {
  showSkin(usingSkinRes());
  takeBuffs();
  takeMoveSpeed();
  takeHealthAndArmour();
  resetSetUpValues();
  makeReloadIndicator();
  makeGuns();
  if (engine::Armature* armature = getArmature()) {
    armature->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* source, engine::MovementEventType type, const std::string& id) {
          animationEvent(source, type, id);
        });
    armature->getAnimation()->setFrameEventCallFunc(
        [this](engine::Bone* bone, const std::string& event, int origin, int current) {
          onFrameEvent(bone, event, origin, current);
        });
  }
  changeKnife();
  takeFirstGun();
  speedCoefficient_ = 1.0f;
  initBones();
  addDeveloperPanels();
  setPropertyMap();
  return true;
}

void UserRole::setPropertyMap() {
  reflectRoleFields();
  setProperty("changeGunID", DataType::INT, &changeGunID_);
  setProperty("canUp", DataType::BOOL, &canUp_);
}

void UserRole::showSkin(const std::string& res) {
  // Without the skin's armature in the package the character has no look (noted).
  if (ActorDisplay::loadArmature(kArmatureFolder, res) && RoleBaseSprite::init(res))
    getArmature()->getAnimation()->play(kStandingMovement);
}

void UserRole::takeBuffs() {
  BuffHelper* buffs = getBuffHelper();
  ReadyBuffInfoDao* readyBuffs = ReadyBuffInfoDao::getInstance();
  if (ReadyBuffInfo* readyBuff = readyBuffs->getReadyBuffInfo()) {
    buffs->addBuff(readyBuff->getBuffId(), readyBuff->getBuffValue());
    readyBuffs->setReadyBuffInfo(nullptr);
  }
  if (const BuffHelper* skinBuffs = UserSkinService::getInstance()->getBuffHelper()) {
    for (const auto& [buffId, value] : skinBuffs->getBuffs()) buffs->addBuff(buffId, value);
  }
}

void UserRole::takeHealthAndArmour() {
  PlayerService* player = PlayerService::getInstance();
  UserSkinService* skins = UserSkinService::getInstance();
  setMaxHp(onPvpStage() ? pvpMaxHp(player->getPower(true), player->getMaxDps())
                        : skins->getMaxHp());
  GameService* battle = GameService::getInstance();
  // Health and armour carried from the previous section of the stage win over the fresh ones.
  setHp(battle->getUserRoleHp() != 0 ? battle->getUserRoleHp() : getMaxHp());
  if (GuideService::getInstance()->isGuiding(kFirstGuide, -1))
    armor_ = 0;
  else if (battle->getUserArmor() != kNoCarriedArmour)
    armor_ = battle->getUserArmor();
  else
    armor_ = skins->getMaxArmor();
}

void UserRole::resetSetUpValues() {
  onDroping_ = nullptr;
  onDropEnd_ = nullptr;
  onDecelerationing_ = nullptr;
  onPoisoning_ = nullptr;
  jinzhanGx_ = nullptr;
  shielding_ = false;
  strengthenKnife_ = strengthenPistol_ = strengthenGun_ = damageReduction_ = 0.0f;
  autoAiming_ = true;
  handAiming_ = DictionaryDao::getInstance()->findIntValue("handAiming") != 0;
  xuliing_ = false;
  setAtt(kSetUpAttack);
  setX(kSetUpPoint.x);
  setY(kSetUpPoint.y);
  setOldY(kSetUpPoint.y);
  setRange(kSetUpRange);
  setAttRep(kSetUpFightOff);
  attRatio_ = 1.0f;
  def_ = 1.0f;
  setSkilling(false);
  setDtype(kPlayerSide);
  gunIndex_ = -1;
  setSpakeType(kNoSpark);
  targetArmRotation_ = 0.0f;
  setcurArmRotation(0.0f);
  sp_ = 0;
  vipCrit_ = VipDao::getInstance()->findAttributeById(kVipKnifeAttribute);
  setScaleX(1.0f);
  resetDamageValues();
}

void UserRole::makeReloadIndicator() {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  reloadBg_ = engine::Sprite::create(dictionary->findInfoPathValue(kReloadBackKey));
  engine::Sprite* bar = engine::Sprite::create(dictionary->findInfoPathValue(kReloadBarKey));
  if (!reloadBg_ || !bar) {
    LOG_WARNING("the reload indicator's pictures are missing");
    return;
  }
  const engine::Rect box = getArmature() ? getArmature()->getBoundingBox() : engine::Rect();
  reloadBg_->setPosition(box.getMaxX() - reloadBg_->getContentSize().width / 1.5f,
                         box.getMaxY() + kReloadAbove);
  reloadBg_->setVisible(false);
  addChild(reloadBg_.get());
  reloadBar_ = engine::ProgressTimer::create(bar);
  reloadBar_->setType(engine::ProgressTimer::Type::BAR);
  reloadBar_->setMidpoint(engine::Vec2(0.0f, 0.0f));
  reloadBar_->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
  reloadBar_->setPercentage(kFullBar);
  const engine::Size back = reloadBg_->getContentSize();
  reloadBar_->setPosition(back.width / 2.0f, back.height / 2.0f);
  reloadBg_->addChild(reloadBar_.get());
}

void UserRole::makeGuns() {
  PlayerService* player = PlayerService::getInstance();
  for (int slot = kFirstGunSlot; slot <= kLastGunSlot; ++slot) {
    const int gunId = player->getEquipmentWeaponId(slot);
    if (gunId == 0)
      continue;
    PlayerWeapons* row = WeaponsDao::getInstance()->findSaveGunInfoByType(gunId);
    const int level = row ? row->getLevel() : 0;
    BaseGunSprite* gun = BaseGunSprite::createById(gunId, this, usingSkinId(), level, false);
    if (!gun)
      continue;
    if (gun->getGunInfo()->getOtherGunId() != 0) {
      showOnBone(kDualGunRightBone, gun->getMainArmature(), 0);
      secondGun_ = BaseGunSprite::createById(gunId, this, usingSkinId(), level, true);
      if (secondGun_)
        showOnBone(kDualGunLeftBone, secondGun_->getMainArmature(), 0);
    } else {
      // A gun without a look in the package shows nothing, and keeps its display number.
      engine::Node* look = gun->getMainArmature();
      showOnBone(kGunBone, look ? look : engine::Node::create(), static_cast<int>(guns_.size()));
    }
    guns_.emplace_back(gun);
  }
}

void UserRole::showOnBone(const char* boneName, engine::Node* display, int index) {
  engine::Bone* bone = getMainBone(boneName);
  if (bone && display)
    bone->addDisplay(display, index);
}

void UserRole::takeFirstGun() {
  changeGun(PlayerService::getInstance()->getCurrnetWeapon());
  playMainByIndex(kShootingPose);
  playMainByIndex(kIdleMovement);
}

void UserRole::changeKnife() {
  const int knifeId = PlayerService::getInstance()->getEquipmentWeaponId(kKnifeSlot);
  changeKnife(knifeId);
  const int vip = VipDao::getInstance()->findAttributeById(kVipKnifeAttribute);
  float m = vip / 100.0f > 0.0f ? 1.0f + vip / 100.0f : 1.0f;
  m += strengthenKnife_;
  if (knife_)
    m += knife_->getBuffHelper()->getBuffValue(kAttackBuff) / 100.0f;
  for (int item : kKnifeItems) {
    if (ReadyInfo* ready = ReadyInfoDao::getInstance()->getPlayerReady(item, true))
      m += ready->getCoefficient() / 100.0f;
  }
  knifeAtt_ = static_cast<int>(
      static_cast<float>(PlayerService::getInstance()->getWeaponsHurt(knifeId)) * m);
}

void UserRole::changeKnife(int knifeId) {
  // An empty slot (0) or an id no knife kind has leaves the character without a knife.
  knife_ = knifeId != 0 ? BaseKnifeSprite::createGunById(knifeId, this) : nullptr;
  if (!knife_)
    return;
  if (knifeId <= kLastKnifeWithEffects)
    makeKnifeEffects(knifeId);
  if (engine::Bone* bone = getMainBone(kKnifeBone)) {
    bone->addDisplay(knife_.get(), 0);
    bone->changeDisplayWithIndex(0, true);
  }
}

void UserRole::makeKnifeEffects(int knifeId) {
  engine::Armature* main = getArmature();
  if (!main)
    return;
  const std::string name = knifeEffectName(usingSkinId(), knifeId);
  for (const char* boneName : kKnifeEffectBones) {
    engine::Bone* bone = main->getBone(boneName);
    if (!bone)
      continue;
    engine::Armature* effect = ActorDisplay::createArmature(kKnifeEffectFolder, name, "");
    if (!effect)
      return;
    effect->getAnimation()->setSpeedScale(main->getAnimation()->getSpeedScale());
    effect->getAnimation()->setFrameEventCallFunc(
        [this](engine::Bone* source, const std::string& event, int origin, int current) {
          onFrameEvent(source, event, origin, current);
        });
    bone->addDisplay(effect, 0);
    jinzhanGx_ = effect;
  }
}

void UserRole::loadTex() {
  // Each load notes a missing armature itself; the character then shows less.
  (void)ActorDisplay::loadArmature(kArmatureFolder, usingSkinRes());
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  for (const char* key : kEffectKeys) loadNow(dictionary->findInfoPathValue(key));
  loadSheet(LanguageService::getInstance()->getLanguage() == kChineseLanguage ? kTallySheetCn
                                                                              : kTallySheetEn);
  loadNow(dictionary->findInfoPathValue(kLastEffectKey));
  for (const char* prop : kPropArmatures) loadNow(ActorDisplay::armaturePath(kPropFolder, prop));
  const int knifeId = PlayerService::getInstance()->getEquipmentWeaponId(kKnifeSlot);
  if (knifeId != 0 && knifeId <= kLastKnifeWithEffects)
    (void)ActorDisplay::loadArmature(kKnifeEffectFolder, knifeEffectName(usingSkinId(), knifeId));
  loadSheet(kPortalSheet);
  loadNow(dictionary->findInfoPathValue(kPortalKey));
  loadSheet(kGlowSheet);
  loadSheet(kKnifeSheet);
  // The dust of its landings.
  GreySprite::loadTex();
  WingmanBase::loadTex();
}

void UserRole::initPoint(const engine::Vec2& point) {
  setX(point.x);
  setY(point.y);
  setOrigin(point);
  setPosition(point);
  setVisible(true);
  if (engine::Armature* armature = getArmature()) {
    armature->setColor(engine::Color3B::WHITE);
    armature->setVisible(true);
  }
  setSkilling(false);
  setAtting(false);
  placeWingmen();
  makeMinimapIcon();
}

void UserRole::makeMinimapIcon() {
  if (!getScaleMapNode())
    setScaleMapNode(engine::Sprite::create(kMinimapIcon));
  engine::Node* icon = getScaleMapNode();
  if (!icon)
    return;
  icon->setPosition(getX() * kMinimapScaleX, getY() * kMinimapScaleY);
  icon->removeFromParent();
  GameService::getInstance()->addScaleMapGround(icon);
}

void UserRole::destroy(bool final) {
  // It stands idle and, flagged as busy with a skill, reacts to nothing until placed again.
  setSkilling(false);
  playMainByIndex(kIdleMovement);
  setSkilling(true);
  for (const engine::RefPtr<BaseGunSprite>& gun : guns_) {
    PlayerWeapons* row = gun->getPlayerWeapon();
    if (!row)
      continue;
    if (tryId_ != 0 && gun->getGunId() == tryId_)
      tryBulletNum_ = row->getBulletNum();
    else if (row->getId() != -1 && !WeaponsDao::getInstance()->saveOrUpdate(row, false))
      LOG_ERROR("gun %d: its bullets are not saved", gun->getGunId());
  }
  if (engine::Armature* armature = getArmature())
    armature->setColor(engine::Color3B::WHITE);
  putAwayWingmen(final);
  // The big skill's sprites belong to the section's map: they go with it, even mid-skill (off
  // the scene their delayed removal would never run, and the action would keep them alive).
  for (SkillBaseSprite* sprite : bigSkillSprites_) sprite->removeFromParent();
  bigSkillSprites_.clear();
  if (!final)
    return;
  guns_.clear();
  setGun(nullptr);
  secondGun_ = nullptr;
}

void UserRole::setChildrenOpacity(engine::Node* node, int opacity, bool fade) {
  if (!node)
    return;
  const auto value = static_cast<std::uint8_t>(opacity);
  if (fade)
    node->runAction(engine::FadeTo::create(kFadeSeconds, value));
  else
    node->setOpacity(value);
  for (engine::Node* child : node->getChildren()) setChildrenOpacity(child, opacity, fade);
}
