// The terrain of a map section: its collision shapes in list order, and the tests every moving
// thing makes against them (a rectangle, a segment, and a character's contact for one step).
//
// A shape added joins the path finder's platforms (`PathFindService::addShape`) and, when a
// minimap is set, puts its marker there; a shape removed leaves both.
//
// Contact of a character with one shape (`touchesShape`), with b its box:
// - a box: nothing unless b touches it. Standing when the band of b's lowest 30 units touches
//   the box, reaches down to the box's top or below, reaches above it and the character is
//   falling. Otherwise blocked on the right when b reaches over the box's left edge from the
//   left, blocked on the left when it reaches over the box's right edge from the right, and a
//   ceiling when b reaches up to the box's bottom from below while in the air.
// - a slope: standing when b's uphill edge (left for type 1, right for type 2) lies within the
//   slope's width and b's bottom or top lies between the slope's bottom and its surface there.
// `resolveContact` clears the horizontal state, tests every shape and then stands the character
// on the last slope it stands on, else the last shape (vertical 2); without one the vertical
// state stays 1 (a ceiling) or becomes 0.
//
// The tests allocate nothing and walk the shapes in list order. A shape meets a rectangle or a
// character's box only where its own box (x, y, width, height) touches it, so a subset of the
// shapes that holds every shape whose box the rectangle touches answers as the whole list does.
// Ownership: reference counted; the battle holds the section's terrain, the terrain holds its
// shapes. GL thread only.
#pragma once

#include <vector>

#include "Service/Game/CollisionShape.h"
#include "Service/Game/TerrainContact.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class Terrain : public engine::Ref {
 public:
  // The height of the band at the bottom of a character's box that stands it on a box.
  static constexpr float kFeetHeight = 30.0f;

  // A new terrain without shapes, autoreleased.
  [[nodiscard]] static Terrain* create();
  ~Terrain() override;

  // Appends a shape (null is ignored).
  void addShape(CollisionShape* shape);
  // Takes a shape out of the list; nothing when it is not there.
  void removeShape(CollisionShape* shape);
  // Takes out, in one pass, every shape that is among `removed` (sorted by `std::less`); the
  // others keep their order. Allocates nothing once as many shapes were taken out before.
  void removeAmong(const std::vector<const engine::Ref*>& removed);
  // Takes every shape out.
  void clear();
  const std::vector<engine::RefPtr<CollisionShape>>& getShapes() const { return shapes_; }
  // The node the shapes' markers go on (null: none); markers of the shapes already there move
  // to it.
  void setMinimap(engine::Node* minimap);
  // Moves every shape's marker after its shape.
  void move(float dt);

  // Whether the rectangle overlaps the shape. A box: the rectangles touch. A slope: the
  // rectangle's middle x lies within the slope's width, and its bottom or its top lies between
  // the slope's bottom and the surface above that x.
  [[nodiscard]] static bool overlapsShape(const engine::Rect& rect, const CollisionShape& shape);
  [[nodiscard]] bool overlapsAnyShape(const engine::Rect& rect) const;
  // The first shape in list order the rectangle overlaps, or null.
  [[nodiscard]] CollisionShape* firstShapeOverlapping(const engine::Rect& rect) const;
  // Whether the segment crosses a shape's outline (a line of sight, a movement).
  [[nodiscard]] bool segmentCrossesShape(const engine::Vec2& from, const engine::Vec2& to) const;

  // The contact of the character with one shape: true when it stands on or in it; may set its
  // blocking states (see above).
  [[nodiscard]] static bool touchesShape(TerrainContact& contact, const CollisionShape& shape);
  // The character's terrain contact for this step (see above).
  void resolveContact(TerrainContact& contact) const;

  // The same two tests over `shapes` alone, in their order: the shapes of the list that the
  // rectangle (the character's box) may touch, in list order (a broad phase's answer), give
  // the answer of the whole list.
  [[nodiscard]] static bool overlapsAny(const engine::Rect& rect,
                                        const std::vector<CollisionShape*>& shapes);
  static void resolveContactAmong(TerrainContact& contact,
                                  const std::vector<CollisionShape*>& shapes);

 private:
  Terrain() = default;
  // Takes the shape's land off the path finder and its marker off the minimap.
  static void leaveShape(CollisionShape* shape);
  [[nodiscard]] static bool touchesBox(TerrainContact& contact, const engine::Rect& box);

  std::vector<engine::RefPtr<CollisionShape>> shapes_;
  std::vector<engine::RefPtr<CollisionShape>> leaving_;  // removeAmong's shapes on their way out
  engine::RefPtr<engine::Node> minimap_;
};
