// The battle screen, read from "BattleLayer.ccbi" (root class "BattleLayer"). It is made anew
// for every battle and every map section, and owns what the player sees of the stage:
//   - the world node, placed into the bound `middleNode` once the file is loaded, holding
//     - the back layer: two copies of a small far-background map side by side (the file of
//       "MAP_M_D" with the stage's far background number and a variant drawn from 1 to 3),
//       scrolled at 2/5 of the front layer's speed and wrapped round as they leave the screen;
//     - the front layer: the level map (the file of "MAP_MAP_D" with the stage's map number),
//       scaled by the battle's map scale, its tile layers "zd1", "zd2" and "hide" drawn over
//       the actors (z-order 5000);
//   - the backdrop picture of "MAP_BG" with the stage's backdrop number (none for 0), below
//     everything else on the screen.
// Set-up runs when the screen object is made, before the file's members are bound: it builds
// the layers, removes every keyboard listener of the dispatcher and registers the screen's own
// at fixed priority 100 (the back key pauses a running battle outside a tutorial step),
// registers the battle's actors over its level map (`MapBattleActors`: the spawned enemies and
// obstacles go there), hands the screen to `GameService::init` and plays the stage's music.
//
// The camera (`move`) follows the battle's role every frame step: the role is kept 400 units
// from the screen's left edge (0 once a boss x is known), the view stops at the map's ends, the
// chase speed is d/40 per 1/60 s for an offset d above 20 units, and an offset under 10 units per
// frame is closed at once. The chase's one-shot deceleration is not armed when the screen is
// made (`kDecelerationArmedAtStart`): the chase then closes every offset down to its snap, where
// an armed deceleration would bring it to rest up to 20 units short of the target. While the
// melee button is held the role strikes again every 0.333 s (shortened by the melee-speed buffs).
//
// The boss pan (`statMoveLayer`, then `ownerViwe` every frame) slides the view 5 units a frame
// towards the boss until the boss stands 800 units from the left edge. The section slide
// (`nextAction`) covers the scene from the right in 1 s and then hands over to
// `GameService::sceneActionEnd`.
//
// The heads-up display is the file's (GameLayerHudLoad.cpp binds and sets it up, the
// members are listed in `members()`): the health and armour bars made from `barSprite1` and
// `barSprite2`, the skill-point dial from `stripSprite` with the big-skill armature over
// `skillControl`, the gold, blood-bag, grenade, score, floor and poison counters, the goal
// text with the remaining count, the bullet counters under the fire button in `shootNode`, the
// three panels of `topRightNode` (tag 1 the goal, 2 the poison timer, 3 the endless floor and
// score), and the seven buttons with their selectors (GameLayerButtons.cpp). The update
// operations the battle calls are in GameLayerHud.cpp, the boss bar in GameLayerBossBar.cpp.
// The file lays the corner nodes out at the 800 x 480 design size and scales them by 1.6, the
// inverse of the fit of the 1280 x 720 layout that the loading applies to them
// (`UiService::nodeScaleAdjust`), so that on the design screen they show at the file's size.
// The blood bag's button starts its cool-down when a bag was used.
// An operation that needs a member the file lacks (or a screen whose file was not loaded)
// does nothing and warns, once per member and screen.
//
// `pause` and `resume` are the battle's: they pause or resume the two item cool-down overlays
// only, not the screen's own actions and schedules; entering and leaving the scene still pause
// and resume the screen's scheduled work as for any node.
//
// Ownership: reference counted like every node; the screen holds its layers, maps, pending
// joystick and minimap and cool-down overlays. Its keyboard listener is registered with the
// dispatcher by priority, not by node, so the screen removes it when it is destroyed. GL thread
// only.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "GameUI/Layer/Battle/EnemyHpBar.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Presenter/MapBattleActors.h"
#include "Service/Game/BattleScreen.h"
#include "engine/armature/Armature.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Scene;
}  // namespace engine

class GameLayer : public Screen<GameLayer>, public BattleScreen {
 public:
  static constexpr const char* kFileName = "BattleLayer";
  static constexpr const char* kClassName = "BattleLayer";
  static constexpr int kKeyListenerPriority = 100;
  static constexpr int kOverActorsZOrder = 5000;
  static constexpr int kActorZOrder = 100;
  // The design screen's width and the role's screen x the camera keeps without a boss.
  static constexpr float kScreenWidth = 800.0f;
  static constexpr float kRoleMargin = 400.0f;
  static constexpr float kLayerOffsetY = -64.0f;
  // The melee repeat's period without buffs, in seconds, and the buff that shortens it.
  static constexpr float kMeleeRepeatSeconds = 0.333f;
  static constexpr int kMeleeSpeedBuff = 11;
  static constexpr bool kDecelerationArmedAtStart = false;

