// The fire button held down: the controller's fire operation every frame while it is held.
#include "Service/Game/GameService.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

engine::Scheduler* scheduler() {
  return engine::Director::getInstance()->getScheduler();
}

}  // namespace

bool GameService::holdFire(void (GameService::*fire)(float)) {
  if (!battle_->getGameing() || battle_->getPause())
    return false;
  battle_->setAttButtonClicked(true);
  scheduler()->schedule([this, fire](float dt) { (this->*fire)(dt); }, this, 0.0f, false,
                        kHeldFireKey);
  return true;
}

void GameService::releaseFire() {
  battle_->setAttButtonClicked(false);
  scheduler()->unschedule(kHeldFireKey, this);
}

bool GameService::isFireHeld() const {
  return scheduler()->isScheduled(kHeldFireKey, this);
}
