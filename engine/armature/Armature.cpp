/*
 * Builds a node from a loaded description and poses its bones each frame. Creation makes the bones
 * with their displays, poses them, measures the content box and poses them again. A frame then
 * moves the playback, finds each bone's key frame for the playhead, hands the blended transform to
 * the bone and raises the events last. Index tables link the bones with the timelines of the bound
 * movement; they are rebuilt when the playback's movement changes or a bone is added.
 */
#include "engine/armature/Armature.h"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/ArmatureTicker.h"
#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrameCache.h"

namespace engine {

namespace {

// The side of the labelled box of an armature that has nothing to show and no colliders.
constexpr float kPlaceholderSide = 32.0f;

// A box with neither width nor height is the neutral start of a union and gives way to the other.
// Otherwise the result spans both: (0, 0)-(2, 2) with (1, -1)-(3, 1) gives (0, -1)-(3, 2).
Rect unite(const Rect& box, const Rect& other) {
  if (box.size.width <= 0 && box.size.height <= 0)
    return other;
  const float left = std::min(box.getMinX(), other.getMinX());
  const float bottom = std::min(box.getMinY(), other.getMinY());
  const float right = std::max(box.getMaxX(), other.getMaxX());
  const float top = std::max(box.getMaxY(), other.getMaxY());
  return Rect(left, bottom, right - left, top - bottom);
}

// Blends each component linearly. Rotation is not taken the short way round: 350 to 10 at a share
// of 0.5 gives 180.
BoneTransformData mix(const BoneTransformData& from, const BoneTransformData& to, float share) {
  BoneTransformData mixed;
  mixed.x = from.x + (to.x - from.x) * share;
  mixed.y = from.y + (to.y - from.y) * share;
  mixed.rotation = from.rotation + (to.rotation - from.rotation) * share;
  mixed.scaleX = from.scaleX + (to.scaleX - from.scaleX) * share;
  mixed.scaleY = from.scaleY + (to.scaleY - from.scaleY) * share;
  return mixed;
}

}  // namespace

Armature* Armature::create(const std::string& name) {
  // Child armature displays make their armatures while their parent is made; a description
  // that shows itself, directly or through others, would never end.
  static int nesting = 0;
  // The count covers the creations under way on the call stack. The outermost one sees 0, so the
  // ninth level is the first to be refused.
  if (nesting >= kMaxNesting) {
    LOG_ERROR("armature %s nests child armatures deeper than %d; not made", name.c_str(),
              kMaxNesting);
    return nullptr;
  }
  ArmatureDataManager* manager = ArmatureDataManager::getInstance();
  std::shared_ptr<const ArmatureData> data = manager->findData(name);
  if (!data) {
    LOG_ERROR("no armature named %s is loaded", name.c_str());
    return nullptr;
  }
  // Comes before initWithData, which looks up sprite frames by name.
  manager->restoreSheets(name);
  Armature* armature = new (std::nothrow) Armature();
  ++nesting;
  const bool made = armature && armature->initWithData(std::move(data));
  --nesting;
  if (made) {
    armature->autorelease();
    return armature;
  }
  // Deleted directly, because a failed armature has not been given to the autorelease pool.
  delete armature;
  return nullptr;
}

Armature::Armature() = default;

Armature::~Armature() {
  ArmatureTicker::getInstance()->remove(this);
  // A bone retained elsewhere outlives the armature and must not keep pointing to it.
  for (const RefPtr<Bone>& bone : bones_) bone->detach();
}

bool Armature::initWithData(std::shared_ptr<const ArmatureData> data) {
  data_ = std::move(data);
  animation_ = std::make_unique<ArmatureAnimation>(this);
  setName(data_->name);
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  // The data must list a parent before its children: addBone looks the parent up among the bones
  // added so far, and a miss fails the whole creation.
  for (const BoneData& boneData : data_->bones) {
    RefPtr<Bone> bone = Bone::create(boneData.name);
    bone->setRestTransform(boneData.rest);
    bone->setLocalZOrder(boneData.zOrder);
    bone->setColliders(boneData.colliders);
    for (const DisplayData& display : boneData.displays) {
      Node* node = makeDisplay(display);
      // An empty node takes the place of a display that could not be made, so the display indexes
      // in the data still match.
      bone->addDisplay(node ? node : Node::create(), -1);
    }
    if (!addBone(bone.get(), boneData.parentName))
      return false;
    bone->changeDisplayWithIndex(boneData.displayIndex, false);
  }
  // Room for the movement with the most timelines: playing any movement allocates nothing.
  std::size_t mostTimelines = 0;
  for (const MovementData& movement : data_->movements)
    mostTimelines = std::max(mostTimelines, movement.bones.size());
  boneOfTimeline_.reserve(mostTimelines);
  // Posed before measuring, because displayBox reads the bones' transforms.
  updatePose();
  fitContentSize();
  // Posed again, because fitContentSize has changed offset_, which is passed to every bone.
  updatePose();
  return true;
}

Node* Armature::makeDisplay(const DisplayData& display) const {
  Node* node = nullptr;
  switch (display.type) {
    case DisplayType::Sprite:
      // A cached sprite frame of that name wins; otherwise the name is taken as a file in the
      // data's folder.
      node = SpriteFrameCache::getInstance()->hasSpriteFrame(display.name)
                 ? Sprite::createWithSpriteFrameName(display.name)
                 : Sprite::create(data_->folder + display.name);
      break;
    case DisplayType::Armature:
      node = Armature::create(display.name);
      break;
    case DisplayType::Particle:
      node = ParticleSystemQuad::create(display.name);
      break;
  }
  if (!node)
    return nullptr;
  node->setPosition(display.transform.x, display.transform.y);
  node->setRotation(display.transform.rotation);
  node->setScale(display.transform.scaleX, display.transform.scaleY);
  return node;
}

Bone* Armature::getBone(const std::string& name) const {
  auto found = bonesByName_.find(name);
  return found == bonesByName_.end() ? nullptr : found->second;
}

bool Armature::addBone(Bone* bone, const std::string& parentName) {
  // The checks all come before the first change, so a refused bone leaves the armature as it was.
  if (!bone || bone->getArmature()) {
    LOG_NOTE("armature %s: the bone is missing or belongs to an armature", getName().c_str());
    return false;
  }
  if (bonesByName_.count(bone->getName())) {
    LOG_NOTE("armature %s already has a bone %s", getName().c_str(), bone->getName().c_str());
    return false;
  }
  Bone* parent = nullptr;
  if (!parentName.empty() && !(parent = getBone(parentName))) {
    LOG_NOTE("armature %s has no bone %s to add %s under", getName().c_str(), parentName.c_str(),
             bone->getName().c_str());
    return false;
  }
  bones_.emplace_back(bone);
  bonesByName_.emplace(bone->getName(), bone);
  bone->attach(this, parent);
  if (bone->getColliderDetector())
    colliderBones_.push_back(bone);
  // Both tables are indexed by bone and must grow with bones_; bindMovement refills them but does
  // not resize them.
  timelineOfBone_.push_back(-1);
  keyFrameOfBone_.push_back(-1);
  // Binds again so that the new bone finds its timeline. This also resets the key frame of every
  // bone, so the display switches of the current key frames run once more.
  if (boundMovement_) {
    const MovementData* movement = boundMovement_;
    boundMovement_ = nullptr;
    bindMovement(movement);
  }
  return true;
}

// Rebuilds the whole list, since appending a changed bone would break the order of bones_.
void Armature::colliderBonesChanged() {
  colliderBones_.clear();
  for (const RefPtr<Bone>& bone : bones_) {
    if (bone->getColliderDetector())
      colliderBones_.push_back(bone.get());
  }
}

// Matches by name in both directions. For bones arm and leg and a single timeline for leg,
// timelineOfBone_ becomes {-1, 0} and boneOfTimeline_ holds leg. A timeline without a bone keeps
// null, and if two timelines name the same bone, the later one drives it.
void Armature::bindMovement(const MovementData* movement) {
  boundMovement_ = movement;
  std::fill(timelineOfBone_.begin(), timelineOfBone_.end(), -1);
  std::fill(keyFrameOfBone_.begin(), keyFrameOfBone_.end(), -1);
  boneOfTimeline_.assign(movement ? movement->bones.size() : 0, nullptr);
  if (!movement)
    return;
  for (std::size_t t = 0; t < movement->bones.size(); ++t) {
    for (std::size_t b = 0; b < bones_.size(); ++b) {
      if (bones_[b]->getName() == movement->bones[t].boneName) {
        timelineOfBone_[b] = static_cast<int>(t);
        boneOfTimeline_[t] = bones_[b].get();
      }
    }
  }
}

// Not a plain read: asking for a movement other than the bound one binds it and so resets the key
// frames of all bones.
Bone* Armature::getBoneOfTimeline(const MovementData* movement, std::size_t index) {
  if (movement != boundMovement_)
    bindMovement(movement);
  return index < boneOfTimeline_.size() ? boneOfTimeline_[index] : nullptr;
}

void Armature::advance(float dt) {
  animation_->advance(dt);
  // Posed every frame, not only while a movement runs, so that what code sets on the bones
  // (an aimed arm on a finished pose) reaches their displays and colliders.
  updatePose();
  // Raised last, so that handlers find the bones in this frame's pose.
  animation_->raiseGatheredEvents();
}

void Armature::updatePose() {
  const MovementData* movement = animation_->getCurrentMovement();
  // Compares addresses only, so a restart of the same movement is not noticed here and needs its
  // own bindMovement call.
  if (movement != boundMovement_)
    bindMovement(movement);
  const float playhead = animation_->getPlayhead();
  // The argument is worked out first, so a display switched by a key frame is in place before its
  // bone is posed. Parents precede children, since addBone accepts only a parent that is already
  // there.
  for (std::size_t b = 0; b < bones_.size(); ++b)
    bones_[b]->updatePose(animatedTransform(b, playhead), offset_);
}

// Scans for the last key frame at or before the playhead and blends from it towards the next.
// Ahead of the first key, after the last one or without tweening, the key's own transform holds.
BoneTransformData Armature::animatedTransform(std::size_t boneIndex, float playhead) {
  const int timeline = timelineOfBone_[boneIndex];
  if (timeline < 0)
    return BoneTransformData();
  const std::vector<FrameData>& frames =
      boundMovement_->bones[static_cast<std::size_t>(timeline)].frames;
  std::size_t key = 0;
  while (key + 1 < frames.size() && static_cast<float>(frames[key + 1].frame) <= playhead) ++key;
  // Only a change of key frame switches the display, so one set in between is not overwritten
  // every frame. A playhead that jumps over several keys applies just the switch of the key it
  // lands on.
  if (static_cast<int>(key) != keyFrameOfBone_[boneIndex]) {
    keyFrameOfBone_[boneIndex] = static_cast<int>(key);
    if (frames[key].displayIndex != FrameData::kKeepDisplay)
      bones_[boneIndex]->changeDisplayFromMovement(frames[key].displayIndex);
  }
  const FrameData& from = frames[key];
  if (!from.tween || key + 1 >= frames.size() || playhead <= static_cast<float>(from.frame))
    return from.transform;
  const FrameData& to = frames[key + 1];
  // Keys at 10 and 20 with the playhead at 14 give 0.4. The divisor is above zero, because the
  // playhead lies past this key and before the next.
  const float share =
      (playhead - static_cast<float>(from.frame)) / static_cast<float>(to.frame - from.frame);
  return mix(from.transform, to.transform, share);
}

Rect Armature::displayBox() const {
  Rect box;
  for (const RefPtr<Bone>& bone : bones_) {
    const Node* display = bone->getDisplayRenderNode();
    if (!display)
      continue;
    const Size& size = display->getContentSize();
    // A node without size has nothing to cover and would only stretch the box to its origin.
    if (size.width <= 0 && size.height <= 0)
      continue;
    // The display's own transform applies first, then the bone's.
    const AffineTransform toArmature =
        bone->getNodeToArmatureTransform().after(display->getNodeToParentTransform());
    box = unite(box, toArmature.apply(Rect(0, 0, size.width, size.height)));
  }
  return box;
}

Rect Armature::colliderBox() const {
  Rect box;
  for (const RefPtr<Bone>& bone : bones_) {
    if (const ColliderDetector* colliders = bone->getColliderDetector()) {
      for (const ColliderBody& body : colliders->getColliderBodyList())
        box = unite(box, body.getBoundingBox());
    }
  }
  return box;
}

void Armature::fitContentSize() {
  Rect box = displayBox();
  // One missing side is enough to fall back, since the anchor below divides by both.
  if (box.size.width <= 0 || box.size.height <= 0)
    box = colliderBox();
  if (box.size.width <= 0 || box.size.height <= 0)
    box = Rect(-kPlaceholderSide / 2, -kPlaceholderSide / 2, kPlaceholderSide, kPlaceholderSide);
  // Moves the box's lower left corner to (0, 0). A box at (-20, 0) of 40 by 80 gives the offset
  // (20, 0) and the anchor (0.5, 0).
  offset_ = Vec2(-box.origin.x, -box.origin.y);
  setContentSize(box.size);
  setAnchorPoint(Vec2(offset_.x / box.size.width, offset_.y / box.size.height));
}

void Armature::onEnter() {
  Node::onEnter();
  ArmatureTicker::getInstance()->add(this);
}

void Armature::onExit() {
  // Leaves the ticker before the node exits, the reverse of the order in onEnter.
  ArmatureTicker::getInstance()->remove(this);
  Node::onExit();
}

void Armature::draw(Canvas& canvas, const AffineTransform& nodeToCanvas) const {
  // One visible display is enough to suppress the labelled box.
  for (const RefPtr<Bone>& bone : bones_) {
    const Node* display = bone->getDisplayRenderNode();
    if (display && display->isVisible())
      return;
  }
  const Size& size = getContentSize();
  canvas.drawPlaceholder(nodeToCanvas, Rect(0, 0, size.width, size.height), getName(),
                         getDisplayedOpacity());
}

}  // namespace engine
