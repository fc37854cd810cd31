// The element of the scene graph: a headless node with the state a renderer and the game read
// (position, anchor, size, scale, rotation, visibility, opacity, colour, tag, name, user data).
//
// Ownership: a parent retains each child and releases it when the child is removed or the
// parent dies; the user object is retained as well; the user data is a plain address the node
// never owns. Children are kept in drawing order: by local z-order, then in the order they were
// added (a reordered child counts as added last among its new z-order).
//
// Running state: a node runs while it lies in the running scene. `onEnter`/`onExit` (and the
// two transition hooks) pass down to the children; a child added to a running parent enters at
// once, a removed one exits. `onEnter` resumes and `onExit` pauses the node's scheduled work
// and event listeners. Subclasses that override a hook call the base version.
//
// Scheduling helpers put work on the director's scheduler with this node as target; work
// scheduled while the node is not running waits until it enters. `cleanup` (run by removal
// with cleanup and when a scene leaves for good) drops the node's scheduled work and that of
// its children, and tells the director's node-cleanup handlers (actions, armatures). The
// destructor also drops the node's event listeners and notification observers, so that no
// callback can reach a dead node.
//
// Thread: GL thread only.
#pragma once

#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Types.h"
#include "engine/scene/AffineTransform.h"

// `static TYPE* create()`: allocates, runs `init()` and answers the object autoreleased, or
// null (object deleted) when `init()` answers false.
#define CREATE_FUNC(TYPE)                     \
  [[nodiscard]] static TYPE* create() {       \
    TYPE* object = new (std::nothrow) TYPE(); \
    if (object && object->init()) {           \
      object->autorelease();                  \
      return object;                          \
    }                                         \
    delete object;                            \
    return nullptr;                           \
  }

namespace engine {

class Action;
class ActionTable;

class Node : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  CREATE_FUNC(Node)

  ~Node() override;
  virtual bool init() { return true; }

  // Children.
  // Keeps the child's own z-order, tag and name.
  void addChild(Node* child);
  void addChild(Node* child, int localZOrder);
  void addChild(Node* child, int localZOrder, int tag);
  void addChild(Node* child, int localZOrder, const std::string& name);
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  const std::vector<Node*>& getChildren() const { return children_; }
  std::size_t getChildrenCount() const { return children_.size(); }
  // Room for `count` children: adding children up to that many allocates nothing.
  void reserveChildren(std::size_t count) { children_.reserve(count); }
  Node* getParent() const { return parent_; }
  // With cleanup the child's scheduled work is dropped as well (see `cleanup`).
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(const std::string& name, bool cleanup = true);
  // Removes those of `children` that are this node's children, each as `removeChild` would (its
  // exit hooks, then its clean-up when asked), in their order; the others, null and repeats are
  // skipped. They leave the children together once every one's hooks ran, in one pass over the
  // children, so that removing many of many children costs as much as removing one.
  void removeChildren(const std::vector<Node*>& children, bool cleanup);
  void removeAllChildren();
  void removeAllChildrenWithCleanup(bool cleanup);
  void removeFromParent();
  void removeFromParentAndCleanup(bool cleanup);
  void reorderChild(Node* child, int localZOrder);
  // Moves the node among its siblings; the same z-order again changes nothing.
  void setLocalZOrder(int localZOrder);
  int getLocalZOrder() const { return localZOrder_; }

