// The battle screen's set-up: the section's flags start afresh, the screen gets its joystick
// and its minimap, and the screen's level map is read; and the calls that reach the joystick
// and the minimap.
#include <string>

#include "Dao/DictionaryDao.h"
#include "Service/Game/BattleJoystick.h"
#include "Service/Game/BattleMinimap.h"
#include "Service/Game/BattleScenePresenter.h"
#include "Service/Game/BattleScreen.h"
#include "Service/Game/GameService.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

namespace {

// The resource keys of the joystick's knob and base pictures.
constexpr const char* kJoystickKnobKey = "ROCK";
constexpr const char* kJoystickBaseKey = "ROCK_BG";
// How far the knob may be pulled from the centre.
constexpr float kJoystickRadius = 60.0f;
constexpr float kMiniMapScale = 0.8f;

// The picture of the resource key, or null when the configuration names none.
engine::Sprite* pictureOf(const char* key) {
  const std::string file = DictionaryDao::getInstance()->findInfoPathValue(key);
  return file.empty() ? nullptr : engine::Sprite::create(file);
}

}  // namespace

void GameService::init(BattleScreen* screen) {
  battle_->screen = screen;
  resetSectionFlags();
  if (screen) {
    makeScreenControls(*screen);
    if (!initMapData(screen->getFrontGround()))
      LOG_NOTE("battle: the screen's level map was not read; the section in play stays");
  }
  battle_->loaded = false;
}

// The pause flag is left as it is: a new section's screen stays paused under its slide-in
// until the section starts, and every other screen is resumed once its character is placed.
void GameService::resetSectionFlags() {
  BattleState& battle = *battle_;
  battle.world.startSection();
  battle.goalSprite = nullptr;
  battle.attButtonClicked = false;
  battle.mapEnd = 0;
  battle.progress.startSection();
  battle.mapScaling = false;
  battle.bossX = 0.0f;
  battle.showGoalTip = true;
  battle.collisions.startSection();
  battle.bossMoveEnd = false;
}

void GameService::makeScreenControls(BattleScreen& screen) {
  BattleState& battle = *battle_;
  battle.joystickNode = nullptr;
  battle.joystick = nullptr;
  battle.minimapNode = nullptr;
  battle.minimap = nullptr;
  BattleScenePresenter* screens = BattleScenePresenter::registered();
  if (!screens)
    return;
  if (engine::Node* joystick = makeJoystick(*screens)) {
    battle.joystickNode = joystick;
    battle.joystick = dynamic_cast<BattleJoystick*>(joystick);
    screen.addLeftHand(joystick);
  }
  if (engine::Node* minimap = screens->makeMiniMap()) {
    minimap->setScale(kMiniMapScale);
    battle.minimapNode = minimap;
    battle.minimap = dynamic_cast<BattleMinimap*>(minimap);
    screen.addMiniMap(minimap);
  }
}

engine::Node* GameService::makeJoystick(BattleScenePresenter& screens) {
  engine::Sprite* knob = pictureOf(kJoystickKnobKey);
  engine::Sprite* base = pictureOf(kJoystickBaseKey);
  if (!knob || !base) {
    LOG_WARNING(
        "battle: the joystick's pictures (\"%s\", \"%s\") are not configured; the "
        "battle screen has no joystick",
        kJoystickKnobKey, kJoystickBaseKey);
    return nullptr;
  }
  const engine::Size& baseSize = base->getContentSize();
  return screens.makeJoystick(engine::Vec2(baseSize.width / 2, baseSize.height / 2),
                              kJoystickRadius, knob, base);
}

float GameService::getDirection() const {
  return battle_->joystick ? battle_->joystick->getDirection() : BattleJoystick::kAtRest;
}

void GameService::addScaleMapGround(engine::Node* node) {
  if (node && battle_->minimap)
    battle_->minimap->addNode(node);
}

void GameService::removeScaleMapGround(engine::Node* node) {
  if (!node)
    return;
  if (battle_->minimap)
    battle_->minimap->removeNode(node);
  else
    node->removeFromParent();
}
