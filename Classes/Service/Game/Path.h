// One step of an enemy's route between platforms: its `PathInfo` (leave land 1 at land1X,
// arrive on land 2 at land2X, x measured from each land's left side) and how it is made
// (pathType: 0 walk along one land, 1 jump, 2 double jump, 3 drop off an edge), with the
// A* values a search leaves on it (F total, G cost so far, H estimate) and its parent there.
//
// Steps are ordered by when they were made (`isBefore`): a search breaks ties of F by that
// order, so the same graph and query always give the same route.
//
// A step made by the path finder also holds the shapes of its two lands, so that its costs are
// worked out without looking the lands up.
//
// Ownership: reference counted; a kind's platform graph holds its steps, a step holds its
// `PathInfo` and its lands' shapes. The parent is not held: it is valid only during the search that
// set it, which clears it again. GL thread only.
#pragma once

#include <cstdint>

#include "Model/Config/PathInfo.h"
#include "Service/Game/CollisionShape.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class Path : public engine::Ref {
 public:
  static constexpr int kWalk = 0;
  static constexpr int kJump = 1;
  static constexpr int kDoubleJump = 2;
  static constexpr int kDrop = 3;

  // Where a search has a step: in neither set, in the open set, or in the closed set.
  enum class SearchMark { NONE, OPEN, CLOSED };

  // A step of the info (held), autoreleased; null without an info.
  [[nodiscard]] static Path* create(PathInfo* info);
  // A walk on one land from x1 to x2, autoreleased.
  [[nodiscard]] static Path* create(int landId, int x1, int x2);
  // Makes this step a walk on one land from x1 to x2 again, out of any search, without shapes;
  // for a step a caller reuses instead of making a new one.
  void resetWalk(int landId, int x1, int x2);

  [[nodiscard]] PathInfo* getPathInfo() const { return pathInfo_.get(); }
  void setPathInfo(PathInfo* info) { pathInfo_ = info; }
  [[nodiscard]] Path* getLastPath() const { return lastPath_; }
  void setLastPath(Path* path) { lastPath_ = path; }
  int getF() const { return f_; }
  void setF(int f) { f_ = f; }
  int getG() const { return g_; }
  void setG(int g) { g_ = g; }
  int getH() const { return h_; }
  void setH(int h) { h_ = h; }
  // The shapes of land 1 and land 2 (held), or null when not given.
  [[nodiscard]] CollisionShape* getTakeOffShape() const { return takeOffShape_.get(); }
  [[nodiscard]] CollisionShape* getLandingShape() const { return landingShape_.get(); }
  void setShapes(CollisionShape* takeOff, CollisionShape* landing);
  SearchMark getSearchMark() const { return searchMark_; }
  void setSearchMark(SearchMark mark) { searchMark_ = mark; }

  // Whether this step was made before the other.
  [[nodiscard]] bool isBefore(const Path& other) const { return serial_ < other.serial_; }

 private:
  explicit Path(PathInfo* info);

  engine::RefPtr<PathInfo> pathInfo_;
  engine::RefPtr<CollisionShape> takeOffShape_;
  engine::RefPtr<CollisionShape> landingShape_;
  Path* lastPath_ = nullptr;
  int f_ = 0;
  int g_ = 0;
  int h_ = 0;
  SearchMark searchMark_ = SearchMark::NONE;
  std::int64_t serial_;
};
