// What the battle controller has the screens do while a battle loads and runs: show the
// loading screen, return to the world map after a story stage, open the pause dialog over the
// battle, make the battle scene of the section in play, cover a new section's scene while it slides
// in, keep a battle screen's scroll across a reload, make the player's character, the friendly
// character, the big skill's layer, the entry banner, the gust hazard's sprite, and the battle
// screen's joystick and minimap. The user interface implements it and registers it at start-up; the
// controller reaches the screens only through it. With none registered nothing is shown: the battle
// still loads and runs, without a screen.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include <functional>

#include "Util/RegisteredPresenter.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Scene;
class Sprite;
}  // namespace engine

class BattleScenePresenter : public RegisteredPresenter<BattleScenePresenter> {
 public:
  virtual ~BattleScenePresenter() = default;

  // Replaces the running scene by the loading screen.
  virtual void showLoadingScreen() = 0;
  // Replaces the running scene by the start screen (the end of the tutorial battle).
  virtual void showStartScreen() = 0;
  // Replaces the running scene by a new world map whose back button returns to the lobby (the
  // end of a story stage).
  virtual void showStoryMap() = 0;
  // Replaces the running scene by a new VIP screen whose back button returns to the lobby (the
  // end of a VIP-boss battle).
  virtual void showVipScreen() = 0;
  // Replaces the running scene by a new PVP arena whose back button returns to the lobby (the
  // end of a PVP battle).
  virtual void showPvpArena() = 0;
  // Replaces the running scene by a new world boss screen whose back button returns to the
  // lobby (the end of a world-boss battle).
  virtual void showWorldBossScreen() = 0;
  // Opens the pause dialog over the battle, unless the scene already shows it; its continue
  // resumes the battle and its music.
  virtual void openPauseDialog() = 0;
  // A new scene around a new battle screen of the section in play, autoreleased and not yet
  // running; the screen's set-up reads the section's map and hands the screen's layers to the
  // controller. Null when the screen cannot be read.
  [[nodiscard]] virtual engine::Scene* makeBattleScene() = 0;
  // Plays the section slide of the battle screen (the screen layer the battle holds); its end
  // calls `GameService::sceneActionEnd`.
  virtual void playSectionSlide(engine::Node* battleScreen) = 0;
  // Covers the new section's scene and slides the cover off it in 1 s; then `onUncovered`
  // runs. The scene's battle screen places its camera once at the start.
  virtual void coverNewSection(engine::Scene* scene, std::function<void()> onUncovered) = 0;
  // The scroll of a battle screen (the screen layer the battle holds): the front layer's x and
  // y and the back layer's x.
  struct ScreenScroll {
    float xDown = 0.0f;
    float yDown = 0.0f;
    float xUp = 0.0f;
  };
  virtual ScreenScroll getScreenScroll(engine::Node* battleScreen) = 0;
  // Gives the screen that scroll and puts its front layer at the down position.
  virtual void setScreenScroll(engine::Node* battleScreen, const ScreenScroll& scroll) = 0;
  // A new player's character (a `UserRole`), autoreleased and not yet added.
  [[nodiscard]] virtual engine::Node* makeUserRole() = 0;
  // A new friendly character (an `Npc`) of the enemy kind at (x, y), autoreleased and not yet
  // added; the battle moves it every step through its `BattleActor` face. Null when the kind
  // cannot be made.
  [[nodiscard]] virtual engine::Node* makeNpc(int x, int y, int enemyId) = 0;
  // A new big skill's layer (a `BigSkill`), autoreleased and not yet added.
  [[nodiscard]] virtual engine::Node* makeBigSkill() = 0;
  // The entry banner of that kind (`EM_ENTERSTAGE_TYPE`), autoreleased and not yet added; null
  // when it cannot be read. `onClosed` (may be empty) runs when the banner is destroyed.
  [[nodiscard]] virtual engine::Node* makeEnterStageBanner(int kind,
                                                           std::function<void()> onClosed) = 0;
  // A new gust sprite, autoreleased and not yet added; the battle runs its behaviour every
  // frame through its `BattleActor` face. Null when none can be made.
  [[nodiscard]] virtual engine::Node* makeGust() = 0;
  // A new joystick (an `HRocker`) showing the knob over its base: the knob rests at `centre`
  // of the joystick's own space and is pulled at most `radius` from it. Autoreleased and not
  // yet added; the battle reads it through its `BattleJoystick` face. Null when none can be
  // made.
  [[nodiscard]] virtual engine::Node* makeJoystick(const engine::Vec2& centre, float radius,
                                                   engine::Sprite* knob, engine::Sprite* base) = 0;
  // A new minimap (a `ScaleMap`) of the level map in play, autoreleased and not yet added; the
  // battle reaches it through its `BattleMinimap` face. Null when none can be made.
  [[nodiscard]] virtual engine::Node* makeMiniMap() = 0;
};
