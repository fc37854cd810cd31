// The base of the battle's characters: the player's character, the enemies and the allied
// character, built on one skeletal armature. It owns their health and its bar, the walk and
// knock-back movement with gravity, standing on the terrain's shapes and falling through them,
// jumping and double jumping, aiming the arm bones, the bone-collider hit tests of bullets,
// blades and skills, the hit spark, the floating numbers and death.
//
// Numbers: speeds are units per 1/60 s, a step of dt seconds counts dt x 60 frames; `ay` is the
// vertical speed (positive upward), `repulse` the signed horizontal knock-back, `gravity` the
// decrease of `ay` per frame. States: 0 standing, 1 walking left, 2 walking right (subclasses
// add others); horizontal contact 0 free, 1 blocked on the left, 2 blocked on the right;
// vertical contact 2 standing, anything else in the air.
//
// Terrain: the battle's terrain step reaches a character as a `TerrainContactHolder`. It reads
// the feet span (`getShapeBoundingBox`, the middle third of the box), the vertical direction (1
// rising, -1 otherwise) and the blocking states, and hands back the blocking states and the
// shape stood on. Shapes stood on are kept, most recent last, in a stack of at most
// kShapeStackSize; `getNowOnShape` answers the most recent one still in the battle's terrain.
//
// Collider rectangles: a hit test turns a bone's collider body into its vertices' box,
// mirrored inside the content width while the character faces left and placed by the logical
// position (see ColliderBox.h). Bones whose names hold "_attack_no" are never hit; a first body
// met on a bone whose name holds "_dang" (a shield) sends a bullet back unhurt.
//
// Ownership: a node of the battle, reference counted; whoever makes it holds it (`init` takes
// no reference of its own). It holds its gun, its shape stack (so a shape stays valid after its
// section lets it go), its bar, spark and speed effect nodes; the bone lists point into the
// main armature, which the base holds. GL thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameUI/Sprite/Effect/GoneType.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/OwnerSpriteBase.h"
#include "Model/Base/IntEnc.h"
#include "Service/Game/BattleActor.h"
#include "Service/Game/BattleFighter.h"
#include "Service/Game/CollisionShape.h"
#include "Service/Game/TerrainContact.h"
#include "Service/Game/TerrainContactHolder.h"
#include "engine/actions/ProgressTo.h"
#include "engine/armature/Armature.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Sprite.h"

class Enemy;
class ObstaclesBase;

class RoleBaseSprite : public OwnerSpriteBase, public TerrainContactHolder, public BattleFighter {
 public:
  // The character behind a fighter face of the battle's lists: this class is the face's one
  // implementer. Null for null.
  [[nodiscard]] static RoleBaseSprite* ofFighter(BattleFighter* fighter) {
    return static_cast<RoleBaseSprite*>(fighter);
  }
  // The enemy this character is, or null for any other character.
  [[nodiscard]] virtual Enemy* asEnemy() { return nullptr; }

  // Buff 1 raises a character's attack by its value in percent.
  static constexpr int kAttackBuff = 1;
  // Buff 3 raises the walking speed in percent; above kSpeedEffectBuff the speed effect shows.
  static constexpr int kSpeedBuff = 3;
  static constexpr int kSpeedEffectBuff = 30;
  // Buff 16 is the chance in percent that a bullet meeting the character is sent back.
  static constexpr int kReflectBuff = 16;
  // Buff 18 (front guard) scales the damage by 0.3 or 0.8; buff 20 caps a hit at that percent
  // of the maximum health; buff 21 adds to the walking speed.
  static constexpr int kFrontGuardBuff = 18;
  static constexpr int kDamageCapBuff = 20;
  static constexpr int kSpeedAddBuff = 21;
  // Buff 110 stops the walk, buff 111 halves it; buff 114 raises the damage taken in percent.
  static constexpr int kStopBuff = 110;
  static constexpr int kSlowBuff = 111;
  static constexpr int kDamageRaiseBuff = 114;

