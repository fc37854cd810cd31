// What the battle controller asks of the battle screen: while the screen sets itself up, its
// level map and the places of the joystick and the minimap; while the battle runs, its
// heads-up display (the remaining target, the health and armour shares, the skill points, the
// weapon button's picture, the health hint and the stage's overlays). The screen (GameUI)
// implements it, so the controller reaches the screen without seeing the screen layer.
//
// The screen outlives the calls it is handed to. GL thread only.
#pragma once

namespace engine {
class Node;
class TMXTiledMap;
}  // namespace engine

class BattleScreen {
 public:
  // The level map the screen shows, or null when it could not be read.
  [[nodiscard]] virtual engine::TMXTiledMap* getFrontGround() const = 0;
  // The joystick and the minimap; the screen holds each until its file is loaded.
  virtual void addLeftHand(engine::Node* node) = 0;
  virtual void addMiniMap(engine::Node* node) = 0;
  // The camera's step of a frame step of dt seconds.
  virtual void move(float /*dt*/) {}

  // ---- the heads-up display ----
  // A screen without a heads-up display ignores these.
  // The stage's remaining target count (below 0 when the target was overrun).
  virtual void setTarget(int /*remaining*/) {}
  // Refreshes the poison countdown (`GameService::getPurgatoryTime`).
  virtual void updatePurTime() {}
  // The character's health and armour in whole percent of their maximum; `instant` sets them
  // at once, otherwise they move there.
  virtual void setUserRoleHp(float /*hpPercent*/, float /*armorPercent*/, bool /*instant*/) {}
  // The character's skill points (10000 make one big skill).
  virtual void setSp(int /*points*/) {}
  // The skill points a running big skill started from, kept under the bar (0 none).
  virtual void setLeftSp(int /*points*/) {}
  // A grenade was thrown, a blood bag used: the grenade or blood-bag button's cool-down starts.
  virtual void useGrenadeSuccess() {}
  virtual void useBloodSuccess() {}
  // The count-down shown once every live enemy died.
  virtual void addCountDown() {}
  // The overlay of a hit on the character at a level (0 a hit, 1 low health), -1 hiding it;
  // and a shake of the view (level 0: 0.3 s of strength 2).
  virtual void runHitAction(int /*level*/) {}
  virtual void runShakeAction(int /*level*/) {}
  // Shows on the weapon button the gun a switch would take up.
  virtual void initGunSprite() {}
  // Shows (or takes away) the hint that points at the blood-bag button.
  virtual void showHpGuide(bool /*show*/) {}
  // Builds the stage's overlays and panels, once the battle has loaded.
  virtual void initArmature() {}
  // The counter of a kind (1 blood bags, 3 grenades, 4 gold) shows its count again.
  virtual void changeCount(int /*kind*/) {}
  // The boss's health bar, its removal, and a change of the boss's health.
  virtual void createBossHpBar() {}
  virtual void removeBossHpBar() {}
  virtual void addBossHp(float /*maxHp*/, float /*hp*/, float /*change*/) {}
  // The held gun's bullets, "/∞" for a maximum below 0.
  virtual void changeBullet(int /*current*/, int /*maximum*/) {}
  virtual void changeTime(int /*seconds*/) {}
  virtual void refScore() {}
  virtual void chengeGunTex(int /*gunId*/) {}
  virtual void playMoneyByIndex() {}
  virtual void refNianShouHurt() {}
  // A tutorial step shows one control (2 fire, 3 jump, 4 melee, 5 blood bag, 6 grenade), or the
  // joystick's guide.
  virtual void showGuideItem(int /*kind*/) {}
  virtual void showJoystickGuide() {}

 protected:
  ~BattleScreen() = default;
};