  CREATE_FUNC(GameLayer)
  static const Members& members();
  static const Selectors& selectors();

  ~GameLayer() override;
  [[nodiscard]] bool init() override;
  // Places the world node into `middleNode` and adds the joystick and minimap handed over
  // before the file was loaded.
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

  // The camera step of a frame step of dt seconds; dt 0 places the camera even without a
  // running battle.
  void move(float dt) override;
  // Starts the boss pan: the battle pauses fully and the map-end flag is set.
  void statMoveLayer(bool ignored);
  // One frame of the boss pan.
  void ownerViwe(float dt);
  [[nodiscard]] bool isBossPanRunning() const { return bossPan_; }

  // Adds an actor to the level map; a node at z-order 0 gets z-order 100.
  void addChildToBg(engine::Node* node);
  // Adds a node to the bound `middleNode`; nothing before the file is loaded or for null.
  void addChildToMiddleNode(engine::Node* node, int zOrder);
  // The joystick into `operationNode`, the minimap into `topLeftNode`; handed over before the
  // file is loaded, the node is added when loading finishes.
  void addLeftHand(engine::Node* node) override;
  void addMiniMap(engine::Node* node) override;

  // Plays the section slide on the scene; its end runs `nextActionEnd`.
  void nextAction(engine::Scene* scene);
  // Removes every child of the screen and hands over to `GameService::sceneActionEnd`.
  void nextActionEnd();

  // ---- the heads-up display (GameLayerHud.cpp) ----
  // The 10000 skill points of one big skill.
  static constexpr int kSkillPoints = 10000;
  static constexpr int kCountPopTag = 18181;
  static constexpr int kFogTag = 500;
  static constexpr int kFogZOrder = 10;
  static constexpr int kCountDownTag = 679;
  static constexpr int kCountDownZOrder = 1999;
  static constexpr int kHitOverlayTag = 301;
  static constexpr int kWinOverlayTag = 302;
  static constexpr int kOverlayZOrder = 100;
  // The children of `topRightNode`: the goal, poison-timer and endless panels.
  static constexpr int kGoalPanelTag = 1;
  static constexpr int kPoisonPanelTag = 2;
  static constexpr int kEndlessPanelTag = 3;
  // The children of `shootNode`: the bullet counters and the fire button; the count label of
  // `grenadeControl`.
  static constexpr int kBulletLabelTag = 1;
  static constexpr int kBulletMaxLabelTag = 2;
  static constexpr int kFireButtonTag = 10;
  static constexpr int kGrenadeCountTag = 1;

  void setTarget(int remaining) override;
  void updatePurTime() override;
  // Starts the poison fog over the screen (once).
  void addSystem();
  // The count-down armature after every live enemy died.
  void addCountDown() override;
  void setUserRoleHp(float hpPercent, float armorPercent, bool instant) override;
  void changeBullet(int current, int maximum) override;
  void changeCount(int kind) override;
  void updateUI() override;
  void refScore() override;
  void setSp(int points) override;
  void setLeftSp(int points) override;
  void useBloodSuccess() override;
  void useGrenadeSuccess() override;
  void showGuideItem(int kind) override;
  void initGunSprite() override;
  void showHpGuide(bool show) override;
  void initArmature() override;
  void changeTime(int seconds) override;
  // The hit on the character (GameLayerHitFeedback.cpp): the hit overlay, the armature
  // `initArmature` put at kHitOverlayTag, shows and plays its movement of that index (0 the
  // flash of a hit, 1 the low-health blink); -1 hides it and sets it back to movement 0.
  // Nothing happens before the overlay was made. The shake moves the world kShakeStrength
  // units to and fro for kShakeSeconds (level 0; higher levels longer and further) and leaves
  // it where it was.
  static constexpr float kShakeSeconds = 0.3f;
  static constexpr float kShakeStrength = 2.0f;
  void runHitAction(int index) override;
  void runShakeAction(int level) override;

  // ---- the boss bar (GameLayerBossBar.cpp) ----
  // The frame of "GAMEMAIN_GAMEMAIN33" at the top right with the bar of two
  // "GAMEMAIN_GAMEMAIN34b" pictures inside; once per screen.
  void createBossHpBar() override;
  // Takes the frame and its bar away.
  void removeBossHpBar() override;
  // A change of the boss's health on a bar of kBossLayers layers (made when there is none).
  static constexpr int kBossLayers = 5;
  void addBossHp(float maxHp, float hp, float change) override;
  [[nodiscard]] EnemyHpBar* getBossHpBar() const { return bossBar_.get(); }