  static constexpr int kArmatureZOrder = 30;
  static constexpr int kHpBarZOrder = 100;
  static constexpr int kSpeedEffectZOrder = 3000;
  static constexpr float kJumpSpeed = 11.0f;
  static constexpr float kGravity = 0.5f;
  // Fastest fall per frame, and the longest fall of one step.
  static constexpr float kMostFallSpeed = 20.0f;
  static constexpr float kMostFallStep = 30.0f;
  // A fall-through ends this far below where it began.
  static constexpr float kDropDepth = 100.0f;
  static constexpr float kSecondJumpDelay = 0.4f;
  static constexpr int kShapeStackSize = 10;
  static constexpr const char* kSpeedEffectArmature = "lj_320_gx2";
  static constexpr const char* kSparkArmature = "FKbeiji";
  static constexpr const char* kDeathSound = "zj_die";
  static constexpr const char* kShoulderBone = "jianbang1";

  // The running count of the battle's role identities: each new life of an enemy takes the next
  // one as its index; a new battle starts it at 0 again.
  static int nowIndex;

  // ---- life ----
  // Builds the main armature of that name (held, at z order kArmatureZOrder, placed at half its
  // width) and sets the start values; false (logged) when no such armature is loaded.
  [[nodiscard]] virtual bool init(const std::string& armatureName);
  // One movement step: walk, knock-back, gravity, standing on the shape underfoot (see the top
  // of the file); the node follows the logical position, the minimap node the box.
  virtual void move(float dt);
  // Shows the health bar while the health is below its maximum and runs it to the new ratio.
  virtual void showHpBg();
  // Nothing here.
  virtual void attack(RoleBaseSprite* target);
  // Adds to the health, capped at the maximum; below 1 the character dies (`onDead`).
  virtual void changeHp(int change);
  // Once only: `getDeadth` turns true, then the death sound and game event 401 with the
  // character as target.
  virtual void onDead();
  // Takes a hit: the damage spread and the character's guard, cap and raise buffs, then
  // `changeHp`. The last step of the subclasses' own rules.
  void underAttack(int damage, OwnerSpriteBase* attacker, const AttackNature& nature,
                   int bombBodyLevel, int flyBodyLevel, float angle) override;
  // Holds the armature's playback and actions; nothing once dead.
  void pause() override;
  void resume() override;

  using OwnerSpriteBase::getAtt;
  // att x (1 + buff 1 / 100), in double precision, cut toward zero; the weapon kind is not used.
  int getAtt(AttackNature::WeaponType type) override;

  // ---- movement ----
  // Takes the knock-back when |force| is above the current signed value; true when it did.
  [[nodiscard]] virtual bool repulsed(float force, float rigidity);
  virtual void jump();
  // A jump now and another kSecondJumpDelay later.
  virtual void jump_jump();
  // Falls through the shape underfoot, until kDropDepth below; ignored during a jump.
  virtual void jumpDown();
  // The end of a jump on landing; nothing here.
  virtual void jumpEnd();
  // Node position x + half the content width.
  virtual float getRoleX() const;
  [[nodiscard]] bool getJumping() const { return jumping_; }
  [[nodiscard]] bool getDropping() const { return dropping_; }
  float getRepulse() const { return repulse_; }
  float getGravity() const { return gravity_; }

  // ---- terrain contact ----
  // The feet span: the middle third of the box, its full height.
  virtual engine::Rect getShapeBoundingBox() const;
  // 1 while rising (`ay` > 0), else -1.
  int getDirectionY() const { return ay_ > 0.0f ? 1 : TerrainContact::kFalling; }
  virtual int getCollidingTypeX() const { return collidingTypeX_; }
  virtual void setCollidingTypeX(int collidingTypeX) { collidingTypeX_ = collidingTypeX; }
  virtual int getCollidingTypeY() const { return collidingTypeY_; }
  // Standing (2) ends a falling jump unless a fall-through runs; the type is kept in any case.
  virtual void setCollidingTypeY(int collidingTypeY);
  // Makes the shape the most recent of the stack (null is ignored).
  virtual void setNowOnShape(CollisionShape* shape);
  // Forgets the terrain shapes it stood on: a life that ends keeps nothing of its battle's map.
  void forgetTerrainShapes();
  // The most recent shape still in the battle's terrain, looked for while the character stands
  // or with `force`; shapes that left the battle are dropped on the way. Null when none.
  [[nodiscard]] CollisionShape* getNowOnShape(bool force);
  TerrainContact getTerrainContact() const override;
  void setTerrainContact(const TerrainContact& contact) override;

