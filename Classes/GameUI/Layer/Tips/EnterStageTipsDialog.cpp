/*
 * Holds the battle in a soft pause while the entry banner plays, then releases it. The pause
 * begins when the file is read, before the banner is on the scene. The end of a timeline and the
 * timer for kinds without one both lead to finish, which resumes and removes.
 */
#include "GameUI/Layer/Tips/EnterStageTipsDialog.h"

#include "Service/Game/GameService.h"
#include "engine/base/Log.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

const char* const kFinishKey = "EnterStageTipsDialog::finish";

}  // namespace

// The kind is set before the caller can add the banner to a parent, because onEnter reads it to
// choose the timeline.
EnterStageTipsDialog* EnterStageTipsDialog::createInstance(EM_ENTERSTAGE_TYPE type) {
  EnterStageTipsDialog* banner = Screen::createInstance();
  if (banner)
    banner->setType(type);
  return banner;
}

void EnterStageTipsDialog::onNodeLoaded(engine::Node* /*node*/,
                                        engine::NodeLoader* /*nodeLoader*/) {
  GameService::getInstance()->setPause(true, false);
}

void EnterStageTipsDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  engine::CCBAnimationManager* manager = getCCBAnimationManager();
  if (manager)
    manager->setDelegate(this);
  if (manager && enterStageTypeHasTimeline(type_)) {
    // Kind 2, for example, plays "tlInto_2".
    manager->runAnimationsForSequenceNamed(engine::formatText("tlInto_%d", type_).c_str());
    return;
  }
  // Deferred by a zero-delay timer because finish removes the banner from its parent, which should
  // not happen in the middle of entering it.
  scheduleOnce([this](float) { finish(); }, 0.0f, kFinishKey);
}

void EnterStageTipsDialog::onExit() {
  DialogLayer::onExit();
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(nullptr);
}

void EnterStageTipsDialog::completedAnimationSequenceNamed(const char* /*name*/) {
  finish();
}

void EnterStageTipsDialog::finish() {
  // The banner ends its own soft stop; a full stop made meanwhile (the pause dialog, a prompt)
  // is another's to end.
  GameService* game = GameService::getInstance();
  if (!(game->getPause() && game->getFullStop()))
    game->setPause(false, false);
  removeSelf();
}