  // What the display shows or keeps.
  // The remaining goal count shown last.
  int getTarget() const { return targetShown_; }
  int getSp() const { return sp_; }
  // The big skills stored and the skill points a running big skill started from.
  int getStoredSkills() const { return storedSkills_; }
  int getSpBase() const { return spBase_; }
  [[nodiscard]] bool isHpGuideShown() const { return hpGuideShown_; }
  // The `GunInfo` id the weapon button shows, 0 before `initGunSprite` or without a gun.
  int getSwitchGunId() const { return switchGunId_; }
  // Whether the stage's overlays and panels were built.
  [[nodiscard]] bool isArmatureReady() const { return armatureReady_; }
  [[nodiscard]] engine::ProgressTimer* getHpBar() const { return hpBar_.get(); }
  [[nodiscard]] engine::ProgressTimer* getArmorBar() const { return armorBar_.get(); }
  [[nodiscard]] engine::ProgressTimer* getSkillDial() const { return skillDial_.get(); }
  [[nodiscard]] engine::Armature* getBigSkillButton() const { return bigSkillButton_.get(); }
  // The fire button in `shootNode`, null while none could be made.
  [[nodiscard]] engine::Node* getFireButton() const { return fireButton_.get(); }

  // ---- the buttons (GameLayerButtons.cpp) ----
  void onPause(engine::Ref* sender, engine::Control::EventType event);
  void onBomb(engine::Ref* sender, engine::Control::EventType event);
  void onBlood(engine::Ref* sender, engine::Control::EventType event);
  void onLandmine(engine::Ref* sender, engine::Control::EventType event);
  void onWeapon(engine::Ref* sender, engine::Control::EventType event);
  void onFist(engine::Ref* sender, engine::Control::EventType event);
  void onJump(engine::Ref* sender, engine::Control::EventType event);

  // The battle's pause: only the item cool-down overlays are paused or resumed.
  void pause() override;
  void resume() override;

  // The back key pauses a running battle outside a tutorial step; no other key does anything.
  void onKeyReleased(engine::KeyCode keyCode, engine::Event* event) override;

  float getX_down() const { return xDown_; }
  void setX_down(float x) { xDown_ = x; }
  float getY_down() const { return yDown_; }
  void setY_down(float y) { yDown_ = y; }
  float getX_up() const { return xUp_; }
  void setX_up(float x) { xUp_ = x; }
  [[nodiscard]] engine::TMXTiledMap* getFrontGround() const override { return frontGround_.get(); }
  void setFrontGround(engine::TMXTiledMap* map) { frontGround_ = map; }
  [[nodiscard]] engine::Layer* getFrontLayer() const { return frontLayer_.get(); }
  void setFrontLayer(engine::Layer* layer) { frontLayer_ = layer; }
  [[nodiscard]] engine::Layer* getBackLayer() const { return backLayer_.get(); }
  [[nodiscard]] engine::TMXTiledMap* getFarMapA() const { return farMapA_.get(); }
  [[nodiscard]] engine::TMXTiledMap* getFarMapB() const { return farMapB_.get(); }
  [[nodiscard]] engine::Node* getBloodCDLayer() const { return bloodCDLayer_.get(); }
  void setBloodCDLayer(engine::Node* layer) { bloodCDLayer_ = layer; }
  [[nodiscard]] engine::Node* getlandmineCDLayer() const { return landmineCDLayer_.get(); }
  void setlandmineCDLayer(engine::Node* layer) { landmineCDLayer_ = layer; }

  // Seconds since the last automatic melee: one value for the whole process.
  static float getMeleeRepeatTimer() { return meleeRepeatTimer_; }

 protected:
  GameLayer() = default;

 private:
  void registerKeyListener();
  void buildFarMaps(int farBackground);
  void buildLevelMap(int mapNumber);
  void buildBackdrop(int backdrop);
  void assembleLayers();
  void repeatHeldMelee(float dt);
  void wrapFarMaps();
  void stopCamera();
  void chase(float cx, float margin, float dt);
  void placeVertically();
  float meleeRepeatSeconds() const;
  // The loading of the heads-up display, its steps in order (GameLayerHudLoad.cpp).
  void loadHud();
  void adjustScales();
  void addFireButton();
  void makeBars();
  void makeBigSkillButton();
  void makeSkillDial();
  void showStartCounts();
  void showStageCounters();
  void hideForPvp();
  void showGoalText();
  void hideForTutorial();
  void showPanels();
  void addStageOverlays();
  // A member the operation needs: true when the file bound it; otherwise warns once per name
  // (the file lacks it, or was not loaded) and answers false.
  [[nodiscard]] bool has(const engine::Node* member, const char* name);
  // The label that shows a count of goods or gold, and its pop (kCountPopTag).
  void showCount(engine::Label* label, const char* name, int count);
  void hideEach(std::initializer_list<engine::Node*> nodes);
  // A new armature of that name when the battle's loading has read its file, else null.
  [[nodiscard]] static engine::Armature* loadedArmature(const std::string& name);
  // The picture a weapon shows on the weapon button.
  void showGunOnButton(int weaponId);