  // ---- aiming ----
  // Finds the bones of the arm, head and second-gun tables in the main armature (names it
  // lacks are skipped); a subclass calls it once its armature shows.
  void initBones();
  // Turns the arm bones to the angle (degrees), the head bones part of the way and, with a
  // second gun, its bones too; nothing when the angle is the current one.
  void setArmRotation(float degrees);
  // The centre of the shoulder bone's first collider body, placed like the hit rectangles;
  // (0, -1000) without one. The flag does not change the answer.
  engine::Vec2 getArmAnchorPoint(bool withGun) const;

  // ---- hit tests ----
  // Whether a visible bullet meets a hittable body of the character in the visible range; a
  // shield bone met first sends the bullet back and answers false.
  [[nodiscard]] bool collisionCheck(const BulletContact& contact);
  // Whether the rectangle, turned by `angle` about `anchor`, meets a hittable body while a
  // battle runs and the character is in the visible range.
  [[nodiscard]] bool collisionCheck(const engine::Rect& rect, float angle,
                                    const engine::Vec2& anchor);
  // Whether a collider body of this character's bone meets the other character's body.
  [[nodiscard]] bool collisionCheckWithBoneAndRole(engine::Bone* bone, RoleBaseSprite* other);
  // Whether a collider body of this character's bone meets the obstacle's box.
  [[nodiscard]] bool collisionCheckWithBoneAndObstacles(engine::Bone* bone,
                                                        ObstaclesBase* obstacle);
  // Called with the running count of deflections when a shield bone sends a bullet back.
  void setDeflectCallback(std::function<void(int)> callback) {
    deflectCallback_ = std::move(callback);
  }

  // ---- feedback ----
  // The hit spark at a map point, turned to the hit angle.
  virtual void showSpark(const engine::Vec2& point, float angle);
  // A floating number over the character (see GoneDigitalSprite for what stacks).
  virtual void goneDigital(int value, GoneType type);

  // ---- figures ----
  virtual int getState() const { return state_; }
  virtual void setState(int state) { state_ = state; }
  virtual int getRange() const { return range_; }
  virtual void setRange(int range) { range_ = range; }
  virtual float getOldY() const { return oldY_; }
  virtual void setOldY(float oldY) { oldY_ = oldY; }
  virtual float getAy() const { return ay_; }
  virtual void setAy(float ay) { ay_ = ay; }
  [[nodiscard]] virtual bool getSkilling() const { return skilling_; }
  virtual void setSkilling(bool skilling) { skilling_ = skilling; }
  virtual float getcurArmRotation() const { return curArmRotation_; }
  virtual void setcurArmRotation(float rotation) { curArmRotation_ = rotation; }
  virtual int getSpakeType() const { return spakeType_; }
  [[nodiscard]] virtual bool getDeadth() const { return deadth_; }
  [[nodiscard]] virtual bool getAtting() const { return atting_; }
  virtual void setAtting(bool atting) { atting_ = atting; }
  virtual int getBigSkillType() const { return bigSkillType_; }
  virtual void setBigSkillType(int type) { bigSkillType_ = type; }
  virtual float getSpeedOffset() const { return speedOffset_; }
  virtual void setSpeedOffset(float offset) { speedOffset_ = offset; }
  virtual int getHp() const { return hp_; }
  virtual void setHp(int hp) { hp_ = hp; }
  virtual int getMaxHp() const { return maxHp_; }
  virtual void setMaxHp(int maxHp) { maxHp_ = maxHp; }
  virtual float getMoveSpeed() const { return moveSpeed_; }
  virtual void setMoveSpeed(float speed) { moveSpeed_ = speed; }
  [[nodiscard]] virtual BaseGunSprite* getGun() const { return gun_.get(); }
  // The gun held (one reference; the one before is let go), and whether it carries a second
  // gun, whose bones aim with the arm. The level scripts arm a role through it.
  void setGun(BaseGunSprite* gun);
  // 0 here: the character holds no sniper or machine gun stance.
  virtual int getPkpState() const { return 0; }
  virtual int getAwpState() const { return 0; }
  const std::string& getArmatureName() const { return armatureName_; }

