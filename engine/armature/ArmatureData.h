// The read-only description of armatures, as an armature file gives it (see FORMAT.md): the
// bones with their rest pose, displays and collider contours, and the movements with their key
// frames per bone. `ArmatureFileReader` builds it; `ArmatureDataManager` keeps it by armature
// name; every `Armature` made from it shares it and never changes it.
//
// Units: positions in points of the armature's own space (y up), rotations in degrees
// clockwise (as node rotations), frames of 1/60 s at speed scale 1. Plain values; shared
// read-only once built, so any thread may read a finished description.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// A position, rotation and scale; the rest pose of a bone or a display, or the change a key
// frame makes to the rest pose.
struct BoneTransformData {
  float x = 0.0f;
  float y = 0.0f;
  float rotation = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
};

enum class DisplayType { Sprite, Armature, Particle };

// One thing a bone can show: a sprite frame (or a picture beside the file), another armature
// by name, or a particle system file.
struct DisplayData {
  DisplayType type = DisplayType::Sprite;
  std::string name;
  BoneTransformData transform;
};

struct BoneData {
  std::string name;
  std::string parentName;  // empty for a root bone
  BoneTransformData rest;
  int zOrder = 0;
  std::vector<DisplayData> displays;
  int displayIndex = 0;  // shown at creation; -1 shows nothing
  // Collider bodies: each a closed contour in the bone's own space.
  std::vector<std::vector<Vec2>> colliders;
};

// A key frame of one bone in one movement: from `frame` on, the bone takes `transform` (added
// to its rest pose: positions and rotation add, scales multiply), tweened linearly towards the
// next key frame unless `tween` is off.
struct FrameData {
  int frame = 0;
  BoneTransformData transform;
  bool tween = true;
  // The display index the bone switches to at this frame; `kKeepDisplay` leaves it.
  int displayIndex = kKeepDisplay;
  // A frame event raised on the bone when the playhead reaches this frame ("" for none).
  std::string event;

  static constexpr int kKeepDisplay = -2;
};

struct MovementBoneData {
  std::string boneName;
  std::vector<FrameData> frames;  // by ascending `frame`, the first at frame 0
};

struct MovementData {
  std::string name;
  int duration = 1;  // frames; a movement ends (or wraps) at this frame
  bool loop = false;
  float speed = 1.0f;  // the movement's own speed, multiplied with the armature's
  std::vector<MovementBoneData> bones;
};

struct ArmatureData {
  std::string name;
  std::vector<BoneData> bones;  // parents before their children
  std::vector<MovementData> movements;
  // Frame names of sprite displays are looked up in the sprite-frame cache; a name that is not
  // there is a picture file in this folder (ending in '/').
  std::string folder;

  const BoneData* findBone(const std::string& boneName) const;
  // -1 when there is no movement of that name.
  int findMovement(const std::string& movementName) const;
};

}  // namespace engine
