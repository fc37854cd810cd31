/*
 * Runs the big skill's layer through its uses: `init` builds the armature, the dimming layer and
 * the touch listener once, `show` opens a use, and `allEnd` or `endAtWin` closes it. In between,
 * the armature drives the work, its frame events going to `onFrameEvent` and its movement events
 * to `animationEvent`. `playing_`, `listening_` and `holdsBattle_` carry the state of a use
 * between these calls. `show` only notes that the battle is held and does not stop it itself.
 */
#include "GameUI/Sprite/Skill/BigSkill.h"

#include "GameUI/Sprite/ActorDisplay.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UserSkinService.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"

namespace {

constexpr const char* kFolder = "lighteffects";
constexpr const char* kNameFormat = "dazhao_";
constexpr int kSkinFamily = 10;
const engine::Color4B kDimColour(0, 0, 0, 150);
// The dimming layer reaches this far past the view's left and bottom edges.
constexpr float kDimMarginX = 50.0f;
constexpr float kDimMarginY = 60.0f;

}  // namespace

BigSkill* BigSkill::create() {
  auto* skill = new BigSkill();
  // Autoreleased before `init` runs, so a layer whose set-up fails is still freed by the pool
  // after null is returned.
  skill->autorelease();
  return skill->init() ? skill : nullptr;
}

BigSkill::~BigSkill() {
  // A listener left registered would call into a freed layer.
  removeListener();
}

std::string BigSkill::armatureName() {
  const int skinId = UserSkinService::getInstance()->getUsingSkinId();
  // Integer division drops the last digit: skin 27 gives 27 / 10 * 10 = 20, so skins 20 to 29
  // share "dazhao_20".
  return kNameFormat + std::to_string(skinId / kSkinFamily * kSkinFamily);
}

void BigSkill::loadTex() {
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfoAsync(
      ActorDisplay::armaturePath(kFolder, armatureName()),
      GameService::getInstance()->loadProgressCallback());
}

bool BigSkill::init() {
  if (!SpriteBase::init())
    return false;
  armature_ = ActorDisplay::createArmature(kFolder, armatureName(), "");
  if (!armature_)
    return false;
  GameService* battle = GameService::getInstance();
  dimming_ = engine::LayerColor::create(kDimColour, kDimWidth, kDimHeight);
  // With the map at x -400 and scale 0.8 this gives 400 / 0.8 - 50 = 450. It is only a first
  // placement, as `show` works it out again.
  dimming_->setPosition(-battle->getNowMapX() / battle->getMapScale() - kDimMarginX, -kDimMarginY);
  dimming_->setVisible(false);
  dimming_->setScale(kLayerScale);
  battle->addChildTobg(dimming_.get());
  dimming_->setLocalZOrder(kDimZOrder);

  armature_->getAnimation()->playWithIndex(0);
  addChild(armature_.get(), kArmatureZOrder);
  armature_->getAnimation()->setSpeedScale(kArmatureSpeed);
  armature_->getAnimation()->setMovementEventCallFunc(
      [this](engine::Armature* source, engine::MovementEventType type, const std::string& id) {
        animationEvent(source, type, id);
      });
  armature_->getAnimation()->setFrameEventCallFunc(
      [this](engine::Bone* bone, const std::string& event, int origin, int current) {
        onFrameEvent(bone, event, origin, current);
      });
  playing_ = false;
  // The armature already plays while the layer is hidden; `onFrameEvent` and `animationEvent` both
  // test visibility, so its events do nothing until `show`.
  setVisible(false);
  setScale(kLayerScale);

  listener_ = engine::EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
    return onTouchBegan(touch, event);
  };
  listener_->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
    onTouchMoved(touch, event);
  };
  listener_->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
    onTouchEnded(touch, event);
  };
  listener_->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
    onTouchCancelled(touch, event);
  };
  return true;
}

float BigSkill::mapOffsetX() {
  GameService* battle = GameService::getInstance();
  return -battle->getNowMapX() / battle->getMapScale();
}

