/*
 * Runs the boss warning from its effect sound to the moment the battle takes over again. The
 * dialog registers itself as its timelines' delegate on entering and clears that on leaving. In
 * between it waits for a timeline to finish, and that callback does the whole handover.
 */
#include "GameUI/Layer/Tips/BossDialog.h"

#include "Model/Config/CrossInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "engine/screenfile/CCBAnimationManager.h"

const char* BossDialog::bossSoundOf(int chapter) {
  switch (chapter) {
    case 1:
      return "BOSS_1_app";
    case 2:
    case 6:
      return "BOSS_2_app";
    case 4:
    case 7:
      return "BOSS_4_app";
    default:
      return nullptr;
  }
}

void BossDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  SoundService::getInstance()->playEffect(kWarningEffect, false);
}

void BossDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(this);
}

void BossDialog::onExit() {
  DialogLayer::onExit();
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(nullptr);
}

void BossDialog::completedAnimationSequenceNamed(const char* /*name*/) {
  GameService* game = GameService::getInstance();
  game->setPause(false, true);
  // This may drop the last reference to the dialog, so the code below uses only locals, statics
  // and the services, no members.
  removeSelf();
  const int chapter = game->getBCross();
  // Without cross info the map counts as 0, which never equals kBossMap, so the health bar still
  // comes but no entry sound.
  const int map = game->getCrossInfo() ? game->getCrossInfo()->getMcrossId() : 0;
  game->createBossHpBar();
  if (map != kBossMap)
    return;
  if (const char* sound = bossSoundOf(chapter))
    SoundService::getInstance()->playEffect(sound, false);
}