  static float meleeRepeatTimer_;

  bool bossPan_ = false;
  float xDown_ = 0.0f;
  float yDown_ = 0.0f;
  float xUp_ = 0.0f;
  float panX_ = 0.0f;
  float panXUp_ = 0.0f;
  float cameraSpeed_ = 0.0f;
  float cameraOffset_ = 0.0f;
  float cameraDeceleration_ = 0.0f;
  bool decelerationArmed_ = kDecelerationArmedAtStart;
  engine::RefPtr<engine::Node> worldNode_;
  engine::RefPtr<engine::Layer> backLayer_;
  engine::RefPtr<engine::Layer> frontLayer_;
  engine::RefPtr<engine::TMXTiledMap> farMapA_;
  engine::RefPtr<engine::TMXTiledMap> farMapB_;
  engine::RefPtr<engine::TMXTiledMap> frontGround_;
  // The enemies and obstacles the level map brings onto this screen's map; registered as the
  // battle's actors while the screen lives.
  std::unique_ptr<MapBattleActors> actors_;
  engine::RefPtr<engine::Node> pendingLeftHand_;
  engine::RefPtr<engine::Node> pendingMiniMap_;
  engine::RefPtr<engine::Node> bloodCDLayer_;
  engine::RefPtr<engine::Node> landmineCDLayer_;
  engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
  bool loaded_ = false;

  // The members the file binds, in the order of the table in `members()`.
  engine::RefPtr<engine::Node> middleNode_;
  engine::RefPtr<engine::Node> topLeftNode_;
  engine::RefPtr<engine::Node> topRightNode_;
  engine::RefPtr<engine::Node> downLeftNode_;
  engine::RefPtr<engine::Node> downRightNode_;
  engine::RefPtr<engine::Sprite> barSprite1_;
  engine::RefPtr<engine::Sprite> barSprite2_;
  engine::RefPtr<engine::Sprite> gunSprite_;
  engine::RefPtr<engine::Sprite> stripSprite_;
  engine::RefPtr<engine::Node> skill1_;
  engine::RefPtr<engine::Node> skill2_;
  engine::RefPtr<engine::Label> moneyLabel_;
  engine::RefPtr<engine::Label> timeLabel_;
  engine::RefPtr<engine::Label> targetDesLabel_;
  engine::RefPtr<engine::Label> targetLabel_;
  engine::RefPtr<engine::Label> healingLabel_;
  engine::RefPtr<engine::Label> cengLabel_;
  engine::RefPtr<engine::Label> scoreLabel_;
  engine::RefPtr<engine::Label> poisonLabel_;
  engine::RefPtr<engine::ControlButton> pauseControl_;
  engine::RefPtr<engine::ControlButton> skillControl_;
  engine::RefPtr<engine::ControlButton> healingControl_;
  engine::RefPtr<engine::ControlButton> grenadeControl_;
  engine::RefPtr<engine::ControlButton> switchControl_;
  engine::RefPtr<engine::ControlButton> combatControl_;
  engine::RefPtr<engine::ControlButton> jumpControl_;
  engine::RefPtr<engine::Node> operationNode_;
  engine::RefPtr<engine::Node> shootNode_;
  engine::RefPtr<engine::Scale9Sprite> targetScale9_;

  // What the screen makes of them.
  engine::RefPtr<engine::ProgressTimer> hpBar_;
  engine::RefPtr<engine::ProgressTimer> armorBar_;
  engine::RefPtr<engine::ProgressTimer> skillDial_;
  engine::RefPtr<engine::Armature> bigSkillButton_;
  engine::RefPtr<engine::Node> fireButton_;
  engine::RefPtr<engine::Sprite> bossFrame_;
  engine::RefPtr<EnemyHpBar> bossBar_;
  // The shares the health and armour bars show or move to.
  float hpBarTarget_ = 100.0f;
  float armorBarTarget_ = 100.0f;
  // The goal text of the stage holds the count's placeholder "%s".
  bool goalHasCount_ = false;
  int targetShown_ = 0;
  int sp_ = 0;
  int storedSkills_ = 0;
  int spBase_ = 0;
  int alarmSoundId_ = 0;
  bool hpGuideShown_ = false;
  int switchGunId_ = 0;
  bool armatureReady_ = false;
  // The members an operation missed, each warned about once.
  std::vector<const char*> missingWarned_;
};
