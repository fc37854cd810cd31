// Every opponent of a stage, from foot soldiers to bosses: a walking, jumping armature
// character driven by the behaviours (`EnemyAction`) its kind's `EnemyHaveActionInfo` rows list.
//
// Making and pooling: one pool, keyed by the kind's class name (CLAZZ + id), keeps the idle
// enemies of every kind; `create(name)` is the creator it makes new ones with (`init`: the
// kind's row, its armature, its behaviour rows, once per object). `create(placement)` takes one
// from the pool and starts a new life for the placement: game event 307 before the set-up,
// the placement's overrides (`initEnemyInfo`), the new life (`resetState`) and game event 303
// after it. Enemies are never freed during a battle: `destroy` puts them back. `initPool` keeps
// at most kMostIdlePerKind idle enemies of one kind.
//
// A life (`resetState`): every per-life field returns to its start, then the stage scales the
// health, attack and activity, the player's buffs 23 and 24 strengthen it, the badges show,
// the behaviours of its level are made, its own collision shapes join the battle's terrain (so
// it can be stood on) and it plays its entry. Each life starts again from the kind's row as
// stored: a placement's overrides never carry into a later life. Health is at least 1 after
// every scaling, so divisions by the maximum health are safe.
//
// The frame (EnemyAI.cpp and the files beside it): anger grows, the behaviours think at an
// interval the activity sets and the one that wants it most runs; it notices its target with a
// surprise, walks, jumps, is kept on its shapes' edges and, for a boss, on screen. Hits
// (EnemyDamage.cpp and beside it) spread, double back and critical, burn, freeze or slow,
// flash, show digits and bars and end in a death animation by cause, drops and the fade back
// to the pool.
//
// Lives and handles: each life taken from the pool has a new handle, which goes stale when the
// enemy goes back, so a bullet, event or script that kept an earlier life's handle never
// reaches the next one (see SpritePool.h).
//
// Ownership: the pool holds every enemy it made for the whole process; the battle's lists and
// the map layer hold it while it is in the battle. It holds its private copy of the row, its
// placement, its behaviours and their rows, its target while it lives, its gun and its effect
// nodes. GL thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "GameUI/Sprite/Enemy/EnemyStateEvent.h"
#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "Model/Config/EnemyHaveActionInfo.h"
#include "Model/Config/EnemyInfo.h"
#include "Model/Config/EnemyMapInfo.h"
#include "Model/Data/AttackNature.h"
#include "Service/Game/BattleActor.h"
#include "Util/ObjecPool.h"
#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"

struct EnemyHitParties;

namespace engine {
class Label;
class ParticleSystemQuad;
}  // namespace engine

class Enemy : public RoleBaseSprite, public BattleActor {
 public:
  // The start of every enemy class name.
  static constexpr const char* CLAZZ = "Enemy_";
  // The box shown when the kind has no armature.
  static constexpr float kDefaultWidth = 40.0f;
  static constexpr float kDefaultHeight = 60.0f;
  // The most idle enemies of one kind `initPool` keeps.
  static constexpr int kMostIdlePerKind = 10;
  // `getEnemyInfo()->getEnemyType()` of a boss.
  static constexpr int kBossType = 1;
  // The status buffs whose end `reset` undoes: frozen, slowed, burning.
  static constexpr int kFrozenBuff = 110;
  static constexpr int kSlowedBuff = 111;
  static constexpr int kBurningBuff = 112;
  // The property that switches the alternate content on (1), which replaces most kinds
  // (`alternateEnemyId`).
  static constexpr const char* kAlternateContentKey = "banhao";

  // The last death and hit sounds (milliseconds of the game clock), shared by every enemy so
  // that a crowd does not drown the battle.
  static int64_t deadSoundTime;
  static int64_t underAttackSoundTime;

