/*
 * Calls travel inwards through a chain of wrappers until the innermost wingman handles them;
 * before setWingman has given an inner object, the forwarding calls do nothing. Actions go to the
 * innermost object through getWingman, so the wrappers of a chain share its animation and its
 * frame event handler. Two static helpers load effect armatures and size them for concrete
 * decorators.
 */
#include "GameUI/Sprite/Wingman/WingmanDecorator.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/FileUtils.h"

WingmanDecorator::WingmanDecorator() = default;

// The body runs before the member inner_ lets go of its reference, so the innermost wingman can
// still be reached here.
WingmanDecorator::~WingmanDecorator() {
  // The chain outside this decorator is gone already and the inside goes with it; the base
  // may stay on a screen's node tree, and its frame events must not reach a handler of the
  // chain.
  if (inner_)
    inner_->getWingman()->setFrameEventHandler(nullptr);
}

// Both fields are stored before initInfo runs because the override looks its row up by
// getDecoratorId(). With a null inner object the row is not read at all.
bool WingmanDecorator::setWingman(WingmanBase* inner, int decoratorId) {
  inner_ = inner;
  decoratorId_ = decoratorId;
  return inner_ && initInfo();
}

void WingmanDecorator::initPoint() {
  if (inner_)
    inner_->initPoint();
}

void WingmanDecorator::move(float dt) {
  if (inner_)
    inner_->move(dt);
}

void WingmanDecorator::AI(float dt) {
  if (inner_)
    inner_->AI(dt);
}

void WingmanDecorator::destroy() {
  if (inner_)
    inner_->destroy();
}

WingmanBase* WingmanDecorator::getWingman() {
  return inner_ ? inner_->getWingman() : this;
}

void WingmanDecorator::pause() {
  if (inner_)
    inner_->pause();
}

void WingmanDecorator::resume() {
  if (inner_)
    inner_->resume();
}

int WingmanDecorator::getAtt(AttackNature::WeaponType /*type*/) {
  return inner_ ? inner_->getAtt(AttackNature::WEAPON_GUN) : 0;
}

bool WingmanDecorator::playAction(const std::string& name) {
  return getWingman()->playAnimation(name, kActionPriority, kActionRequest);
}

engine::Armature* WingmanDecorator::makeEffect(const std::string& name) {
  if (name.empty())
    return nullptr;
  const std::string path = kFolder + name + ".ExportJson";
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  // An already loaded file skips the disk check; otherwise existence is tested first, so a missing
  // file never reaches addArmatureFileInfo.
  const bool loaded =
      armatures->isFileLoaded(path) ||
      (engine::FileUtils::getInstance()->isFileExist(path) && armatures->addArmatureFileInfo(path));
  if (!loaded) {
    LOG_WARNING("wingman effect %s does not load; the wingman goes on without it", name.c_str());
    return nullptr;
  }
  engine::Armature* effect = engine::Armature::create(name);
  if (!effect)
    return nullptr;
  effect->getAnimation()->setSpeedScale(kAnimationSpeed);
  return effect;
}

void WingmanDecorator::scaleToHeight(engine::Node& effect, float height) {
  const float own = effect.getContentSize().height;
  // For example, a content height of 200 and a wanted height of 50 give a scale of 0.25.
  if (own > 0.0f)
    effect.setScale(height / own);
}
