// A skeletal armature: a node made from a loaded armature description (ArmatureDataManager),
// with its bones, their displays and colliders, and the playback of its movements
// (`getAnimation`).
//
// Space: the armature's own space is the space of its data; its origin sits at the node's
// position. At creation the content size becomes the box around the displays of the rest pose
// (the collider box when nothing is shown) and the anchor point where the origin lies in that
// box, so `getBoundingBox` covers the drawing; another anchor point shifts the drawing as it
// does for any node. Collider vertices are given in this space.
//
// Frames: while the armature runs (it is in the running scene), the process-wide armature
// ticker updates it once per frame from the director's loop: the playback moves, every bone is
// posed (parents first) and places its display and colliders, then the playback raises its
// events. Bones are posed every frame, also when nothing plays, so a rotation set from code
// shows in the next frame. Pausing the node (`pause`) holds the updates, as it holds its actions. A
// child armature shown as a display is a node of the tree and is updated in the same way.
//
// Drawing: the displays are children of the armature and draw themselves; an armature with
// nothing shown draws a box labelled with its name.
//
// Ownership: autoreleased from `create`; retains its bones, which retain their displays; shares
// the read-only description with the data manager. GL thread only.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/Bone.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

namespace engine {

class Armature : public Node, public Drawable {
 public:
  // Child armatures shown as displays nest at most this deep.
  static constexpr int kMaxNesting = 8;

  // Null (logged as an error) when no armature of that name was loaded. A child armature
  // display nested deeper than `kMaxNesting` is not made (logged; its bone shows nothing).
  static Armature* create(const std::string& name);
  ~Armature() override;

  const ArmatureData& getArmatureData() const { return *data_; }
  ArmatureAnimation* getAnimation() const { return animation_.get(); }

  // Bones in the order of the data, added bones last.
  const std::vector<RefPtr<Bone>>& getBones() const { return bones_; }
  // The bones that have collider bodies, in the order of `getBones`: hit tests walk these
  // few instead of every bone.
  const std::vector<Bone*>& getColliderBones() const { return colliderBones_; }
  // Null when there is no bone of that name.
  Bone* getBone(const std::string& name) const;
  // Adds a bone under the named parent ("" for a root). Refused (logged) for a bone that
  // already belongs to an armature, a name in use or an unknown parent.
  bool addBone(Bone* bone, const std::string& parentName);

  // The bone that timeline `index` of the movement drives (null when the armature has none).
  Bone* getBoneOfTimeline(const MovementData* movement, std::size_t index);

  // Maps the bones and the timelines of a movement onto each other; called by the playback
  // when a movement starts, so that its first key frames switch displays again.
  void bindMovement(const MovementData* movement);
  // Called by a bone of this armature whose collider bodies changed.
  void colliderBonesChanged();

  // One frame: playback, the pose of every bone, then the playback's events. Called by the
  // ticker.
  void advance(float dt);
  // Sets every bone's pose for the playhead as it stands (no events).
  void updatePose();

  void onEnter() override;
  void onExit() override;
  void draw(Canvas& canvas, const AffineTransform& nodeToCanvas) const override;

 private:
  Armature();
  bool initWithData(std::shared_ptr<const ArmatureData> data);
  Node* makeDisplay(const DisplayData& display) const;
  // The box around the shown displays in the armature's space (empty when none is shown).
  Rect displayBox() const;
  Rect colliderBox() const;
  // Content size and anchor from the rest pose; run once, at creation.
  void fitContentSize();
  // The key-frame change of a bone for the playhead (identity when it has no timeline); runs
  // the display switch of a key frame the bone reaches.
  BoneTransformData animatedTransform(std::size_t boneIndex, float playhead);

  std::shared_ptr<const ArmatureData> data_;
  std::unique_ptr<ArmatureAnimation> animation_;
  std::vector<RefPtr<Bone>> bones_;
  std::vector<Bone*> colliderBones_;
  std::unordered_map<std::string, Bone*> bonesByName_;
  // Per bone: its timeline in the current movement (-1 for none) and the key frame it stood
  // on last (-1 before the first), so that a key frame's display switch runs once.
  std::vector<int> timelineOfBone_;
  std::vector<int> keyFrameOfBone_;
  std::vector<Bone*> boneOfTimeline_;
  const MovementData* boundMovement_ = nullptr;
  Vec2 offset_;  // where the armature's origin lies in its content box
};

}  // namespace engine