  // ---- making, pooling, preloading ----
  // The pool's creator: a new enemy of the kind the class name names, autoreleased, in no
  // battle and no life yet; null (logged) when `init` fails.
  [[nodiscard]] static Enemy* create(const std::string& className);
  // An enemy of the placement's kind taken from the pool and set up for it (see the top of the
  // file); null for a null placement, kind 0 or a kind the pool cannot make (it logs that).
  [[nodiscard]] static Enemy* create(EnemyMapInfo* placement);
  // The kind the alternate content spawns for a placement's kind: ids above 4999999 and the
  // kinds 10, 30, 40, 50, 80, 100, 2001 and 2002 stay, 4010 and 3030 become 1070, any other 10.
  static int alternateEnemyId(int enemyId);
  // CLAZZ + id: the name the kind's pool and registration use.
  static std::string getClassNameById(int enemyId);
  // Takes the enemy out of the battle: out of the removal queue it joined, back into the pool,
  // off the scene; its gun and target are let go. Nothing for a node that is no enemy.
  static void destroy(engine::Node* node);
  // Preloads the kind once until `deletedAllTex`: its armature, debris, the behaviours' own
  // loads (made without owner) and the shared enemy effects. False (logged) when the kind has
  // no row; the id counts as loaded all the same.
  [[nodiscard]] static bool loadTex(int enemyId);
  // Preloads what the level's enemy triggers (events 300 to 399) need for the map objects.
  static void loadTex(const engine::ValueVector& mapObjects);
  // Forgets the kinds loaded, so the next battle loads them again.
  static void deletedAllTex();
  // The enemy pool, made on first use and kept for the process.
  static ObjecPool<Enemy>& pool();
  // Makes the counts, each capped at kMostIdlePerKind, the pool's wanted counts and fills it.
  static void initPool(const std::map<std::string, int>& counts);
  // Fills the pool to the wanted counts it holds.
  static void initPool();
  // Frees the idle enemies; the wanted counts are kept.
  static void releasePool();
  // Ends the enemy's life and makes it idle under its class name.
  static void putEnemyToPool(Enemy* enemy);

  ~Enemy() override;

  // The pool key: `getClassNameById` of its kind.
  std::string getClassName() const;
  // Whether it is in a battle: from the start of a life until it goes back to the pool.
  [[nodiscard]] bool isInBattle() const { return inBattle_; }
  // Whether this life has died (a hit, a fall, its officer).
  [[nodiscard]] bool isDead() const { return dead_; }
  [[nodiscard]] bool getDeadth() const override { return dead_; }
  int getHp() const override { return RoleBaseSprite::getHp(); }
  // The enemy kind's id (0 before `init`).
  int getEnemyId() const { return enemyId_; }

  // ---- set-up of a life ----
  // Plays the entry: faces the target (unless banTurn), at the map's end full activity and
  // buffs 3 and 1, the entry movement of the style or the wait movement, the bellow sound.
  void appear(int style);
  // The elite badge ("FKtongji") playing its movement `style`, over the head.
  void setJingYing(int style);
  // The guard badge ("FKshouwei") playing its movement `style`, over the head.
  void setShouWei(int style);
  // Undoes the look of an ended status buff: 0, 110 and 111 the colour, animation speed and
  // walking speed; 0 and 112 the burning effect. Other ids change nothing.
  void reset(int buffId);
  // Weapon type 3 on a competition stage and 2 with a gun: the attack scaled to the gun's
  // interval; the base attack in every other case (also without a gun or with interval 0).
  int getAtt(AttackNature::WeaponType type) override;
  using RoleBaseSprite::getAtt;
  // The x of its middle: the node's x plus half the content width.
  float getPosX() const;
  float getMidX() const;
  [[nodiscard]] engine::Armature* getMain() const { return getArmature(); }
  // From its middle to its target's middle; (0, 0) without a target.
  engine::Vec2 getUserDist() const;
  // The bar over its head, except for a boss, whose health the battle screen shows.
  void showHpBg() override;
  // The base pause or resume, then every behaviour's.
  void pause() override;
  void resume() override;

