// An obstacle of a battle: a scripted object of a stage that is neither an enemy nor a pick-up
// (a crate, a barrel, a wall, a door, a lift), a fighter of the enemies' side made from an
// `ObstaclesInfo` row and a map object's properties. It does nothing by itself: it tells the
// level scripts what happens to it through trigger events and leaves what follows to them.
//
// Set-up (`createById`): the object's "name1" names it for the level scripts
// (`TriggerService::addObj`); its index is the object's "id", its reflected "dir" the object's
// "dir". It shows its kind's armature (the row's resName, under "armature/Obstacles") playing
// its first movement, or a labelled box of kDefaultSize when the package has no such armature;
// an object "width" and "height" give the size instead, with the armature at "offsetX",
// "offsetY". Health: the object's "hp", else the row's hp scaled by the running stage's
// hpCoefficient in percent; its attack likewise from "att" or the row's att and the stage's
// attackCoefficient. It stands at the object's point and raises event 200 with "valueMap".
//
// Hits (`underAttack`): ignored once destroyed. A hit that leaves health above 0 flashes it red
// (unless its armature runs an action), keeps the health before it as "oldHp" and raises 202
// with "weaponType" and "attacker"; the hit that brings it below 1 keeps "oldHp", sets health to
// 0, raises 203 and marks it destroyed. It stays in the battle until a script calls `destroy`.
// A player's bullet meets it where the bullet's box meets one of its collider boxes (the boxes
// of its armature's collider bodies, bones named "_attack_no" left out, placed by its logical
// position and mirrored inside its width while it faces left); without an armature nothing
// meets it. Both tests answer false while it lies outside the visible range.
//
// Standing: its armature's "_collisionShape" bodies become collision shapes (OwnerSpriteBase);
// `joinTerrain` adds them to the battle's terrain, where characters stand on them.
//
// The frame (`AI`, ObstaclesBaseAI.cpp), only while a battle runs; every event below carries
// "speedRatio" (the frame time in 60ths of a second), "valueMap" and "triggerRole", and each
// pair is raised once per change (edge-triggered):
//   204 / 205 the player's character steps onto one of its shapes / stands on none of them;
//   206 / 207 the character or an enemy comes within the row's range / leaves it ("triggerRole"
//             is always the player's character; a range of 0 raises neither);
//   201 / 211 the player's character or the friendly character starts / stops overlapping it.
// A conveyor (row isConveyer 1) carries its shapes along wherever scripts or actions moved its
// node since the last frame, and the character standing on one of them unless it jumps.
// Its armature's frame events raise 209 ("frameEventId") and, for each collider body of the
// event's bone, 212 for the player's character, each enemy and each obstacle the body meets;
// a completed movement raises 208 ("movementId"). While a movement named "unattack" plays only
// movements named "dead" may be played; once "dead" started, only those for good.
//
// Every event it raises is written to the log ("obstacle <kind> #<index>: event <type> ..."),
// so a run's log shows what the scripts heard. Characters and enemies it tracks are kept by the
// handle of their life: one whose life ended (an enemy back in its pool) drops out silently.
//
// Ownership: the battle's obstacle list and the map layer hold it; it holds its kind and a copy
// of the properties. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Obstacles/ActorMembers.h"
#include "GameUI/Sprite/OwnerSpriteBase.h"
#include "Model/Base/IntEnc.h"
#include "Model/Config/ObstaclesInfo.h"
#include "Service/Game/BattleActor.h"
#include "Service/Game/BattleObstacle.h"
#include "Service/Trigger/GameEventType.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"

class ObstaclesBase : public OwnerSpriteBase, public BattleObstacle, public BattleActor {
 public:
  // The box shown, and hit, without an armature or a size of the object's.
  static constexpr float kDefaultSize = 60.0f;
  // The map property that names the obstacle for the level scripts.
  static constexpr const char* kScriptNameProperty = "name1";
  // The flag bits of `destroy`.
  static constexpr int kDestroyShapes = 1;
  static constexpr int kDestroyFromBattle = 2;
  static constexpr int kDestroyFromScene = 4;
  // The words of the movements that hold other animations back.
  static constexpr const char* kUnattackMovement = "unattack";
  static constexpr const char* kDeadMovement = "dead";

  // An obstacle of the kind, autoreleased; null (logged) when the kind has no row.
  [[nodiscard]] static ObstaclesBase* createById(int obstacleId,
                                                 const engine::ValueMap& properties);
  // Reads the kind's armature when the package has it; false (logged) when the kind has no
  // row.
  [[nodiscard]] static bool loadTex(int obstacleId);
  // Preloads what the obstacle triggers (event types 200 to 299) need for these map objects.
  static void loadTex(const engine::ValueVector& mapObjects);

