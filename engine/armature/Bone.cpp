/*
 * Places a bone and the one display it shows. `updatePose` combines rest pose, key-frame change
 * and code offsets into a local transform, chains it to the parent's, then moves the slot node and
 * the colliders by the result. Display switches from code and from movement data both end in
 * `showDisplay`, which keeps at most one of the listed displays in the slot. The shown index must
 * stay in step with the display list, so adding and removing go through it too.
 */
#include "engine/armature/Bone.h"

#include <cmath>
#include <new>

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.0f;
constexpr float kDegreesPerRadian = 180.0f / 3.14159265358979323846f;

// Translation, then a clockwise turn, then the scales: the transform of a node placed so.
AffineTransform placement(float x, float y, float degrees, float scaleX, float scaleY) {
  // Negated because the matrix turns counterclockwise for a positive angle: 90 degrees at scale 1
  // gives a = 0, b = -1.
  const float radians = -degrees * kRadiansPerDegree;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  AffineTransform transform;
  transform.a = cosine * scaleX;
  transform.b = sine * scaleX;
  transform.c = -sine * scaleY;
  transform.d = cosine * scaleY;
  transform.tx = x;
  transform.ty = y;
  return transform;
}

Bone::WorldInfo worldInfoOf(const AffineTransform& t) {
  Bone::WorldInfo info;
  info.x = t.tx;
  info.y = t.ty;
  info.scaleX = std::sqrt(t.a * t.a + t.b * t.b);
  // Lengths are never negative, so a mirrored bone loses its sign here; `updatePose` gets it back
  // from the determinant.
  info.scaleY = std::sqrt(t.c * t.c + t.d * t.d);
  // Clockwise angles of the x axis and of the y axis.
  info.skewY = std::atan2(-t.b, t.a);
  info.skewX = std::atan2(t.c, t.d);
  return info;
}

}  // namespace

Bone* Bone::create(const std::string& name) {
  Bone* bone = new (std::nothrow) Bone(name);
  if (bone)
    bone->autorelease();
  return bone;
}

Bone::Bone(const std::string& name) : name_(name), slot_(Node::create()) {
  // The armature's opacity and tint reach the displays through the slot.
  slot_->setCascadeOpacityEnabled(true);
  slot_->setCascadeColorEnabled(true);
}

Bone::~Bone() {
  detach();
}

void Bone::setPosition(const Vec2& position) {
  offset_.x = position.x;
  offset_.y = position.y;
}

void Bone::setLocalZOrder(int zOrder) {
  zOrder_ = zOrder;
  slot_->setLocalZOrder(zOrder);
}

void Bone::addDisplay(Node* display, int index) {
  if (!display) {
    LOG_NOTE("bone %s: no display to add", name_.c_str());
    return;
  }
  if (index < 0 || static_cast<std::size_t>(index) >= displays_.size()) {
    displays_.emplace_back(display);
    return;
  }
  // The old node must leave the slot before its entry is overwritten, because `showDisplay` finds
  // it through the list. Showing the index again then puts the new node in.
  const bool shown = index == displayIndex_;
  if (shown)
    showDisplay(-1);
  displays_[static_cast<std::size_t>(index)] = display;
  if (shown)
    showDisplay(index);
}

void Bone::removeDisplay(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= displays_.size()) {
    LOG_NOTE("bone %s has no display %d to remove", name_.c_str(), index);
    return;
  }
  if (index == displayIndex_)
    showDisplay(-1);
  displays_.erase(displays_.begin() + index);
  // With display 3 shown, erasing 1 moves the shown one to 2. If the shown one was erased, the
  // index is already -1 and stays so.
  if (displayIndex_ > index)
    --displayIndex_;
}

Node* Bone::getDisplay(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= displays_.size())
    return nullptr;
  return displays_[static_cast<std::size_t>(index)].get();
}

Armature* Bone::getChildArmature() const {
  return dynamic_cast<Armature*>(getDisplayRenderNode());
}

void Bone::changeDisplayWithIndex(int index, bool force) {
  // The size is cast to int because -1 compared with an unsigned size would turn into a huge
  // number.
  if (index < -1 || index >= static_cast<int>(displays_.size())) {
    LOG_NOTE("bone %s has no display %d", name_.c_str(), index);
    return;
  }
  // Passing false also lifts an earlier force, so the movement data may switch the display again.
  displayFixedByCode_ = force;
  showDisplay(index);
}

void Bone::changeDisplayFromMovement(int index) {
  if (displayFixedByCode_ || index < -1 || index >= static_cast<int>(displays_.size()))
    return;
  showDisplay(index);
}

void Bone::showDisplay(int index) {
  // The same index is skipped only while its display still sits in this slot; one that was moved
  // to another parent is fetched back. Testing for a negative index first avoids using the null
  // that `getDisplay` returns for it.
  if (index == displayIndex_ && (index < 0 || getDisplay(index)->getParent() == slot_.get()))
    return;
  // A display that has since gone to another parent is left there.
  if (Node* old = getDisplay(displayIndex_); old && old->getParent() == slot_.get())
    slot_->removeChild(old, false);
  displayIndex_ = index;
  if (Node* shown = getDisplay(index)) {
    // A node has one parent at a time, so it leaves any other before joining the slot.
    shown->removeFromParentAndCleanup(false);
    slot_->addChild(shown);
  }
}

void Bone::attach(Armature* armature, Bone* parent) {
  armature_ = armature;
  parent_ = parent;
  slot_->setLocalZOrder(zOrder_);
  armature->addChild(slot_.get());
}

void Bone::detach() {
  if (armature_)
    slot_->removeFromParentAndCleanup(true);
  armature_ = nullptr;
  parent_ = nullptr;
}

void Bone::setColliders(const std::vector<std::vector<Vec2>>& contours) {
  // An empty list drops the detector, which is how `getColliderDetector` comes to return null.
  colliders_.reset(contours.empty() ? nullptr : new ColliderDetector(contours));
  if (armature_)
    armature_->colliderBonesChanged();
}

void Bone::updatePose(const BoneTransformData& animated, const Vec2& armatureOffset) {
  // Rest 30, animated 10 and offset 5 degrees give 45; scales 2, 0.5 and 3 give 3.
  const AffineTransform local =
      placement(rest_.x + animated.x + offset_.x, rest_.y + animated.y + offset_.y,
                rest_.rotation + animated.rotation + offset_.rotation,
                rest_.scaleX * animated.scaleX * offset_.scaleX,
                rest_.scaleY * animated.scaleY * offset_.scaleY);
  toArmature_ = parent_ ? parent_->toArmature_.after(local) : local;
  worldInfo_ = worldInfoOf(toArmature_);
  // The slot takes the bone's place without shear: position, the x axis's turn and scales.
  slot_->setPosition(worldInfo_.x + armatureOffset.x, worldInfo_.y + armatureOffset.y);
  slot_->setRotation(worldInfo_.skewY * kDegreesPerRadian);
  // Dividing the determinant by the x scale gives a signed y scale. An unturned bone scaled 2 by
  // -3 has determinant -6, so the slot gets -3 where `worldInfo_` holds 3. A zero x scale would
  // divide by zero, so it gives 0.
  const float determinant = toArmature_.a * toArmature_.d - toArmature_.b * toArmature_.c;
  slot_->setScale(worldInfo_.scaleX,
                  worldInfo_.scaleX == 0.0f ? 0.0f : determinant / worldInfo_.scaleX);
  if (colliders_)
    colliders_->updateTransform(toArmature_);
}

}  // namespace engine