  // ---- thinking and moving ----
  void AI(float dt) override;
  // Whether a behaviour was started: the one that wants it most, ties keeping the earlier.
  [[nodiscard]] bool tryChangeAction();
  // Whether the target's box meets the sight area in front of it.
  [[nodiscard]] virtual bool isInSight();
  // Whether it battles now; the first notice plays the surprise.
  [[nodiscard]] virtual bool isAlert();
  // The first change to true tells `onIntoBattle` and raises game event 306.
  void setBattling(bool battling);
  [[nodiscard]] bool getBattling() const { return battling_; }
  // Adds to the time the target was out of sight; past 5 s it stops battling.
  void lostTarget(float seconds);
  void move(float dt) override;
  // An enemy of type 0 goes back to standing when the battle pauses without a full stop.
  void onSoftPause() override;
  // Plays a movement of the main armature when the level is not below the playing priority;
  // false for a dead enemy, an empty name or a lower level.
  [[nodiscard]] bool playAnimation(const std::string& name, int priority, int level);
  // The same at priority 4 and level 4.
  void playAnimation(const std::string& name) override;
  void setState(int state) override;
  void jump() override;
  void jumpEnd() override;
  void setCollidingTypeY(int collidingTypeY) override;
  [[nodiscard]] bool repulsed(float force, float rigidity) override;
  // The widest reach of the behaviours that want to run, else the narrowest positive one.
  float getCurAttackRange() const;
  [[nodiscard]] bool canGunAttack() const;
  void gunAttack();
  // Sizes the sight line to the row's warnRep x warnRepY.
  void reSetSightLineSize();
  // warnRep and warnRepY back to the stored row's.
  void resetWarnRep();

