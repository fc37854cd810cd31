// A projectile of a battle: the shots of the player's guns, of wingmen and of enemies, the
// volleys of the level scripts, bombs and grenades. One `BulletInfo` row describes a kind
// (armature, gravity, acceleration, weapon and nature type, trail, off-screen margin, landing
// preview); the kind's `BulletHaveActionInfo` rows attach its behaviours (`BulletAction`), which
// decide what a hit does, explode, home in, wave, trail particles or break into a volley. The
// bullet itself only flies, ends and hands its events to the behaviours.
//
// Firing (`att`): a bullet of the descriptor's kind comes from the bullet pool (class name
// "Bullet_" + the `BulletInfo` id), is reset from the descriptor and joins the battle's map
// layer and its queue of new bullets; the battle's collision step then moves it in pieces and
// tests it (the `BattleBullet` face). A kind with a placement movement also sends a landing
// preview: a second bullet of the kind that races along the same path in the frame it is fired
// and shows the placement movement where it lands, until its bullet explodes.
//
// Flight (`move`, one piece of dt seconds): the behaviours move first; an exploding bullet stops
// there; past its range from the launch point the bullet ends with `endReason`
// kEndedByRange by a forced collision; otherwise it picks up gravity and acceleration, moves
// along its angle, turns its picture along the path it took and gets a forced collision once
// its box, widened by the kind's `outScene` margin, leaves the visible area.
//
// Hits (`onCollision`): while a battle runs and the bullet is visible, neither ended nor
// exploding, the hit goes to every behaviour (a landing preview takes no role hits). The
// behaviours damage through `attRole` (the role's knock-back and `underAttack` with the
// owner's attack for the bullet's weapon type) and `explosion` (the blast boxes of a bone).
// `reverseType` sends the bullet back mirrored; a homing bullet stops homing for the rest of
// that flight only.
//
// The end (`onReach`): the armature hides and the bullet leaves the battle's lists; 1.5 s later
// (`destroy`) it is taken off the scene and goes back to its pool.
//
// The owner is kept by the handle of its life (see BulletVO.h): once it ends (an enemy back in
// its pool), the bullet has no owner, credits nobody and takes no hit rate.
//
// Ownership: the pool holds every bullet it made for the whole process; the battle's lists and
// the map layer hold it while it flies. It holds its kind, its behaviours, its sparks and its
// trail. GL thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "GameUI/Sprite/Bullet/BulletAction.h"
#include "GameUI/Sprite/OwnerSpriteBase.h"
#include "GameUI/Sprite/SpriteBase.h"
#include "Model/Base/IntEnc.h"
#include "Model/Config/BulletInfo.h"
#include "Model/Data/AttackNature.h"
#include "Service/Game/BattleBullet.h"
#include "Util/ObjecPool.h"
#include "engine/base/Handle.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"

class BulletVO;
class RoleBaseSprite;

namespace engine {
class Armature;
class Bone;
class ParticleSystemQuad;
}  // namespace engine

class BulletBaseSprite : public SpriteBase, public BattleBullet {
 public:
  // The prefix of every bullet class name: "Bullet_" + the `BulletInfo` id.
  static constexpr const char* CLAZZ = "Bullet_";
  // `endReason` of a bullet that ended past its range.
  static constexpr int kEndedByRange = 2;
  // An ended bullet goes back to its pool this long after its end.
  static constexpr float kDestroyDelay = 1.5f;
  // The side of shots that hurt the player's character.
  static constexpr int kHurtsPlayer = -1;
  // The side of the player's shots.
  static constexpr int kPlayerSide = 1;
  // The bullet node's local z order on the map layer.
  static constexpr int kZOrder = 200;
  // The sparks of a hit on terrain and of the range end.
  static constexpr const char* kSparkFile = "armature/lighteffects/beiji.plist";
  static constexpr const char* kRangeSparkFile = "armature/lighteffects/beiji_suo.plist";

  // The running number of bullets `init` set up; each takes the next as its index.
  static int indexNow;
  // The pool of every pooled bullet kind, made at load, empty, and kept for the process.
  static ObjecPool<BulletBaseSprite>* const _objecPool;

  // ---- making and firing ----
  // The pool's creator: a bullet of the kind the class name names ("Bullet_" + id),
  // autoreleased; null (logged) when the name is not such a name or the kind has no row.
  [[nodiscard]] static BulletBaseSprite* create(const std::string& className);
  // "Bullet_" + id.
  static std::string getClassNameById(int bulletId);
  // Fires one shot of the descriptor (see the top of the file); the bullet, or null when none
  // was fired (no bullet of that kind, or no owner: logged).
  static BulletBaseSprite* att(BulletVO& descriptor);