float BigSkill::mapOffsetY() {
  GameService* battle = GameService::getInstance();
  // The layer lies on the map, so the map's own shift and scale are divided out to keep it over
  // the view: y -120 at scale 0.8 and ratio 1.25 gives 120 / 1.0 = 120.
  return -battle->getNowMapY() / (battle->getMapScale() * GameService::viewScaleRatio());
}

void BigSkill::show() {
  playing_ = true;
  // Cleared for each show, so that its first frame event starts the character's skill again.
  told_ = false;
  holdsBattle_ = true;
  setVisible(true);
  float x = mapOffsetX();
  const engine::Node* role = GameService::getInstance()->getUserRoleNode();
  const bool facingLeft = role && role->getScaleX() < 0.0f;
  // The sign also steers the knock-back, which `hitEnemies` takes from the x scale: 1.25 * 3 =
  // 3.75 facing right, -3.75 facing left.
  setScaleX(facingLeft ? -kLayerScale : kLayerScale);
  // The mirrored picture extends the other way from the layer's origin, so it moves by the view's
  // width in map units: 800 / 0.8 = 1000.
  if (facingLeft)
    x += kViewWidth / GameService::getInstance()->getMapScale();
  setPosition(x, mapOffsetY());
  // A second `show` before the end must not register the same listener twice.
  if (!listening_) {
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
        listener_.get(), kTouchPriority);
    listening_ = true;
  }
  // The map may have scrolled or been scaled since the last use, so the dimming is placed afresh.
  dimming_->setPosition(mapOffsetX() - kDimMarginX, mapOffsetY() - kDimMarginY);
  dimming_->setLocalZOrder(kDimZOrder);
  dimming_->setVisible(true);
  appear();
}

void BigSkill::appear() {
  armature_->getAnimation()->playWithIndex(0);
  if (UserSkinImageInfo* image = UserSkinService::getInstance()->getUsingSkinImageInfo())
    SoundService::getInstance()->playEffect(image->getBigEffect(), false);
}

void BigSkill::animationEvent(engine::Armature* /*armature*/, engine::MovementEventType type,
                              const std::string& /*movementId*/) {
  // Anything but a start counts as the end, including the completion of one pass of a looping
  // movement.
  if (isVisible() && type != engine::MovementEventType::START)
    allEnd(0.0f);
}

void BigSkill::animationEvent1(engine::Armature* /*armature*/, engine::MovementEventType /*type*/,
                               const std::string& /*movementId*/) {}

void BigSkill::allEnd(float /*unused*/) {
  GameService* battle = GameService::getInstance();
  // Once the battle is won this returns with the state untouched, leaving the clean-up to
  // `endAtWin`.
  if (!battle->getGameing() || !isVisible() || battle->getIswin())
    return;
  playing_ = false;
  removeListener();
  setVisible(false);
  // A loss met during the skill stopped the battle for its revival offer: it stays stopped.
  const BattleRole* role = battle->getUserRole();
  const auto* character = dynamic_cast<const UserRole*>(role);
  // A missing character, or a role that is not a `UserRole`, counts as alive here, so the battle
  // is not left stopped.
  if (holdsBattle_ && (!character || !character->getDeadth()))
    battle->setPause(false, true);
  holdsBattle_ = false;
  dimming_->setVisible(false);
}

// Leaves the battle's pause alone, unlike `allEnd`. Since the layer is hidden afterwards, a late
// movement event cannot reach the resume in `allEnd`.
void BigSkill::endAtWin() {
  if (!playing_)
    return;
  playing_ = false;
  removeListener();
  setVisible(false);
  dimming_->setVisible(false);
}

void BigSkill::destroy() {
  removeListener();
}

// May be called repeatedly: `destroy`, the end of a use and the destructor all come here, and the
// flag lets only a registered listener through. It also covers a layer whose `init` failed before
// `listener_` was made.
void BigSkill::removeListener() {
  if (!listening_)
    return;
  engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
  listening_ = false;
}

bool BigSkill::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
  // Claiming the touch is what lets the swallowing set in `init` keep it from the listeners behind
  // this one.
  return true;
}

void BigSkill::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void BigSkill::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void BigSkill::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
