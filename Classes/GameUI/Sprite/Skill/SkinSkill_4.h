// The skin skill 60501: a sprite of the big skill of kind 4 that follows the character at one
// of four stations, picks the enemy nearest to the character, flies at it, turns toward it and
// strikes, then flies back.
//
// States: kFollowing (at its station beside the character), kStriking (beside its target,
// turned at it), kTravelling (on its way to or from a target). Its step (`move`, while a
// battle runs):
// 1. Following without a target: it faces as the character does and stands at its station
//    (a corner of the character's box, see `stationPoint`), index 1 to 4 (any other at the
//    map's origin).
// 2. Following with a target: it stands off the target's box (`strikePoint`), faces it, draws
//    its four random aim offsets once (each ±10 to ±20), turns its armature along the line to
//    the target's centre (mirrored facing right) and strikes.
// 3. Without a target: it takes the live enemy in the visible range nearest to the character
//    (`chooseTarget`), plays "run_1_2" and travels.
// 4. Striking, it stands one z order above its target.
// A target that dies, hides, or leaves the battle's live enemy list is let go at the start of
// the step, so the sprite follows the character or picks another.
// Movement ends: "run_1_2" follows again ("run_1_1"); "run_1_1" strikes ("attack_1_1") when
// striking, else waits ("wait_1_1"); "attack_1_1" travels back ("run_1_2") and resets.
//
// Ownership: as SkillBaseSprite; it keeps its target by the target's life. GL thread only.
#pragma once

#include <string>
#include <vector>

#include "GameUI/Sprite/Skill/SkillBaseSprite.h"
#include "Service/Game/ActorRef.h"

class SkinSkill_4 : public SkillBaseSprite {
 public:
  static constexpr int kFollowing = 0;
  static constexpr int kStriking = 2;
  static constexpr int kTravelling = 3;
  static constexpr const char* kRunMovement = "run_1_1";
  static constexpr const char* kReturnMovement = "run_1_2";
  static constexpr const char* kAttackMovement = "attack_1_1";
  static constexpr const char* kWaitMovement = "wait_1_1";
  static constexpr const char* kShootBone = "skill_60501";
  static constexpr const char* kHitSound = "z_fire5_1";
  static constexpr int kStations = 4;

  // A new sprite for the owner, autoreleased; null when the skin has no skill armature.
  [[nodiscard]] static SkinSkill_4* create(RoleBaseSprite* owner);
  [[nodiscard]] bool init(RoleBaseSprite* owner);

  void move(float dt) override;
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                    int currentFrame) override;
  // Hides the sprite and takes it off its parent 0.2 s later.
  void destroy() override;
  // Travels with no target, its aim offsets and turn undone.
  void resetState() override;
  // Plays the movement unless it is the one playing.
  void playMainByName(const std::string& name);
  void resetAngel();
  // The first vertex of the first collider body of the bone kShootBone (mirrored facing left)
  // at the appear point; (0, 0) without one.
  engine::Vec2 getShootPoint() const;

  int getState() const { return state_; }
  void setState(int state) { state_ = state; }
  // The target while it is alive, shown and in the battle's live enemy list, else null.
  [[nodiscard]] RoleBaseSprite* getTarget() const;
  void setTarget(RoleBaseSprite* target);
  int getAimOffset(int station) const { return aimOffsets_[station]; }

  // Where a sprite of that station stands beside an owner's box, facing right or left; the
  // map's origin for a station outside 1 to 4. `halfWidth` is half the sprite's width on the
  // map.
  static engine::Vec2 stationPoint(int station, const engine::Rect& owner, bool facingRight,
                                   float halfWidth);
  // Where a sprite of that station stands off a target's box to strike it.
  static engine::Vec2 strikePoint(int station, const engine::Rect& target);
  // The enemy the sprite takes among the candidates (live, visible enemies in the battle's
  // order) for an owner's box centre: the first place after one pass of swaps that moves a
  // later entry ahead of an earlier one whenever it is nearer both across and up or down.
  // `candidates` is reordered; null when empty.
  static RoleBaseSprite* chooseTarget(std::vector<RoleBaseSprite*>& candidates,
                                      const engine::Vec2& ownerCentre);

 protected:
  SkinSkill_4() = default;

 private:
  void follow(const RoleBaseSprite& owner);
  void takeStrikePosition(const RoleBaseSprite& target);
  void drawAimOffsets();
  void pickTarget(const RoleBaseSprite& owner);
  // Lets go of a target that died, hid or left the live enemy list.
  void dropLostTarget();

  int state_ = kFollowing;
  ActorRef target_;
  int aimOffsets_[kStations] = {0, 0, 0, 0};
  // The step's candidates, kept so that a steady step allocates nothing.
  std::vector<RoleBaseSprite*> candidates_;
};