  // ---- hits, death, effects ----
  using RoleBaseSprite::collisionCheck;
  // A bullet meets it when it meets a hittable bone body (the role sprite's test).
  [[nodiscard]] bool collisionCheck(const BulletContact& contact) override;
  void underAttack(int damage, OwnerSpriteBase* attacker, const AttackNature& nature,
                   int bombBodyLevel, int flyBodyLevel, float angle) override;
  void onDead() override;
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                    int currentFrame) override;
  // Replaces it by a new enemy of that id at its place (its health share, anger, index and a
  // copy of its buffs); it stays when the new one cannot be made.
  virtual void transform(int enemyId);
  // The end of a boss after its death wait: game event 305 and what the stage kind adds.
  void bossDeadWait(float delay);
  void fire(float seconds);
  void ice(float seconds);
  void deceleration(float seconds, float animationSpeed);
  void addHP(int change);
  void showBloodCell(int count, const engine::Vec2& point);
  void showElementMove();
  void showSpark(const engine::Vec2& point, float angle) override;
  // Takes its own collision shapes out of the battle's terrain (queued in the removal list)
  // and forgets them, so no invisible platform stays and none is added twice.
  void leaveShapes();

  // Queues the enemy in the battle's removal list and takes it out of the battle (`destroy`).
  void leaveBattle();
  // Takes the enemy off the scene and makes it idle in the pool; a character of the player's
  // side (the allied character) is only taken off the scene.
  void returnToPool();
  // A dead enemy cleaned up (its scene torn down) before its body went back to the pool goes
  // back now: its timed return was cancelled with its actions.
  void cleanup() override;

  // ---- the life's figures ----
  [[nodiscard]] Enemy* asEnemy() override { return this; }
  [[nodiscard]] virtual EnemyInfo* getEnemyInfo() const { return enemyInfo_.get(); }
  virtual void setEnemyInfo(EnemyInfo* info);
  virtual const std::function<void(Enemy*)>& getonIntoBattle() const { return onIntoBattle_; }
  virtual void setonIntoBattle(std::function<void(Enemy*)> hook) {
    onIntoBattle_ = std::move(hook);
  }
  virtual float getAnger() const { return anger_; }
  virtual void setAnger(float anger) { anger_ = anger; }
  virtual int getEnd() const { return end_; }
  virtual void setEnd(int end) { end_ = end; }
  virtual float getAngerRecover() const { return angerRecover_; }
  virtual void setAngerRecover(float recover) { angerRecover_ = recover; }
  virtual float getHurtPercentage() const { return hurtPercentage_; }
  virtual void setHurtPercentage(float percentage) { hurtPercentage_ = percentage; }
  virtual int getLevel() const { return level_; }
  virtual void setLevel(int level) { level_ = level; }
  virtual int getflyBodyLevel() const { return flyBodyLevel_; }
  virtual void setflyBodyLevel(int level) { flyBodyLevel_ = level; }
  virtual float getflyBodyAngle() const { return flyBodyAngle_; }
  virtual void setflyBodyAngle(float angle) { flyBodyAngle_ = angle; }
  [[nodiscard]] virtual bool getLanding() const { return landing_; }
  virtual void setLanding(bool landing) { landing_ = landing; }
  virtual int getOfficer() const { return officer_; }
  virtual void setOfficer(int officer) { officer_ = officer; }
  virtual int getSoldier() const { return soldier_; }
  virtual void setSoldier(int soldier) { soldier_ = soldier; }
  virtual int getForceMove() const { return forceMove_; }
  virtual void setForceMove(int forceMove) { forceMove_ = forceMove; }
  [[nodiscard]] virtual RoleBaseSprite* getAttTarget() const { return attTarget_.get(); }
  virtual void setAttTarget(RoleBaseSprite* target) { attTarget_ = target; }
  [[nodiscard]] virtual engine::Armature* getSightLine() const { return sightLine_.get(); }
  virtual void setSightLine(engine::Armature* line) { sightLine_ = line; }
  virtual float getLostTime() const { return lostTime_; }
  virtual void setLostTime(float seconds) { lostTime_ = seconds; }
  // Joins the battle's queue of enemies entering the live list.
  virtual void addToEnemyArray();

  const engine::Vec2& getBirthPoint() const { return birthPoint_; }
  // Also the stored x and y.
  void setBirthPoint(const engine::Vec2& point);
  [[nodiscard]] EnemyMapInfo* getMapInfo() const { return mapInfo_.get(); }
  const engine::Vector<EnemyAction*>& getActions() const { return actions_; }
  const engine::Vector<EnemyHaveActionInfo*>& getActionInfos() const { return actionInfos_; }
  [[nodiscard]] EnemyAction* getCurrentAction() const { return currentAction_.get(); }
  [[nodiscard]] bool getAddHpProp() const { return addHpProp_; }
  int getActiveDegree() const { return activeDegree_; }
  void setActiveDegree(int degree) { activeDegree_ = degree; }
  float getActiveFloat() const { return activeFloat_; }
  int getBaseHp() const { return baseHp_; }
  [[nodiscard]] bool getIsShouWei() const { return isShouWei_; }
  const AttackNature& getUnderNature() const { return underNature_; }
  int getAnimationPriority() const { return animationPriority_; }
  void setAnimationPriority(int priority) { animationPriority_ = priority; }
  float getAiTime() const { return aiTime_; }
  float getSecondTimer() const { return secondTimer_; }
  [[nodiscard]] bool getSurprised() const { return surprised_; }
  void setSurprised(bool surprised) { surprised_ = surprised; }
  int getBurnDamage() const { return burnDamage_; }
  int getDeathLevel() const { return deathLevel_; }
  float getLoopStartFrame() const { return loopStartFrame_; }
  [[nodiscard]] bool getBossEnded() const { return bossEnded_; }
  float getAimAngle() const { return aimAngle_; }
  float getRecoilOffset() const { return recoilOffset_; }
  void setStateHook(std::function<void(EnemyStateEvent)> hook) { stateHook_ = std::move(hook); }
  // Whether its row makes it a boss.
  [[nodiscard]] bool isBoss() const;

 protected:
  Enemy();
  // The one-time set-up of a new object for the class name (see the top of the file); false
  // when the name is not CLAZZ + an id or the kind's armature cannot be built.
  [[nodiscard]] bool init(const std::string& className) override;
  // Applies a placement: its point, the row overrides its property map names, its flags.
  void initEnemyInfo(EnemyMapInfo* placement);
  // Starts a new life (see the top of the file).
  virtual void resetState();
  // Tells the hook its behaviours installed, when there is one.
  void tellStateHook(EnemyStateEvent event) const;
  // The target of a life, and of a thinking step whose target is gone or dead: the allied
  // character when there is one, else the player's character; null without both.
  [[nodiscard]] virtual RoleBaseSprite* findTarget() const;

 private:
  // ---- set-up (Enemy.cpp, EnemySetUp.cpp, EnemyLoad.cpp) ----
  static constexpr int kLastAlternateId = 4999999;
  static std::set<int>& loadedEnemys();
  // The kind's row as stored, or null.
  [[nodiscard]] static EnemyInfo* findKind(int enemyId);
  // The kind's armature, or a labelled box when the package has none; false when the armature
  // is there but cannot be built.
  [[nodiscard]] bool showKind();
  void bindArmatureEvents();
  // Makes "id" and "info" readable by the level scripts.
  void setPropertys();
  // Writes the placement's values into the row copy's registered properties of the same
  // names ("id" and "name" excepted).
  void overrideFromPlacement(const engine::ValueMap& properties);
  void restoreLifeFields();
  void placeInFrontOfThePlayer();
  void scaleToStage();
  void strengthenByPlayerBuffs();
  void showLifeBadges();
  void makeActions();
  void joinShapes();
  void showDebugLabel();
  void playBossMusic() const;
  // Raises the event for the enemy with a copy of its placement's property map.
  void dispatchWithPlacement(int eventType);
  [[nodiscard]] engine::Armature* makeBadge(const char* armatureName, int style);
  // Takes the elite and guard badges off.
  void removeBadges();
  void placeBadges();

  // ---- hits and death (EnemyDamage.cpp and beside it) ----
  // The props its kill drops (EnemyKillDrops.cpp).
  void dropProps() const;
  // The attacker's vulnerability, critical, crushing and gun bonuses on the damage; the sign
  // becomes the kind of the digits shown.
  [[nodiscard]] int attackerBonuses(int damage, OwnerSpriteBase& attacker,
                                    const EnemyHitParties& parties, GoneType& sign);
  // Burning, freezing or slowing by the hit's nature.
  void applyElement(int damage, const EnemyHitParties& parties);
  // What the hit leaves once `dealt` health is gone (EnemyHitResult.cpp).
  void showHitResult(int dealt, GoneType sign, const AttackNature& hit,
                     const EnemyHitParties& parties, int bombBodyLevel, int flyBodyLevel,
                     float angle);
  void dropHurtProps(int dealt);
  void flash();
  // Makes the hit flash unless the one made before is free to run again.
  void prepareHitFlash();
  void killingHit(int dealt, const AttackNature& hit, const EnemyHitParties& parties,
                  int bombBodyLevel, int flyBodyLevel, float angle);
  void bleed(int dealt, const AttackNature& hit);
  // Fallen far below the map: gone at once, without dying.
  void fallAway();
  void throwBody(AttackNature::WeaponType weaponType, float angle);
  // The death (EnemyDeath.cpp): false when no death movement plays.
  [[nodiscard]] bool playDeathAnimation();
  void showBurningBody();
  void removeExtraArmature();
  void takeSoldiersAlong();
  // Event 300, the kill's tasks and achievement, the score.
  void reportKill();
  // The end of the death movement: the boss end, hidden, the fade and the wait for the pool.
  void endDeathMovement();
  [[nodiscard]] bool anotherLiveBoss() const;
  void endLastBoss();
  void endBoss();
  void hideFaded();
  void finishDeath();
  // Armature events (EnemyEvents.cpp).
  void raiseFrameEvent(const std::string& event);
  void loopBack();
  void dropChildren();
  void playChildArmature(engine::Bone* bone, const std::string& event);
  void showHealEffect();

  // ---- thinking and moving (EnemyAI.cpp and beside it) ----
  void gainAnger(float dt);
  void aimGun(float dt);
  // The once-a-second regeneration and burning.
  void statusTick(float dt);
  // Puts x back to where the step began (whole units) when the enemy would walk off its
  // shape's edge, or a boss out of the view.
  void guardEdges(float startX);
  void keepBossOnScreen(float startX);
  // Its own collision shapes move with it.
  void followOwnShapes();
  // Runs `call` on every behaviour, or (`hearingOnly`) on the current and the static ones,
  // each held for its call; by index, so that nothing is copied in the frame and a list
  // changed by a call is walked as it now is.
  template <class Call>
  void eachAction(bool hearingOnly, const Call& call) {
    for (std::ptrdiff_t i = 0; i < actions_.size(); ++i) {
      const engine::RefPtr<EnemyAction> action(actions_.at(i));
      if (!hearingOnly || action.get() == currentAction_.get() || action->getIsStatic())
        call(*action);
    }
  }

  IntEnc enemyId_;
  bool inBattle_ = false;
  bool dead_ = false;

  engine::RefPtr<EnemyInfo> enemyInfo_;
  // The variable the reflected "info" reads.
  ModelBase* infoRecord_ = nullptr;
  std::function<void(Enemy*)> onIntoBattle_;
  float anger_ = 10.0f;
  int end_ = 0;
  float angerRecover_ = 1.5f;
  float hurtPercentage_ = 0.0f;
  int level_ = 1;
  int flyBodyLevel_ = 0;
  float flyBodyAngle_ = 0.0f;
  bool battling_ = false;
  bool landing_ = false;
  int officer_ = 0;
  int soldier_ = 0;
  int forceMove_ = 0;
  engine::RefPtr<RoleBaseSprite> attTarget_;
  engine::RefPtr<engine::Armature> sightLine_;
  float lostTime_ = 0.0f;
  engine::Vec2 birthPoint_;
  engine::Vector<EnemyAction*> actions_;
  engine::Vector<EnemyHaveActionInfo*> actionInfos_;
  engine::RefPtr<EnemyMapInfo> mapInfo_;
  bool addHpProp_ = false;
  int activeDegree_ = 0;
  int baseHp_ = 0;
  bool isShouWei_ = false;
  AttackNature underNature_;
  // The last hit's description as the level scripts reach it ("underNature").
  ReflectBase* underNatureView_ = &underNature_;
  std::function<void(EnemyStateEvent)> stateHook_;

  engine::RefPtr<EnemyAction> currentAction_;
  int animationPriority_ = 0;
  float aiTime_ = 0.0f;
  float secondTimer_ = 0.0f;
  float activeFloat_ = 0.0f;
  bool surprised_ = false;
  int burnDamage_ = 0;
  engine::Vec2 previousPosition_;
  float aimAngle_ = 0.0f;
  float recoilOffset_ = 0.0f;
  float lastAimFacing_ = 1.0f;

  int deathLevel_ = 0;
  float loopStartFrame_ = 0.0f;
  bool bossEnded_ = false;
  engine::RefPtr<engine::ParticleSystemQuad> fireParticle_;
  engine::RefPtr<engine::Armature> hitSpark_;
  engine::RefPtr<engine::Armature> healEffect_;
  engine::RefPtr<engine::Armature> fireDeathArmature_;
  engine::RefPtr<engine::Armature> extraArmature_;
  engine::RefPtr<engine::Armature> jingYingBadge_;
  engine::RefPtr<engine::Armature> shouWeiBadge_;
  engine::RefPtr<engine::Label> debugLabel_;
  // The hit flash, made with the enemy and run again at every flash.
  engine::RefPtr<engine::Action> hitFlash_;
};