  int getIndex() const override { return OwnerSpriteBase::getIndex(); }
  int getDir() const { return dir_; }
  void setDir(int dir) { dir_ = dir; }
  int getHp() const override { return hp_; }
  void setHp(int hp) { hp_ = hp; }
  // The health before the last hit.
  int getOldHp() const { return oldHp_; }
  void setOldHp(int oldHp) { oldHp_ = oldHp; }
  // A value of the level scripts'.
  int getState() const { return state_; }
  void setState(int state) { state_ = state; }
  float getOffsetX() const { return offsetX_; }
  void setOffsetX(float offsetX) { offsetX_ = offsetX; }
  float getOffsetY() const { return offsetY_; }
  void setOffsetY(float offsetY) { offsetY_ = offsetY; }
  [[nodiscard]] bool isDestroyed() const { return destroyed_; }
  [[nodiscard]] ObstaclesInfo* getObstInfo() const { return info_.get(); }
  const engine::ValueMap& getProperties() const { return properties_; }
  using OwnerSpriteBase::getAtt;
  // Its attack, for every weapon kind.
  int getAtt(AttackNature::WeaponType type) override;

  // The frame's step (see the top of the file).
  void AI(float dt) override;
  void move(float dt) override;
  // Whether the rectangle meets one of its collider boxes (see the top of the file).
  using BattleActor::collisionCheck;
  [[nodiscard]] bool collisionCheck(const engine::Rect& rect) override;
  // The same with the rectangle turned by `angle` degrees about `pivot` (a share of its size).
  [[nodiscard]] bool collisionCheck(const engine::Rect& rect, float angle,
                                    const engine::Vec2& pivot);
  void underAttack(BattleBullet& bullet) override;
  // Its kind's `isConveyer` is 1.
  [[nodiscard]] bool isConveyer() const override { return info_->getIsConveyer() == 1; }
  void underAttack(int damage, OwnerSpriteBase* attacker, const AttackNature& nature,
                   int bombBodyLevel, int flyBodyLevel, float angle) override;
  // Removal by flag bits: kDestroyShapes queues its collision shapes in the battle's removal
  // list and takes them off the path finder; kDestroyFromBattle queues itself there (it leaves
  // the obstacle list at the next frame) and takes its names back from the level scripts;
  // kDestroyFromScene takes it off its parent and forgets its shapes and the characters
  // touching it.
  void destroy(int flags);
  // Adds its collision shapes to the battle's terrain; nothing before a map was read.
  void joinTerrain();

  // A name of the level scripts', else an index its object's property of that name holds: the
  // first enemy, else obstacle, else the friendly character with that index; else null.
  [[nodiscard]] SpriteBase* getTargetByName(const std::string& name) override;
  // Plays a movement of its armature (see the top of the file for what is held back).
  void playAnimation(const std::string& name) override;
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                    int currentFrame) override;
  // The node and its armature.
  void pause() override;
  void resume() override;
  void setOpacity(std::uint8_t opacity) override;

  // Whether the character or enemy is among those within its range.
  [[nodiscard]] bool isInRange(const engine::Node* actor) const {
    return rangeRoles_.contains(actor);
  }

 private:
  ObstaclesBase(ObstaclesInfo* info, const engine::ValueMap& properties);
  [[nodiscard]] static ObstaclesInfo* findKind(int obstacleId);
  void setPropertys();
  void showKind();
  void takeHealth(const engine::ValueMap& properties);
  void flashRed();
  // Whether `visit` answers true for one of its collider boxes (ColliderBox.h), bodies of bones
  // named kUnhittableBone left out, in bone order.
  template <class Visit>
  [[nodiscard]] bool anyColliderBox(Visit&& visit) const;

  // ---- the frame (ObstaclesBaseAI.cpp) ----
  void checkStanding(engine::Node* role, const CollisionShape* shape, float speedRatio);
  void checkRange(engine::Node* role, float speedRatio);
  void checkTouch(engine::Node* character, float speedRatio);
  void carryRider(const CollisionShape* shape);
  [[nodiscard]] bool ownsShape(const CollisionShape* shape);
  [[nodiscard]] float distanceTo(const engine::Node& actor) const;
  void touchWithBody(const engine::Rect& box, const std::string& event);

  // ---- the events ----
  // An event with "speedRatio", "valueMap" and "triggerRole".
  void raiseAbout(GameEventType type, engine::Node* triggerRole, float speedRatio);
  // 208 and 209: one text datum and "valueMap".
  void raiseNamed(GameEventType type, const char* dataName, const std::string& text);
  void raiseFrameTouch(const std::string& event, engine::Node* triggerRole);
  void raiseHit(const AttackNature& nature, OwnerSpriteBase* attacker);
  // 200 with "valueMap"; 203 without data.
  void raiseSetUp();
  void raiseBroken();
  void logEvent(GameEventType type, const char* detail) const;

  engine::RefPtr<ObstaclesInfo> info_;
  engine::ValueMap properties_;
  IntEnc kindId_;
  IntEnc dir_;
  IntEnc hp_;
  IntEnc oldHp_;
  IntEnc maxHp_;
  IntEnc state_;
  IntEnc nowR_;
  IntEnc indexAtStart_;
  int obstacleAtt_ = 0;
  float offsetX_ = 0.0f;
  float offsetY_ = 0.0f;
  bool destroyed_ = false;
  ActorMembers touchingRoles_;
  ActorMembers standingRoles_;
  ActorMembers rangeRoles_;
};