 protected:
  RoleBaseSprite() = default;
  void setSpakeType(int type) { spakeType_ = type; }
  // The value of that buff in the character's buff table; 0 without a table.
  int buffValue(int buffId) const;
  // The in-air flag and the knock-back, as the player's character's landing and walking in
  // the air set them.
  void setJumping(bool jumping) { jumping_ = jumping; }
  // A revival clears the dead flag.
  void setDeadth(bool dead) { deadth_ = dead; }
  void setRepulse(float repulse) { repulse_ = repulse; }
  // Makes the health, the maximum health, the in-air flag and the skill flag readable and
  // writable by the level scripts as "hp", "maxHp", "jumping" and "skilling", and the gun held
  // (`setGun`) readable as the object "gun" ("gun.id").
  void reflectRoleFields();

 private:
  // The walking speed of this step with its buffs, and the speed effect shown with it.
  float walkSpeed();
  void showSpeedEffect(bool shown);
  void moveHorizontally(float speed, float frames);
  void moveVertically(float frames);
  // The height that puts the feet on the shape.
  float heightOn(const CollisionShape& shape) const;
  void placeMinimapNode();
  void makeHpBar();
  // Whether a hittable body meets the test; a shield body met first sets `shieldHit`.
  template <class Meets>
  [[nodiscard]] bool anyBodyMeets(const Meets& meets, bool* shieldHit) const;

  int state_ = 0;
  int range_ = 0;
  float oldY_ = 100.0f;
  float ay_ = 0.0f;
  bool skilling_ = false;
  float curArmRotation_ = 0.0f;
  int spakeType_ = 0;
  bool deadth_ = false;
  bool atting_ = false;
  int bigSkillType_ = 0;
  float speedOffset_ = 0.0f;
  int collidingTypeX_ = TerrainContact::kFree;
  int collidingTypeY_ = TerrainContact::kInAir;
  // Integers the level scripts reach are kept as the reflection's integer type.
  IntEnc hp_ = 0;
  IntEnc maxHp_ = 0;
  float moveSpeed_ = 0.0f;
  engine::RefPtr<BaseGunSprite> gun_;
  // The same gun as the plain pointer the reflection's object reference reads; gun_ holds it.
  engine::Node* gunObject_ = nullptr;
  bool secondGun_ = false;
  engine::RefPtr<engine::Sprite> hpBarBack_;
  engine::RefPtr<engine::ProgressTimer> hpBar_;
  // The bar's run to the health shown and its blink, made once and run again at every change.
  engine::RefPtr<engine::ProgressTo> hpBarRun_;
  engine::RefPtr<engine::Action> hpBarBlink_;
  std::function<void(int)> deflectCallback_;
  std::string armatureName_;
  engine::RefPtr<engine::Armature> spark_;
  engine::RefPtr<engine::Armature> speedEffect_;
  bool jumping_ = false;
  bool dropping_ = false;
  float repulse_ = 0.0f;
  float gravity_ = kGravity;
  engine::Vector<CollisionShape*> shapeStack_;
  std::vector<engine::Bone*> armBones_;
  std::vector<engine::Bone*> headBones_;
  std::vector<engine::Bone*> secondGunBones_;
};