  // Identity and attached data.
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }
  void setUserObject(Ref* object);
  Ref* getUserObject() const { return userObject_.get(); }

  // Geometry.
  void setPosition(const Vec2& position) { position_ = position; }
  void setPosition(float x, float y) { position_ = Vec2(x, y); }
  const Vec2& getPosition() const { return position_; }
  void setPositionX(float x) { position_.x = x; }
  float getPositionX() const { return position_.x; }
  void setPositionY(float y) { position_.y = y; }
  float getPositionY() const { return position_.y; }
  // In fractions of the content size: (0, 0) lower left, (0.5, 0.5) the centre.
  void setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  Vec2 getAnchorPointInPoints() const;
  // When set, the position places the node's lower-left corner instead of its anchor point
  // (rotation and scale still turn around the anchor point).
  void ignoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
  virtual void setContentSize(const Size& size) { contentSize_ = size; }
  const Size& getContentSize() const { return contentSize_; }
  void setScale(float scale) { scaleX_ = scaleY_ = scale; }
  void setScale(float scaleX, float scaleY);
  // The x scale (the common scale when both are the same).
  float getScale() const { return scaleX_; }
  void setScaleX(float scale) { scaleX_ = scale; }
  float getScaleX() const { return scaleX_; }
  void setScaleY(float scale) { scaleY_ = scale; }
  float getScaleY() const { return scaleY_; }
  // Degrees, clockwise.
  void setRotation(float degrees) { rotation_ = degrees; }
  float getRotation() const { return rotation_; }
  // The camera's orbit around the node (`OrbitCamera`): seen from `angleZ` degrees off its
  // front, the node is foreshortened by cos(angleZ) across the direction `angleX` degrees
  // from its x axis (0: horizontally), about its anchor point; past 90 degrees it is seen from
  // behind, mirrored. (0, 0) is the plain front view.
  void setCameraOrbit(float angleZ, float angleX) {
    cameraAngleZ_ = angleZ;
    cameraAngleX_ = angleX;
  }
  float getCameraAngleZ() const { return cameraAngleZ_; }
  float getCameraAngleX() const { return cameraAngleX_; }

  // Transforms and conversions (the world is the space of the scene's root).
  AffineTransform getNodeToParentTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // The same, with node points measured from the anchor point.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  // The content rectangle in the parent's space. Virtual: a kind of node may answer a box of
  // its own rule (the battle's sprites leave scale and rotation out).
  virtual Rect getBoundingBox() const;

  // Appearance.
  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  // True when the node and all its ancestors are visible.
  bool isVisibleInTree() const;
  virtual void setOpacity(std::uint8_t opacity);
  std::uint8_t getOpacity() const { return realOpacity_; }
  // The opacity after the ancestors' cascade: own opacity times the parent's displayed one
  // when the parent cascades its opacity.
  std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
  void setCascadeOpacityEnabled(bool enabled);
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  virtual void setColor(const Color3B& color);
  const Color3B& getColor() const { return realColor_; }
  const Color3B& getDisplayedColor() const { return displayedColor_; }
  void setCascadeColorEnabled(bool enabled);
  bool isCascadeColorEnabled() const { return cascadeColor_; }

  // Scene life.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Drops the scheduled work of this node and its children.
  virtual void cleanup();
  bool isRunning() const { return running_; }

  // Scheduling on the director's scheduler, with this node as target.
  Scheduler* getScheduler() const;
  // Calls `update` every frame.
  void scheduleUpdate();
  void scheduleUpdateWithPriority(int priority);
  void unscheduleUpdate();
  virtual void update(float dt);
  void schedule(SEL_SCHEDULE selector);
  void schedule(SEL_SCHEDULE selector, float interval);
  void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
  void scheduleOnce(SEL_SCHEDULE selector, float delay);
  void unschedule(SEL_SCHEDULE selector);
  bool isScheduled(SEL_SCHEDULE selector) const;
  void schedule(const SchedulerFunc& callback, const std::string& key);
  void schedule(const SchedulerFunc& callback, float interval, const std::string& key);
  void schedule(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                const std::string& key);
  void scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();
  // Actions, run by the ActionManager while the node runs and is not paused (defined in
  // engine/actions/NodeActions.cpp).
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const;

  // Holds or restarts the node's scheduled work and event listeners (not its children's).
  virtual void pause();
  virtual void resume();

 protected:
  Node();
  // Anchor at the centre, positioned by the lower-left corner, the size of the window: the
  // shape of scenes and full-screen layers.
  void coverWindow();

 private:
  friend class ActionTable;
  // The node's running actions in the action manager's table, linked in the order added: the
  // slots of the first and the last, and their number. Kept by the table alone.
  struct ActionLinks {
    std::uint32_t first = UINT32_MAX;
    std::uint32_t last = UINT32_MAX;
    std::uint32_t count = 0;
  };

  // The camera orbit's squeeze laid over the node's rotation and scale.
  void foreshortenByCamera(AffineTransform& transform) const;
  void insertChild(Node* child, int localZOrder);
  void detachChild(Node* child, bool cleanup);
  // The first half of a removal: the child's exit hooks while it runs, then its clean-up when
  // asked.
  static void leaveScene(Node* child, bool cleanup);
  bool canAdopt(const Node* child) const;
  // Calls the function on each current child; children removed meanwhile are skipped and
  // none is freed while the walk lasts.
  template <typename Function>
  void forEachChildSafely(Function function);
  void updateDisplayedOpacity(std::uint8_t parentOpacity);
  void updateDisplayedColor(const Color3B& parentColor);
  std::uint8_t inheritedOpacity() const;
  Color3B inheritedColor() const;

  // First, by the reference count that starting and stopping an action touches as well.
  ActionLinks actionLinks_;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  int localZOrder_ = 0;
  int tag_ = INVALID_TAG;
  std::string name_;
  void* userData_ = nullptr;
  RefPtr<Ref> userObject_;

  Vec2 position_;
  Vec2 anchorPoint_;
  bool ignoreAnchorPointForPosition_ = false;
  Size contentSize_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  float rotation_ = 0.0f;
  float cameraAngleZ_ = 0.0f;
  float cameraAngleX_ = 0.0f;

  bool visible_ = true;
  std::uint8_t realOpacity_ = 255;
  std::uint8_t displayedOpacity_ = 255;
  bool cascadeOpacity_ = false;
  Color3B realColor_ = Color3B::WHITE;
  Color3B displayedColor_ = Color3B::WHITE;
  bool cascadeColor_ = false;

  bool running_ = false;
  bool transitionFinished_ = false;
  // Set while `removeChildren` of the parent takes the node out.
  bool leaving_ = false;
};

}  // namespace engine
