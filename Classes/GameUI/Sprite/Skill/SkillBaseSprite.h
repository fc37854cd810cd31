// The base of a skin's skill effects: an armature that lives beside the player's character in
// a battle (the skill sprites of the big skill of kind 4). The character makes them, moves them
// every step, tests their collider bones against the enemies and obstacles and lets them hit
// (`onCollision`); the effect's own kind moves, aims and animates it. `createById` knows one
// kind: kSkinSkillId, `SkinSkill_4`.
//
// Collider rectangles: the box of each collider body of each bone whose name lacks
// "_attack_no", mirrored inside the content width while the x scale is negative and placed at
// the effect's appear point (which its movement keeps as its logical position too).
//
// Ownership: autoreleased; the battle's background layer and the character's list hold it. It
// keeps its owner by the owner's life (null once the owner leaves the battle). GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/SpriteBase.h"
#include "Service/Game/ActorRef.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/RefPtr.h"

class CollisionShape;
class RoleBaseSprite;
namespace engine {
class Armature;
class Bone;
}  // namespace engine

class SkillBaseSprite : public SpriteBase {
 public:
  static constexpr int kSkinSkillId = 60501;
  static constexpr int kArmatureZOrder = 100;
  // A hit of the effect deals this before the target's own rules.
  static constexpr int kHitDamage = 100;
  // The mode of `collisionCheck` that tests turned rectangles.
  static constexpr int kTurnedMode = 1;

  // The effect of that skill id for the owner, autoreleased; null for any id but
  // kSkinSkillId or when its set-up fails.
  [[nodiscard]] static SkillBaseSprite* createById(int skillId, RoleBaseSprite* owner);
  // No effect is made without a kind: null.
  [[nodiscard]] static SkillBaseSprite* create() { return nullptr; }
  // Queues the worn skin's skill armature (its image's bigRes) for the battle's loading;
  // nothing for a skin without one.
  static void loadTex();
  // The worn skin image's bigRes, "" without one.
  static std::string skinSkillArmature();

  // Keeps the owner and builds the armature of that name (see the top of the file); false
  // when the package has no such armature.
  [[nodiscard]] virtual bool init(const char* armatureName, RoleBaseSprite* owner);
  virtual void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                            int currentFrame);
  virtual void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                              const std::string& movementId);
  // One step of the effect; nothing here.
  virtual void move(float dt);
  virtual const engine::Vec2& getAppearPoint() const { return appearPoint_; }
  // Also the logical position the collider rectangles are placed by.
  virtual void setAppearPoint(const engine::Vec2& point);
  virtual int getIndex() const { return index_; }
  virtual void setIndex(int index) { index_ = index; }
  [[nodiscard]] virtual bool getIsCollision() const { return isCollision_; }
  virtual void setIsCollision(bool collision) { isCollision_ = collision; }
  // The owner while it is in the battle, else null.
  [[nodiscard]] virtual RoleBaseSprite* get_Owner() const;
  virtual void set_Owner(RoleBaseSprite* owner);
  [[nodiscard]] virtual bool getDeath() const { return death_; }
  virtual void setDeath(bool death) { death_ = death; }
  [[nodiscard]] virtual CollisionShape* getNowOnShape() const { return nowOnShape_; }
  virtual void setNowOnShape(CollisionShape* shape) { nowOnShape_ = shape; }
  // Ends the effect; nothing here.
  virtual void destroy();
  // The effect's hit on a role: kHitDamage with the owner as attacker, while a battle runs,
  // the effect shows and the role exists.
  virtual void onCollision(RoleBaseSprite* role);
  // The middle third (in width) of the node's box.
  virtual engine::Rect getShapeBoundingBox() const;
  virtual void moveWithFishing(float dt);
  virtual void pauseSkill();
  virtual void resuemSkill();
  virtual void resetState();

  // Hides the effect and takes it off its parent; the argument is not used.
  void removeSkill(float unused);
  // Whether one of its collider rectangles (width over the map scale) meets the role's body.
  [[nodiscard]] bool collisionCheckWithBoneAndRole(RoleBaseSprite* role);
  // Whether the rectangle, turned by `angle` about `anchor` in mode kTurnedMode (a plain
  // intersection in any other mode), meets one of its collider rectangles; false while the
  // effect lies outside the widened visible range.
  [[nodiscard]] bool collisionCheck(const engine::Rect& rect, float angle,
                                    const engine::Vec2& anchor, int mode);
  [[nodiscard]] engine::Armature* getArmature() const { return armature_.get(); }

 protected:
  SkillBaseSprite() = default;

 private:
  // The collider rectangles (see the top of the file), each passed to `meets` until it
  // answers true.
  template <class Meets>
  [[nodiscard]] bool anyColliderMeets(const Meets& meets) const;

  engine::Vec2 appearPoint_;
  int index_ = 0;
  bool isCollision_ = false;
  ActorRef owner_;
  bool death_ = false;
  CollisionShape* nowOnShape_ = nullptr;
  engine::RefPtr<engine::Armature> armature_;
};
