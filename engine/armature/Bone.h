// One bone of an armature: a transform in its parent bone's space, the displays it can show
// (one at a time, switched by index) and its collider bodies.
//
// Pose: each frame the armature sets the bone's animated transform (the rest pose changed by
// the playing movement's key frames) and composes it with the code offsets set here
// (`setRotation`, `setScale`, `setPosition`): the offsets are kept across frames and movements
// until code changes them, so an aimed arm stays aimed whatever the movement does. Rotation
// offsets add, scale offsets multiply, position offsets add.
//
// Displays: a display is any node (a sprite, an armature, a particle system). The shown one is
// drawn inside a slot node that the armature places on the bone each frame at the bone's z
// order; the display keeps its own position, rotation and scale inside the slot. A display
// switch by the movement data is ignored after `changeDisplayWithIndex(index, true)`.
//
// Ownership: the armature retains its bones; a bone retains its displays and its slot. A bone
// made with `create` belongs to nobody until `Armature::addBone`. GL thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"
#include "engine/armature/ColliderDetector.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/AffineTransform.h"
#include "engine/scene/Node.h"

namespace engine {

class Armature;

class Bone : public Ref {
 public:
  // The bone's transform in the armature's space, as skews: for a turn without shear both
  // skews are the clockwise rotation in radians.
  struct WorldInfo {
    float x = 0.0f;
    float y = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float skewX = 0.0f;
    float skewY = 0.0f;
  };

  // A bone with no displays and no colliders at rest at the origin (autoreleased).
  static Bone* create(const std::string& name);
  ~Bone() override;

  const std::string& getName() const { return name_; }
  Bone* getParentBone() const { return parent_; }
  Armature* getArmature() const { return armature_; }

  // Code offsets, composed with the animated pose (see the top of the file).
  void setRotation(float degrees) { offset_.rotation = degrees; }
  float getRotation() const { return offset_.rotation; }
  void setScale(float scale) { offset_.scaleX = offset_.scaleY = scale; }
  void setScaleX(float scale) { offset_.scaleX = scale; }
  void setScaleY(float scale) { offset_.scaleY = scale; }
  float getScaleX() const { return offset_.scaleX; }
  float getScaleY() const { return offset_.scaleY; }
  void setPosition(const Vec2& position);
  Vec2 getPosition() const { return Vec2(offset_.x, offset_.y); }
  // The pose the movements change; an added bone rests where this puts it.
  void setRestTransform(const BoneTransformData& rest) { rest_ = rest; }
  const BoneTransformData& getRestTransform() const { return rest_; }
  // Drawing order among the bones of the armature.
  void setLocalZOrder(int zOrder);
  int getLocalZOrder() const { return zOrder_; }

  // Displays. `addDisplay` puts the node at the index (replacing what was there; an index past
  // the end appends); the shown display changes only through `changeDisplayWithIndex`.
  void addDisplay(Node* display, int index);
  // Takes the display at the index out of the list (the later ones move down one); a shown one
  // leaves the slot first, so the bone then shows nothing. Out of range is logged and ignored.
  void removeDisplay(int index);
  // Shows display `index` (-1 shows nothing; out of range is logged and ignored). With `force`
  // the movement data no longer switches this bone's display.
  void changeDisplayWithIndex(int index, bool force);
  int getDisplayIndex() const { return displayIndex_; }
  std::size_t getDisplayCount() const { return displays_.size(); }
  Node* getDisplay(int index) const;
  // The display shown, or null.
  Node* getDisplayRenderNode() const { return getDisplay(displayIndex_); }
  // The display shown when it is an armature, or null.
  Armature* getChildArmature() const;
  bool isDisplayFixedByCode() const { return displayFixedByCode_; }

  // Null when the bone has no collider bodies.
  ColliderDetector* getColliderDetector() const { return colliders_.get(); }

  // The pose of the latest frame.
  const AffineTransform& getNodeToArmatureTransform() const { return toArmature_; }
  const WorldInfo& getWorldInfo() const { return worldInfo_; }

  // Used by the armature ------------------------------------------------------------------
  // Joins the armature under `parent` (null for a root) and puts the slot into the armature.
  void attach(Armature* armature, Bone* parent);
  void detach();
  void setColliders(const std::vector<std::vector<Vec2>>& contours);
  // A display switch from the movement data (ignored once code fixed the display).
  void changeDisplayFromMovement(int index);
  // Composes rest pose, `animated` (the key-frame change) and the code offsets, places the
  // bone after its parent (already updated this frame), its slot and its colliders.
  void updatePose(const BoneTransformData& animated, const Vec2& armatureOffset);
  Node* getSlot() const { return slot_.get(); }

 private:
  explicit Bone(const std::string& name);
  void showDisplay(int index);

  std::string name_;
  Armature* armature_ = nullptr;  // owns this bone
  Bone* parent_ = nullptr;        // owned by the same armature
  BoneTransformData rest_;
  BoneTransformData offset_;
  int zOrder_ = 0;
  std::vector<RefPtr<Node>> displays_;
  int displayIndex_ = -1;
  bool displayFixedByCode_ = false;
  RefPtr<Node> slot_;
  std::unique_ptr<ColliderDetector> colliders_;
  AffineTransform toArmature_;
  WorldInfo worldInfo_;
};

}  // namespace engine