  // ---- the pool ----
  // A bullet of the descriptor's kind from the pool, in a new life and reset from the
  // descriptor; null when the kind cannot be made (the pool logs it).
  [[nodiscard]] static BulletBaseSprite* getBulletForPool(BulletVO& descriptor);
  // Ends the bullet's life and makes it idle under its class name; null is ignored.
  static void putBulletToPool(BulletBaseSprite* bullet);
  // Makes the counts the pool's wanted counts and fills it.
  static void initPool(std::map<std::string, int> counts);
  // Frees the idle bullets; the wanted counts are kept.
  static void releasePool();

  // ---- preloading ----
  // The kind's armature and shared sheet and its behaviours' resources; false (logged) when the
  // kind has no row.
  static bool loadById(int bulletId);
  // `loadById` of the bullet the gun's volley fires; false (logged) without the gun or volley.
  static bool loadByGunId(int gunId);
  // `loadById` of the standard bullet (1).
  static void loadTex();

  // ---- set-up ----
  // The one-time set-up of a new object for the kind; false for id 0 or a kind without a row.
  [[nodiscard]] virtual bool init(int bulletId);
  virtual std::string getClassName() const { return className_; }
  virtual void setClassName(const std::string& className) { className_ = className; }
  // A new flight from the descriptor: owner, side, range, launch point, angle, speed, scale,
  // hit description; every behaviour resets too, and homing is on again.
  virtual void resetState(BulletVO& descriptor);

  // ---- the flight (BattleBullet) ----
  void move(float dt) override;
  float getMoveSpeed() const override { return moveSpeed_; }
  virtual void setMoveSpeed(float speed) { moveSpeed_ = speed; }
  int getType() const override { return type_; }
  [[nodiscard]] OwnerSpriteBase* getOwner() const override;
  [[nodiscard]] bool isPlayerSide() const override { return type_ == kPlayerSide; }
  float getR() const override { return r_; }
  virtual void setR(float r) { r_ = r; }
  // A hit (see the top of the file): a role, or null for a shape, an obstacle, the range end and
  // the screen edge; `forced` only for the range end and the screen edge.
  void onCollision(engine::Node* target, bool forced) override;
  // Reflection: the angle mirrored (180 - r), the vertical speed gone, the picture turned by
  // 180; homing stops for this flight.
  void reverseType() override;
  // Whether the obstacle was hit by this flight already; the first ask records it.
  [[nodiscard]] bool checkAttOb(int obstacleIndex) const override;
  // A forced collision once the box widened by `outScene` leaves the visible area.
  virtual void checkRemove();

  // ---- hits, blasts and the end ----
  // Damages the role with this bullet; with `once` a role this flight damaged already is left
  // alone.
  void attRole(RoleBaseSprite* role, bool once);
  // The blast of the bone's collider bodies (see the top of the file); nothing for a landing
  // preview or a bone without bodies.
  virtual void explosion(engine::Bone* bone);
  // The bullet ends (see the top of the file); only once a flight, only while visible.
  virtual void onReach();
  // The explosion starts: event 701, the landing preview ends, every behaviour's `onBomb`.
  virtual void onBomb();
  // The scheduled end of an ended bullet: off the scene and back to its pool.
  virtual void destroy(float dt);
  // The hit spark: on the role, else the bullet's own (the range spark after a range end).
  void showSpark(RoleBaseSprite* role);
  // Resumes the armature and plays the movement.
  void playAnimation(const std::string& name) override;

  // ---- what the behaviours read and set ----
  [[nodiscard]] bool getCollision() const { return collision_; }
  float getAy() const { return ay_; }
  void setAy(float ay) { ay_ = ay; }
  float getAx() const { return ax_; }
  void setAx(float ax) { ax_ = ax; }
  [[nodiscard]] BulletInfo* getBulletInfo() const { return bulletInfo_.get(); }
  void setBulletInfo(BulletInfo* info) { bulletInfo_ = info; }
  [[nodiscard]] bool getBombing() const { return bombing_; }
  void setBombing(bool bombing) { bombing_ = bombing; }
  [[nodiscard]] bool getIsDisplayTrack() const { return isDisplayTrack_; }
  void setIsDisplayTrack(bool isDisplayTrack) { isDisplayTrack_ = isDisplayTrack; }
  [[nodiscard]] BulletBaseSprite* getTraceBullet() const { return traceBullet_.get(); }
  void setTraceBullet(BulletBaseSprite* trace) { traceBullet_ = trace; }
  [[nodiscard]] engine::Armature* getMain() const { return main_.get(); }
  // The kind's placement movement: a landing preview plays it where it lands; empty without.
  const std::string& getPlacement() const { return placement_; }
  int getNatureType() const { return attackNature_.getNatureType(); }
  void setNatureType(int natureType);
  AttackNature& getAttackNature() { return attackNature_; }
  float getStartX() const { return startX_; }
  float getStartY() const { return startY_; }
  float getRange() const { return range_; }
  void setRange(float range) { range_ = range; }
  int getEndReason() const { return endReason_; }
  void setEndReason(int endReason) { endReason_ = endReason; }
  [[nodiscard]] bool getReached() const { return reached_; }
  int getBulletIndex() const { return bulletIndex_; }
  int getBombBodyLevel() const { return bombBodyLevel_; }
  int getFlyBodyLevel() const { return flyBodyLevel_; }
  const engine::Vector<BulletAction*>& getActions() const { return actions_; }
  // Whether it waits among the ended bullets; set by them (EndedBullets.h) only.
  [[nodiscard]] bool getEndWaiting() const { return endWaiting_; }
  void setEndWaiting(bool waiting) { endWaiting_ = waiting; }
  // The indexes of the roles this flight damaged.
  const std::vector<int>& getHitRoles() const { return hitRoles_; }

