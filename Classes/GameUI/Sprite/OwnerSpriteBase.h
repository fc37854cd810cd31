// The base of every battle sprite that fights, can be hit and owns bullets: characters,
// enemies, the allied character, obstacles and wingmen. It adds the combat figures (attack,
// hit rate, dodge, critical chance and damage, knock-back force and rigidity), the side it
// fights on (`getDtype`: 1 the player's side, -1 enemies and obstacles), its identity in the
// battle (`getIndex`), a buff table, the main armature a subclass builds, the facing for
// attacks (0 right, 180 left) and a minimap node.
//
// Collision rectangles: a fighter that others can stand on (a moving platform, a conveyer)
// answers, from `getCollisionShapes`, one box shape for every collider body of the main
// armature's bones whose names contain "_collisionShape", placed by the logical position and
// mirrored inside the content width while the sprite faces left (x scale below 0). The list is
// built on the first call and kept until a subclass clears `setInitCollision`; rebuilding first
// queues the old shapes in the battle's removal list and takes each out of the path finder, so
// no land stays built on a shape that is gone. Shape ids come from
// one process-wide counter that starts at 10000.
//
// Ownership: holds one reference on its buff table, its shapes, its armature and its minimap
// node; the destructor takes the minimap node off the minimap. GL thread only.
#pragma once

#include <string>
#include <vector>

#include "GameUI/Sprite/SpriteBase.h"
#include "Model/Data/AttackNature.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/CollisionShape.h"
#include "engine/armature/Armature.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"

class OwnerSpriteBase : public SpriteBase {
 public:
  // The id the first collision rectangle of the process gets.
  static constexpr int kFirstShapeId = 10000;
  // The word that marks the bones whose colliders become collision rectangles.
  static constexpr const char* kCollisionShapeBone = "_collisionShape";
  // The word of the bones whose bodies are never hit, and the word of the bones that shield.
  static constexpr const char* kUnhittableBone = "_attack_no";
  static constexpr const char* kShieldBone = "_dang";

  // A bone of the main armature that hits can meet: its collider bodies, and whether it is
  // named with kShieldBone.
  struct HitBone {
    const engine::ColliderDetector* colliders;
    bool shield;
  };

  ~OwnerSpriteBase() override;

  virtual int getAtt() const { return att_; }
  virtual void setAtt(int att) { att_ = att; }
  virtual int getHitRate() const { return hitRate_; }
  virtual void setHitRate(int hitRate) { hitRate_ = hitRate; }
  virtual int getDodge() const { return dodge_; }
  virtual void setDodge(int dodge) { dodge_ = dodge; }
  virtual float getCritChance() const { return critChance_; }
  virtual void setCritChance(float critChance) { critChance_ = critChance; }
  virtual float getCritDamage() const { return critDamage_; }
  virtual void setCritDamage(float critDamage) { critDamage_ = critDamage; }
  // The knock-back force this fighter gives.
  virtual float getAttRep() const { return attRep_; }
  virtual void setAttRep(float attRep) { attRep_ = attRep; }
  // The second figure handed with the knock-back.
  virtual float getRigidity() const { return rigidity_; }
  virtual void setRigidity(float rigidity) { rigidity_ = rigidity; }
  virtual int getDtype() const { return dtype_; }
  virtual void setDtype(int dtype) { dtype_ = dtype; }
  // Whether the collision rectangles are built; clearing it makes the next
  // `getCollisionShapes` build them again.
  [[nodiscard]] virtual bool getInitCollision() const { return initCollision_; }
  virtual void setInitCollision(bool initCollision) { initCollision_ = initCollision; }
  virtual int getIndex() const { return index_; }
  virtual void setIndex(int index) { index_ = index; }
  [[nodiscard]] virtual BuffHelper* getBuffHelper() const { return buffHelper_.get(); }
  // Holds the new table instead (the same table again changes nothing).
  virtual void setBuffHelper(BuffHelper* buffHelper) { buffHelper_ = buffHelper; }
  // Degrees: 0 facing right, 180 facing left.
  virtual float getAttDirection() const { return attDirection_; }

  // The attack this fighter deals with that kind of weapon.
  virtual int getAtt(AttackNature::WeaponType type) = 0;
  // hit rate / (hit rate + the target's dodge + 0.1); the weapon type does not matter.
  virtual float getHitChance(OwnerSpriteBase* target, AttackNature::WeaponType type);
  // This fighter's own critical chance, whatever the target and weapon.
  virtual float getCritChance(OwnerSpriteBase* target, AttackNature::WeaponType type);
  // Takes a hit: damage, attacker, the hit's description, how hard a killed body is blown
  // apart and thrown, the hit angle in degrees. Nothing here.
  virtual void underAttack(int damage, OwnerSpriteBase* attacker, const AttackNature& nature,
                           int bombBodyLevel, int flyBodyLevel, float angle);
  // The main armature's movement and frame events, for the subclasses that bind them.
  // Nothing here.
  virtual void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                              const std::string& movementId);
  virtual void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                            int currentFrame);

  // The collision rectangles (see the top of the file); the caller adds new ones to the battle.
  const engine::Vector<CollisionShape*>& getCollisionShapes();
  // The main armature's bone of that name, or null (also without an armature).
  [[nodiscard]] engine::Bone* getMainBone(const std::string& name) const;
  [[nodiscard]] engine::Armature* getArmature() const { return armature_.get(); }
  // The main armature's bones with collider bodies, those named with kUnhittableBone left out,
  // in bone order; read once when the armature is set (its names and colliders stay), so hit
  // tests walk neither every bone nor their names.
  [[nodiscard]] const std::vector<HitBone>& getHitBones() const { return hitBones_; }
  [[nodiscard]] engine::Node* getScaleMapNode() const { return scaleMapNode_.get(); }
  // Holds the new minimap node; null takes the one held off the minimap first.
  void setScaleMapNode(engine::Node* node);

 protected:
  OwnerSpriteBase();

  void setArmature(engine::Armature* armature);
  // Lets go of the collision rectangles without queueing their removal; they stay built.
  void forgetCollisionShapes() { collisionShapes_.clear(); }
  void setAttDirection(float degrees) { attDirection_ = degrees; }

 private:
  // Queues the shapes held for removal from the battle and the path finder, and forgets them.
  void giveUpShapes();
  // The shape of one collider body: its box in the armature's space, mirrored when the
  // sprite faces left, placed by the logical position.
  [[nodiscard]] CollisionShape* makeShape(const engine::ColliderBody& body) const;

  int att_ = 0;
  int hitRate_ = 0;
  int dodge_ = 0;
  float critChance_ = 0.0f;
  float critDamage_ = 0.0f;
  float attRep_ = 0.0f;
  float rigidity_ = 0.0f;
  int dtype_ = 0;
  bool initCollision_ = false;
  int index_ = 0;
  engine::RefPtr<BuffHelper> buffHelper_;
  float attDirection_ = 0.0f;
  engine::Vector<CollisionShape*> collisionShapes_;
  engine::RefPtr<engine::Armature> armature_;
  std::vector<HitBone> hitBones_;
  engine::RefPtr<engine::Node> scaleMapNode_;
};
