// One piece of a map section's terrain, read from the level file: an axis-aligned box or a
// right-triangle slope, with the small marker that stands for it on the minimap.
//
// Types: 0 a box; 1 a slope high on the left, its surface falling from (x, y + height) to
// (x + width, y); 2 a slope high on the right, rising from (x, y) to (x + width, y + height).
// A shape of any other type is never stood on or overlapped (the segment test leaves each type
// to `UtilMath::intersectWithRectOrRT`). Coordinates are map units, (x, y) the lower-left corner.
//
// The marker is a draw node of the shape's size scaled by kMinimapScaleX and kMinimapScaleY,
// placed at the scaled corner by `move`. The shape holds it; whoever shows the minimap adds it
// there, and the shape takes it off its parent when it is destroyed.
//
// Ownership: reference counted; the section's `Terrain` holds its shapes. GL thread only.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/DrawNode.h"

class CollisionShape : public engine::Ref {
 public:
  static constexpr int kBox = 0;
  static constexpr int kSlopeHighLeft = 1;
  static constexpr int kSlopeHighRight = 2;
  static constexpr float kMinimapScaleX = 0.08333f;
  static constexpr float kMinimapScaleY = 0.09375f;

  // A shape of the level file with its minimap marker, autoreleased. `fill` chooses, for a
  // slope, a filled triangle (non-zero) or a thin band along the surface (0) as marker.
  [[nodiscard]] static CollisionShape* create(int id, float x, float y, float width, float height,
                                              int type, int fill);
  ~CollisionShape() override;

  engine::Rect getBoundingBox() const { return engine::Rect(x_, y_, width_, height_); }
  [[nodiscard]] bool isSlope() const { return type_ == kSlopeHighLeft || type_ == kSlopeHighRight; }
  // For a slope: whether the column lies within its width (ends included) and the rectangle's
  // bottom or top lies between the slope's bottom and its surface above the column.
  [[nodiscard]] bool slopeHoldsAt(const engine::Rect& rect, float column) const;

  // Places the marker at the shape's scaled corner (trigger actions may move shapes).
  void move(float dt);

  int getId() const { return id_; }
  void setId(int id) { id_ = id; }
  float getX() const { return x_; }
  void setX(float x) { x_ = x; }
  float getY() const { return y_; }
  void setY(float y) { y_ = y; }
  float getWidth() const { return width_; }
  void setWidth(float width) { width_ = width; }
  float getHeight() const { return height_; }
  void setHeight(float height) { height_ = height; }
  int getType() const { return type_; }
  void setType(int type) { type_ = type; }
  // Non-zero for a shape that belongs to a boss fight.
  int getBossIndex() const { return bossIndex_; }
  void setBossIndex(int bossIndex) { bossIndex_ = bossIndex; }
  // Edge markers of the level file, read by the enemies' behaviours.
  int getLeftEdge() const { return leftEdge_; }
  void setLeftEdge(int leftEdge) { leftEdge_ = leftEdge; }
  int getRightEdge() const { return rightEdge_; }
  void setRightEdge(int rightEdge) { rightEdge_ = rightEdge; }
  int getFill() const { return fill_; }
  void setFill(int fill) { fill_ = fill; }
  [[nodiscard]] bool getBanHurt() const { return banHurt_; }
  void setBanHurt(bool banHurt) { banHurt_ = banHurt; }
  [[nodiscard]] engine::DrawNode* getScaleMapNode() const { return scaleMapNode_.get(); }
  void setScaleMapNode(engine::DrawNode* node) { scaleMapNode_ = node; }

 private:
  CollisionShape(int id, float x, float y, float width, float height, int type, int fill);
  engine::RefPtr<engine::DrawNode> makeMarker() const;

  int id_;
  float x_;
  float y_;
  float width_;
  float height_;
  int type_;
  int bossIndex_ = 0;
  int leftEdge_ = 0;
  int rightEdge_ = 0;
  int fill_;
  bool banHurt_ = false;
  engine::RefPtr<engine::DrawNode> scaleMapNode_;
};
