// The battle screen's set-up: the section's flags start afresh, the screen gets its joystick
// and its minimap, and the screen's level map is read; and the calls that reach the joystick
// and the minimap.
#include "Service/Game/BattleScenePresenter.h"
#include "Service/Game/BattleScreen.h"
#include "Service/Game/GameService.h"
#include "engine/base/Log.h"

void GameService::init(BattleScreen* screen) {
  battle_->screenLinks.setScreen(screen);
  resetSectionFlags();
  if (screen) {
    battle_->screenLinks.makeControls(*screen, BattleScenePresenter::registered());
    if (!initMapData(screen->getFrontGround()))
      LOG_NOTE("battle: the screen's level map was not read; the section in play stays");
  }
  battle_->loading.screenWaits();
}

// The pause flag is left as it is: a new section's screen stays paused under its slide-in
// until the section starts, and every other screen is resumed once its character is placed.
void GameService::resetSectionFlags() {
  BattleState& battle = *battle_;
  battle.world.startSection();
  battle.screenLinks.startSection();
  battle.setAttButtonClicked(false);
  battle.progress.startSection();
  battle.collisions.startSection();
}

float GameService::getDirection() const {
  return battle_->screenLinks.getDirection();
}

void GameService::addScaleMapGround(engine::Node* node) {
  battle_->screenLinks.addMinimapPin(node);
}

void GameService::removeScaleMapGround(engine::Node* node) {
  battle_->screenLinks.removeMinimapPin(node);
}