 protected:
  BulletBaseSprite();
  ~BulletBaseSprite() override;

 private:
  // Keeps a behaviour of the kind, among those with a flight step when it has one.
  void keepAction(BulletAction* action);
  // resetState's steps.
  void takeOwner(BulletVO& descriptor);
  void placeAtStart(BulletVO& descriptor);
  void showFresh(const BulletVO& descriptor);
  // The trail of the picture, made once at set-up (none for an empty name), and its start at
  // each flight.
  void makeStreak(const std::string& picture);
  void placeStreak();
  // move's steps: one piece of the flight, false once the bullet stopped flying (it ended,
  // explodes or was ended by the piece); the landing preview's race along the path.
  [[nodiscard]] bool flyPiece(float dt);
  void fly(float k);
  void raceToLanding(float dt);
  void fadeIn(float dt);
  void followWithStreak();
  // The frame and movement events of the armature, handed to the behaviours.
  void forwardFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                         int currentFrame);
  void forwardMovementEvent(engine::Armature* armature, engine::MovementEventType type,
                            const std::string& movementId);
  // The spark of that file, made when first asked for (the set-up asks for both).
  [[nodiscard]] engine::ParticleSystemQuad* sparkOf(
      engine::RefPtr<engine::ParticleSystemQuad>& spark, const char* file);
  // Queues the bullet in the battle's removal list and among the ended bullets, whose wait ends
  // in its `destroy`.
  void leaveBattle();
  // The landing preview leaves the battle with its bullet.
  void endTrace();
  // Takes the bullet off its parent, keeping its scheduled work and actions.
  void detach();
  // The blast's damage on the player's character, or on the enemies and obstacles.
  void blastPlayer(const engine::Rect& box);
  void blastEnemies(const engine::Rect& box);
  // The owner's gun attack for the bullet's weapon type, 0 without an owner.
  int ownerAttack() const;

  // What every piece of the flight and the collision step read, kept together at the start of
  // the bullet's own fields (next to the collision step's face and the logical position): with
  // hundreds of bullets in flight a frame touches a few lines of each bullet, not all of it.
  int type_ = 0;
  float r_ = 0.0f;
  float ay_ = 0.0f;
  float ax_ = 0.0f;
  float moveSpeed_ = 1.0f;
  float startX_ = 0.0f;
  float startY_ = 0.0f;
  float range_ = 0.0f;
  // The seconds flown, for the armature's fade-in.
  float flightSeconds_ = 0.0f;
  bool reached_ = false;
  bool bombing_ = false;
  bool isDisplayTrack_ = false;
  bool collision_ = false;
  engine::RefPtr<BulletInfo> bulletInfo_;
  // The behaviours with a flight step (`stepsInFlight`), in row order, held by `actions_`: the
  // first kept here (a kind rarely has more), so that a piece reaches it without a second
  // look-up, and the others after it.
  BulletAction* firstFlightAction_ = nullptr;
  std::vector<BulletAction*> moreFlightActions_;
  engine::RefPtr<engine::Node> streak_;
  engine::RefPtr<engine::Armature> main_;

  std::string className_;
  engine::Vector<BulletAction*> actions_;
  engine::RefPtr<BulletBaseSprite> traceBullet_;
  AttackNature attackNature_;
  float muzzleOffsetX_ = 0.0f;
  float muzzleOffsetY_ = 0.0f;
  int bulletIndex_ = 0;
  int endReason_ = 0;
  bool endWaiting_ = false;
  int bombBodyLevel_ = 0;
  int flyBodyLevel_ = 0;
  engine::RefPtr<engine::ParticleSystemQuad> spark_;
  engine::RefPtr<engine::ParticleSystemQuad> rangeSpark_;
  engine::Handle<OwnerSpriteBase> owner_;
  std::vector<int> hitRoles_;
  // Recorded by the collision step's ask (`checkAttOb`), which is a question on the face.
  mutable std::vector<int> hitObstacles_;
  std::string placement_;
  // The bulletId read for the level scripts' "id".
  IntEnc kindId_ = 0;
};
