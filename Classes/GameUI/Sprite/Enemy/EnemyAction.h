// The base of everything an enemy does on its own: walking, patrolling, attacking, healing,
// summoning, turning into another enemy. An enemy kind lists its behaviours in
// `EnemyHaveActionInfo` rows (class name, parameter record id, level gate, the anger it needs
// and pays, its cooldown); each life of an enemy makes one behaviour per row of its level.
//
// The contract with the enemy: at every AI step of its owner a behaviour counts its cooldown
// down by the time accumulated since the previous one (never below 0) and states how much it
// wants to run (`actionValue`: below 0 it cannot, 0 nothing to do, positive values compete).
// The owner starts the one that wants it most (`actionStart` pays the anger, starts the
// cooldown and marks it running) and ends it through `onActionEnd` (standing, the wait
// movement at (0, 4)). Movement steps, movement and frame events and accepted animation
// requests reach the current behaviour and every static one (`isStatic`).
//
// Animation requests use (priority, level) pairs: (0, 0) a walking loop that plays only while
// nothing of priority plays and leaves the priority at 0; (2, 1) an action's main movement;
// (2, 2) the next segment of a running action; (0, 4) the return to waiting.
//
// Preloading: `Enemy::loadTex` makes one behaviour per row without an owner and calls its
// `loadTex`, so `init` tolerates a null owner and `loadTex` never touches one.
//
// Concrete behaviours register their class name in ClassFactory at load time (the name in
// "enemyActionName" is the creation key) and read their parameter record in `init`.
//
// Ownership: the owner's list of behaviours holds each for one life; a behaviour holds its row
// and does not hold its owner. GL thread only.
#pragma once

#include <string>

#include "Model/Config/EnemyHaveActionInfo.h"
#include "engine/armature/Armature.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class Enemy;

class EnemyAction : public engine::Ref {
 public:
  // The (priority, level) pairs of the family's animation requests.
  static constexpr int kLoopPriority = 0;
  static constexpr int kLoopLevel = 0;
  static constexpr int kActionPriority = 2;
  static constexpr int kActionLevel = 1;
  static constexpr int kSegmentLevel = 2;
  static constexpr int kWaitPriority = 0;
  static constexpr int kWaitLevel = 4;
  // The frame-event word of a contact hit.
  static constexpr const char* kContactEvent = "onCollision";

  // A new behaviour of the row's class for the owner (null for preloading), autoreleased, set
  // up with the row's actionId; null when the class name is not registered or `init` fails.
  [[nodiscard]] static EnemyAction* create(EnemyHaveActionInfo* row, Enemy* owner);

  ~EnemyAction() override;

  // Per-frame movement of a running behaviour; nothing here.
  virtual void move(float dt);
  // Counts the cooldown down by dt, not below 0. Concrete behaviours call it first.
  virtual void AI(float dt);
  [[nodiscard]] virtual EnemyHaveActionInfo* getHaveActionInfo() const {
    return haveActionInfo_.get();
  }
  virtual void setHaveActionInfo(EnemyHaveActionInfo* row) { haveActionInfo_ = row; }
  [[nodiscard]] virtual Enemy* getOwner() const { return owner_; }
  virtual void setOwner(Enemy* owner) { owner_ = owner; }
  virtual int getActionValue() const { return actionValue_; }
  virtual void setActionValue(int value) { actionValue_ = value; }
  virtual float getCdTime() const { return cdTime_; }
  [[nodiscard]] virtual bool getActioning() const { return actioning_; }
  virtual void setActioning(bool actioning) { actioning_ = actioning; }
  [[nodiscard]] virtual bool getIsStatic() const { return isStatic_; }
  virtual void setIsStatic(bool isStatic) { isStatic_ = isStatic; }
  // The cooldown has run out and the owner's anger is at least the row's needAnger; false
  // without an owner.
  [[nodiscard]] virtual bool isReady();
  // Pays the row's anger (it may go below 0), starts the cooldown, marks it running; true.
  // Concrete behaviours request their movement first and call this only when it was accepted.
  [[nodiscard]] virtual bool actionStart();
  // Stops it and returns the owner to standing in its wait movement.
  virtual void onActionEnd();
  // Events of the owner's armature and its accepted animation requests; nothing here.
  virtual void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                            int currentFrame);
  virtual void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                              const std::string& movementId);
  virtual void onPlayAnimation(const std::string& name);
  // The battle pauses or resumes; nothing here.
  virtual void pause();
  virtual void resume();
  virtual float getAttackRange() const { return attackRange_; }
  virtual void setAttackRange(float range) { attackRange_ = range; }
  // Preloads what the behaviour needs; never touches the owner. Nothing here.
  virtual void loadTex();
  // Reads the parameter record; owner-dependent set-up only with an owner. True here.
  [[nodiscard]] virtual bool init(int actionId);

  // The owner's middle x, and its target's; 0 without them.
  float getOwnerPos() const;
  float getUserPos() const;

 protected:
  EnemyAction() = default;

  // The contact hit of a frame event holding kContactEvent: the bone's bodies against the
  // player's character, the owner's other target and every obstacle.
  void contactHit(engine::Bone* bone);
  // The same against the player's character alone.
  void contactHitPlayer(engine::Bone* bone);

 private:
  engine::RefPtr<EnemyHaveActionInfo> haveActionInfo_;
  Enemy* owner_ = nullptr;
  int actionValue_ = 0;
  float cdTime_ = 0.0f;
  bool actioning_ = false;
  bool isStatic_ = false;
  float attackRange_ = 0.0f;
};
