/*
 * Keeps a tree of reference-counted nodes and passes scene life, opacity and colour down it, while
 * transforms and visibility are worked out on demand by walking up the parents. Adding goes
 * through canAdopt and insertChild, which keep one parent per node, no cycles and the children
 * sorted by z-order; a removal runs the exit hooks and the clean-up first and unlinks the child
 * afterwards. Hooks may change the tree while it is being walked, so those walks run over
 * references held in one shared, stack-like buffer. Timed work goes to the director's scheduler
 * with the node as target.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/PointerSet.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeCensus.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.0f;

// The product is taken in int, so it cannot overflow, and the division rounds down: 200 under 100
// gives 20000 / 255 = 78. A factor of 255 changes nothing, which is why it stands for "no cascade"
// further down.
std::uint8_t multiplyOpacity(std::uint8_t own, std::uint8_t parent) {
  return static_cast<std::uint8_t>(own * parent / 255);
}

Color3B multiplyColor(const Color3B& own, const Color3B& parent) {
  return Color3B(static_cast<std::uint8_t>(own.r * parent.r / 255),
                 static_cast<std::uint8_t>(own.g * parent.g / 255),
                 static_cast<std::uint8_t>(own.b * parent.b / 255));
}

}  // namespace

Node::Node() {
  NodeCensus::born(this);
}

Node::~Node() {
  NodeCensus::died(this);
  Director* director = Director::getInstance();
  director->getScheduler()->unscheduleAllForTarget(this);
  director->getScheduler()->resumeTarget(this);
  director->getEventDispatcher()->removeEventListenersForTarget(this);
  NotificationCenter::getInstance()->removeAllObservers(this);
  // A child that is also retained elsewhere outlives this node, so its parent pointer is cleared
  // before the release; otherwise its walks up the tree would read freed memory. The children get
  // no exit hooks or clean-up here.
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
}

// ---- children ----

void Node::addChild(Node* child) {
  if (child)
    addChild(child, child->localZOrder_);
}

// The child is in the list, retained, linked to its parent and given its cascaded opacity and
// colour before any hook runs, so an overridden onEnter already sees its final place in the tree.
void Node::addChild(Node* child, int localZOrder) {
  if (!canAdopt(child))
    return;
  insertChild(child, localZOrder);
  child->retain();
  child->parent_ = this;
  if (cascadeOpacity_)
    child->updateDisplayedOpacity(displayedOpacity_);
  if (cascadeColor_)
    child->updateDisplayedColor(displayedColor_);
  if (running_) {
    child->onEnter();
    // The parent's own walk for this hook is already past, so a late child is told here. Before
    // that point the parent's coming walk will reach it.
    if (transitionFinished_)
      child->onEnterTransitionDidFinish();
  }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!canAdopt(child))
    return;
  // Written only after the check, so a refused child keeps its old tag.
  child->tag_ = tag;
  addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (!canAdopt(child))
    return;
  child->name_ = name;
  addChild(child, localZOrder);
}

bool Node::canAdopt(const Node* child) const {
  if (!child) {
    LOG_NOTE("Node::addChild with no child");
    return false;
  }
  if (child->parent_) {
    LOG_NOTE("Node::addChild: the child already has a parent");
    return false;
  }
  // The walk starts at this node itself, so adding a node to itself is refused too. A cycle would
  // make the walks up the parents, such as isVisibleInTree, endless.
  for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == child) {
      LOG_NOTE("Node::addChild: a node cannot be its own descendant");
      return false;
    }
  }
  return true;
}

// The binary search relies on the list being sorted already. It finds the first larger z-order, so
// equals stay in front: among 0, 0, 1 a new 0 goes to index 2. Reference and parent link are left
// to the caller.
void Node::insertChild(Node* child, int localZOrder) {
  child->localZOrder_ = localZOrder;
  auto position =
      std::upper_bound(children_.begin(), children_.end(), localZOrder,
                       [](int z, const Node* existing) { return z < existing->localZOrder_; });
  children_.insert(position, child);
}

// With duplicate tags the first child in drawing order wins.
Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_) {
    if (child->tag_ == tag)
      return child;
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  if (name.empty())
    return nullptr;
  for (Node* child : children_) {
    if (child->name_ == name)
      return child;
  }
  return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this)
    return;
  detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  Node* child = getChildByTag(tag);
  if (!child) {
    LOG_NOTE("Node::removeChildByTag: no child with tag %d", tag);
    return;
  }
  detachChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  Node* child = getChildByName(name);
  if (!child) {
    LOG_NOTE("Node::removeChildByName: no child named '%s'", name.c_str());
    return;
  }
  detachChild(child, cleanup);
}

void Node::removeAllChildren() {
  removeAllChildrenWithCleanup(true);
}

// Taking the last child each time leaves nothing to shift in the list. The list is read afresh
// each round, so children that an exit hook adds are removed as well.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
  while (!children_.empty()) detachChild(children_.back(), cleanup);
}

void Node::removeFromParent() {
  removeFromParentAndCleanup(true);
}

// If the parent holds the last reference, the node is freed before this returns, so the caller
// must not touch it afterwards.
void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_)
    parent_->removeChild(this, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
  // The exit hooks may remove the child themselves; this reference keeps it alive until this
  // removal is done.
  const RefPtr<Node> kept = child;
  leaveScene(child, cleanup);
  // Searched from the back, where removing every child takes them.
  auto position = std::find(children_.rbegin(), children_.rend(), child);
  // Searched only after the hooks, which may have changed the list. A child they already took out
  // is not found here, and so is not released twice.
  if (position != children_.rend() && child->parent_ == this) {
    // A reverse iterator's base lies one element behind the one it names, hence the step: for
    // index 2 of three children the base is 3, and after std::next it is 2.
    children_.erase(std::next(position).base());
    child->parent_ = nullptr;
    child->leaving_ = false;
    child->release();
  }
}

void Node::leaveScene(Node* child, bool cleanup) {
  if (child->running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  // Also done for a child that was not running, since it may hold work that is still waiting.
  if (cleanup)
    child->cleanup();
}

void Node::reorderChild(Node* child, int localZOrder) {
  auto position = std::find(children_.begin(), children_.end(), child);
  if (!child || position == children_.end()) {
    LOG_NOTE("Node::reorderChild: not a child of this node");
    return;
  }
  // Only the place in the list changes: the reference and the parent link stay, and no hook runs.
  // The child goes behind its equals even at its present z-order: A, B, C at 0 become B, C, A when
  // A is reordered to 0.
  children_.erase(position);
  insertChild(child, localZOrder);
}

void Node::setLocalZOrder(int localZOrder) {
  if (localZOrder == localZOrder_)
    return;
  if (parent_) {
    parent_->reorderChild(this, localZOrder);
  } else {
    localZOrder_ = localZOrder;
  }
}

namespace {

// The children held by the walks in progress, innermost last: one buffer for every walk, so that
// entering and leaving the scene allocates nothing once it has grown to the deepest walk.
std::vector<RefPtr<Node>>& heldChildren() {
  static auto* held = new std::vector<RefPtr<Node>>();  // lives as long as the process
  return *held;
}

// The children that `removeChildren` takes out, while its pass lasts.
PointerSet& leavingChildren() {
  static auto* leaving = new PointerSet();  // lives as long as the process
  return *leaving;
}

}  // namespace

void Node::removeChildren(const std::vector<Node*>& children, bool cleanup) {
  // All hooks run while the list is still whole. The flag marks the children left to take out and
  // makes a repeated entry skip its second round of hooks.
  for (Node* child : children) {
    if (!child || child->parent_ != this || child->leaving_)
      continue;
    // The hooks may remove it themselves; then it is not this removal's any more.
    const RefPtr<Node> kept = child;
    leaveScene(child, cleanup);
    child->leaving_ = child->parent_ == this;
  }
  // The leaving ones are held in the walks' buffer until the children are whole again, so that
  // no destructor runs in the middle of the pass, and kept in a set the pass looks them up in:
  // it reads no staying child, only the children's own storage.
  std::vector<RefPtr<Node>>& held = heldChildren();
  PointerSet& leaving = leavingChildren();
  // Outer walks may have entries in the buffer when a hook calls this, so only those from this
  // index on belong to this removal.
  const std::size_t first = held.size();
  for (Node* child : children) {
    if (!child || !child->leaving_ || child->parent_ != this)
      continue;
    // Clearing the flag here also keeps a repeated entry from being held and counted twice, which
    // would upset the countdown below.
    child->leaving_ = false;
    held.emplace_back(child);
    leaving.insert(child);
  }
  if (held.size() == first)
    return;
  // The staying children close up in their order; after the last leaving one the rest moves up
  // in one go.
  auto kept = children_.begin();
  std::size_t toFind = held.size() - first;
  // Removing B and D from A, B, C, D, E: A stays, B is skipped, C moves to index 1, D brings the
  // count to zero, and E is moved to index 2 without a lookup. The erase then drops the last two
  // places.
  for (auto next = children_.begin(); next != children_.end(); ++next) {
    Node* child = *next;
    if (!leaving.contains(child)) {
      *kept++ = child;
      continue;
    }
    child->parent_ = nullptr;
    // Cannot free the child, as the buffer still holds a reference.
    child->release();
    if (--toFind == 0) {
      kept = std::move(next + 1, children_.end(), kept);
      break;
    }
  }
  children_.erase(kept, children_.end());
  // The set is empty again before any of them can be freed.
  for (auto gone = held.begin() + static_cast<std::ptrdiff_t>(first); gone != held.end(); ++gone)
    leaving.erase(gone->get());
  while (held.size() > first) {
    const RefPtr<Node> last = std::move(held.back());
    held.pop_back();
  }
}

template <typename Function>
void Node::forEachChildSafely(Function function) {
  if (children_.empty())
    return;
  std::vector<RefPtr<Node>>& held = heldChildren();
  const std::size_t first = held.size();
  // The copy fixes who is visited: a child added during the walk is not in it, and addChild lets
  // that one enter by itself. Walks nest like a stack: with three entries held here, a child's own
  // walk starts at index 3 and shrinks the buffer back to three before returning.
  held.insert(held.end(), children_.begin(), children_.end());
  const std::size_t end = held.size();
  // By index: the walks the function starts add to the buffer and may move it.
  for (std::size_t i = first; i < end; ++i) {
    Node* child = held[i].get();
    if (child->parent_ == this)
      function(child);
  }
  while (held.size() > first) {
    // Released after it left the buffer: a child freed here may walk its own children.
    const RefPtr<Node> last = std::move(held.back());
    held.pop_back();
  }
}

void Node::setUserObject(Ref* object) {
  userObject_ = object;
}

// ---- geometry ----

Vec2 Node::getAnchorPointInPoints() const {
  return Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

// The window size is read at the time of the call; a later change is not followed.
void Node::coverWindow() {
  ignoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Director::getInstance()->getWinSize());
}

void Node::setScale(float scaleX, float scaleY) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
}

AffineTransform Node::getNodeToParentTransform() const {
  // Rotation is clockwise in degrees, so the mathematical angle is its negative.
  float radians = -rotation_ * kRadiansPerDegree;
  float cosine = std::cos(radians);
  float sine = std::sin(radians);
  AffineTransform transform;
  // At 90 degrees the cosine is 0 and the sine -1, so the x axis (1, 0) turns to (0, -1):
  // downwards, which is clockwise with y pointing up.
  transform.a = cosine * scaleX_;
  transform.b = sine * scaleX_;
  transform.c = -sine * scaleY_;
  transform.d = cosine * scaleY_;
  // Must come before the offsets below, which are derived from the final a to d so that the anchor
  // point stays in place.
  if (cameraAngleZ_ != 0.0f)
    foreshortenByCamera(transform);
  Vec2 anchor = getAnchorPointInPoints();
  // For a 100 by 50 node at (200, 100) with a centred anchor and scale 2, the anchor is (50, 25)
  // and the offset (100, 50). With the anchor ignored, the origin becomes (250, 125) and the
  // offset (150, 75).
  Vec2 origin = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
  transform.tx = origin.x - (transform.a * anchor.x + transform.c * anchor.y);
  transform.ty = origin.y - (transform.b * anchor.x + transform.d * anchor.y);
  return transform;
}

void Node::foreshortenByCamera(AffineTransform& transform) const {
  // F = I + (cos z - 1) u u^T squeezes the direction u = (cos x, sin x); F is applied after
  // the node's own rotation and scale, so the squeeze lies in the parent's space.
  const float squeeze = std::cos(cameraAngleZ_ * kRadiansPerDegree) - 1.0f;
  const float ux = std::cos(cameraAngleX_ * kRadiansPerDegree);
  const float uy = std::sin(cameraAngleX_ * kRadiansPerDegree);
  const float f11 = 1.0f + squeeze * ux * ux;
  const float f12 = squeeze * ux * uy;
  const float f22 = 1.0f + squeeze * uy * uy;
  // A copy is needed because a and c are overwritten before b and d are computed from them. With
  // angles z = 60 and x = 0 the squeeze is -0.5, so f11 is 0.5 and f22 is 1: half the width, full
  // height.
  const AffineTransform own = transform;
  transform.a = f11 * own.a + f12 * own.b;
  transform.b = f12 * own.a + f22 * own.b;
  transform.c = f11 * own.c + f12 * own.d;
  transform.d = f12 * own.c + f22 * own.d;
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform transform = getNodeToParentTransform();
  for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
    // Each ancestor is applied after what has been gathered below it; the reverse order would
    // place the node wrongly as soon as a parent is scaled or turned. The root's own transform
    // counts as well.
    transform = ancestor->getNodeToParentTransform().after(transform);
  }
  return transform;
}

AffineTransform Node::getWorldToNodeTransform() const {
  return getNodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  // For a 100 by 50 node with a centred anchor, its lower-left corner answers (-50, -25) and its
  // centre (0, 0).
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
  if (rotation_ != 0.0f || cameraAngleZ_ != 0.0f)
    return getNodeToParentTransform().apply(Rect(Vec2::ZERO, contentSize_));
  // Unturned: the content box scaled about the anchor, without the transform's sine and
  // cosine (the same box the transform gives).
  const Vec2 anchor = getAnchorPointInPoints();
  const Vec2 origin = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
  const float left = origin.x - scaleX_ * anchor.x;
  const float bottom = origin.y - scaleY_ * anchor.y;
  const float right = left + scaleX_ * contentSize_.width;
  const float top = bottom + scaleY_ * contentSize_.height;
  // A negative scale swaps the edges: width 100, scale -1, centred anchor and x = 200 give left
  // 250 and right 150, so the box starts at 150 and keeps a positive width of 100.
  const float minX = std::min(left, right);
  const float minY = std::min(bottom, top);
  return Rect(minX, minY, std::max(left, right) - minX, std::max(bottom, top) - minY);
}

// ---- appearance ----

bool Node::isVisibleInTree() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (!node->visible_)
      return false;
  }
  return true;
}

std::uint8_t Node::inheritedOpacity() const {
  return parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255;
}

Color3B Node::inheritedColor() const {
  return parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::WHITE;
}

void Node::setOpacity(std::uint8_t opacity) {
  realOpacity_ = opacity;
  updateDisplayedOpacity(inheritedOpacity());
}

// The recursion goes on below a node that does not cascade, handing down the neutral 255, so its
// children show their own opacity. With cascade on, 128 under a displayed 128 shows as 64, and
// that 64 is what the children get.
void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
  displayedOpacity_ = multiplyOpacity(realOpacity_, parentOpacity);
  std::uint8_t handedDown = cascadeOpacity_ ? displayedOpacity_ : 255;
  for (Node* child : children_) child->updateDisplayedOpacity(handedDown);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
  if (cascadeOpacity_ == enabled)
    return;
  cascadeOpacity_ = enabled;
  // The node's own result stays the same; the call is there to recompute the children, which gain
  // or lose this node's share.
  updateDisplayedOpacity(inheritedOpacity());
}

void Node::setColor(const Color3B& color) {
  realColor_ = color;
  updateDisplayedColor(inheritedColor());
}

// Works like the opacity, channel by channel, with white as the neutral value.
void Node::updateDisplayedColor(const Color3B& parentColor) {
  displayedColor_ = multiplyColor(realColor_, parentColor);
  Color3B handedDown = cascadeColor_ ? displayedColor_ : Color3B::WHITE;
  for (Node* child : children_) child->updateDisplayedColor(handedDown);
}

void Node::setCascadeColorEnabled(bool enabled) {
  if (cascadeColor_ == enabled)
    return;
  cascadeColor_ = enabled;
  updateDisplayedColor(inheritedColor());
}

// ---- scene life ----

void Node::onEnter() {
  // Both flags are set before the walk. A child that a sibling's hook adds meanwhile then enters
  // through addChild, and it gets the second hook later, with the others.
  transitionFinished_ = false;
  running_ = true;
  resume();
  forEachChildSafely([](Node* child) { child->onEnter(); });
}

void Node::onEnterTransitionDidFinish() {
  // Set before the walk, so that a child added during it receives this hook from addChild.
  transitionFinished_ = true;
  forEachChildSafely([](Node* child) { child->onEnterTransitionDidFinish(); });
}

// Changes no state: the nodes still run until onExit.
void Node::onExitTransitionDidStart() {
  forEachChildSafely([](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit() {
  pause();
  // Cleared before the children exit, so a child added by one of their hooks does not enter a node
  // that is leaving.
  running_ = false;
  forEachChildSafely([](Node* child) { child->onExit(); });
}

void Node::cleanup() {
  unscheduleAllCallbacks();
  Director::getInstance()->runNodeCleanupHandlers(this);
  // Clean-up reaches the whole subtree through each child's own override, running or not.
  forEachChildSafely([](Node* child) { child->cleanup(); });
}

// ---- scheduling ----

Scheduler* Node::getScheduler() const {
  return Director::getInstance()->getScheduler();
}

void Node::scheduleUpdate() {
  scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
  // The callback holds a bare pointer to this node, which is sound only because the destructor
  // unschedules the target. The third argument makes work wait when the node is not running yet;
  // onEnter resumes it.
  getScheduler()->scheduleUpdate(this, priority, !running_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
  getScheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(SEL_SCHEDULE selector) {
  schedule(selector, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval) {
  schedule(selector, interval, Scheduler::REPEAT_FOREVER, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
  getScheduler()->schedule(selector, this, interval, repeat, delay, !running_);
}

// A repeat count of 0 means a single call, made once the delay has passed.
void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) {
  schedule(selector, 0.0f, 0, delay);
}

void Node::unschedule(SEL_SCHEDULE selector) {
  getScheduler()->unschedule(selector, this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const {
  return getScheduler()->isScheduled(selector, this);
}

void Node::schedule(const SchedulerFunc& callback, const std::string& key) {
  schedule(callback, 0.0f, key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, const std::string& key) {
  schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

// The callback overloads end here. A function object cannot be compared, so the key together with
// this node is what unschedule and isScheduled find it by.
void Node::schedule(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
  getScheduler()->schedule(callback, this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key) {
  schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
  getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
  return getScheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
  getScheduler()->unscheduleAllForTarget(this);
}

// Acts on this node alone; onExit reaches the subtree because each child's onExit pauses itself.
void Node::pause() {
  getScheduler()->pauseTarget(this);
  Director::getInstance()->getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
  getScheduler()->resumeTarget(this);
  Director::getInstance()->getEventDispatcher()->resumeEventListenersForTarget(this);
}

}  // namespace engine
