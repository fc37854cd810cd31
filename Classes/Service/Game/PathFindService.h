// The enemies' path finder: the platforms of the map section (one `Land` per collision shape)
// and, for the enemy kind that asked last, the graph of steps that kind can make between them
// (`Land::readPath`); A* queries over it answer the first step of a route.
//
// Lands follow the section's terrain (`Terrain` adds and removes them); `readMap` builds them
// again from the terrain, with the graph of one kind, and drops every other kind's graph.
//
// A query (`pathFind`) starts with a walk node at the start point and ends at a walk node at
// the goal point. Walking along a land between two points needs the band of the walker's
// height above the land's top between them free of every other land's shape (touching counts
// as blocked). The cost of going on from step a along step b is the walk from a's landing point
// to b's take-off, plus the difference of the two lands' tops when they differ, plus b's own
// length, all in whole map units. Ties of F go to the step made first, so a query is
// repeatable. The answer is the first step: a walk to the first take-off when that is 10 units
// or more away, else the take-off step itself (the goal node for a goal on the start land).
//
// Bounds: a graph is built for at most kMaxLands shapes (a larger section gets no graph,
// logged); a search closes at most kMaxSearchNodes nodes and looks at most kMaxSearchEdges
// steps, then answers no route (logged once per graph), so bad level data cannot hang a frame.
//
// In a PVP stage (crossType 300) a query that finds no route rebuilds the kind's graph when it
// was built more than 5 s ago (`TimeUtil` time), so a changed section is picked up at most that
// often.
//
// Singleton created on first use. It holds its lands and graphs until `destroy` (a battle or a
// section ends). GL thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Service/Game/Land.h"
#include "Service/Game/Path.h"
#include "Service/Game/PathWalker.h"
#include "Service/Game/WalkingBands.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class CollisionShape;
class Terrain;

class PathFindService : public engine::Ref {
 public:
  static constexpr int kPvpCrossType = 300;
  static constexpr std::int64_t kRebuildMillis = 5000;
  static constexpr std::size_t kMaxLands = 1024;
  static constexpr int kMaxSearchNodes = 4096;
  static constexpr int kMaxSearchEdges = 32768;

  [[nodiscard]] static PathFindService* getInstance();

  // Adds the land of the shape (replacing a land of the same id); deleteShape takes the
  // shape's land away.
  void addShape(CollisionShape* shape);
  void deleteShape(CollisionShape* shape);
  // The land of a shape id, or null.
  [[nodiscard]] Land* getLandById(int id) const;
  // The shape of a land drawn at random (`GameRandom`) in order of land id; null without lands.
  [[nodiscard]] CollisionShape* getRandShape() const;

  // Builds the walker's kind's graph over the terrain unless it has one.
  void readMap(const PathWalker& walker, const Terrain& terrain);
  // The first step from startX on land startLand to goalX on land goalLand (x from each land's
  // left side), or null when there is no route or a land is unknown. Builds the graph first
  // when the kind has none. An answer that is a walk to the first take-off is written into
  // `walk` when given (made there when null), so a caller that plans again and again reuses one
  // step instead of making a new one each time.
  engine::RefPtr<Path> pathFind(const PathWalker& walker, const Terrain& terrain, int startLand,
                                int startX, int goalLand, int goalX,
                                engine::RefPtr<Path>* walk = nullptr);
  // Whether the walker can walk along the shape's top between x1 and x2 (from its left side).
  [[nodiscard]] bool canPass(const PathWalker& walker, const CollisionShape& shape, int x1,
                             int x2) const;
  // The cost of going on from a along b; -1 when a land of theirs is unknown.
  int getDistance(const Path& a, const Path& b) const;

  // Kind 0 drops every graph; a null path drops the kind's graph; otherwise the path is taken
  // out of its land's steps in the kind's graph (nothing when it is not there).
  void deletePath(int kind, Path* path);
  // Whether the kind has a graph.
  [[nodiscard]] bool hasGraph(int kind) const;
  // The steps of the kind's graph that leave the land (empty when none).
  const std::vector<engine::RefPtr<Path>>& getPaths(int kind, int landId) const;
  // Forgets every land and graph.
  void destroy();

 private:
  using Graph = std::map<int, std::vector<engine::RefPtr<Path>>>;

  PathFindService() = default;
  engine::RefPtr<Path> search(const PathWalker& walker, Graph& graph, int startLand, int startX,
                              int goalLand, int goalX, engine::RefPtr<Path>* walk);
  // A node of the open set as it was opened: a node opened again with a lower F leaves its
  // older entry behind, which is skipped when it comes up.
  struct OpenEntry {
    int f;
    Path* node;
    [[nodiscard]] bool isWorseThan(const OpenEntry& other) const;
  };
  [[nodiscard]] static bool worse(const OpenEntry& a, const OpenEntry& b) {
    return a.isWorseThan(b);
  }

  struct SearchCount {
    int closed = 0;
    int looked = 0;
  };
  // Opens every step leaving current's landing land that can be walked to and is not closed,
  // unless it is open already at an F no higher.
  void openStepsFrom(Path& current, const Graph& graph, const Path& goal, SearchCount& count);
  // The node on the way back from the goal whose parent is the start; null when the search did
  // not reach the goal.
  [[nodiscard]] static Path* firstStep(const Path& start, Path& goal, int closed);
  // Puts the node into the open set with its F.
  void openNode(Path* node);
  // The open node of the lowest F, the first made among equal ones, taken out of the open set;
  // null when it is empty.
  [[nodiscard]] Path* takeBestOpen();
  static void clearSearch(Graph& graph);
  // A walk on the land from x1 to x2, holding the land's shape.
  engine::RefPtr<Path> walkNode(int landId, int x1, int x2) const;
  // The same written into the node (made first when null), which the searches reuse.
  Path& refillWalk(engine::RefPtr<Path>& node, int landId, int x1, int x2) const;
  // The shapes of a step's lands: its own, else the lands' of its ids; null when unknown.
  [[nodiscard]] const CollisionShape* takeOffShape(const Path& path) const;
  [[nodiscard]] const CollisionShape* landingShape(const Path& path) const;
  // Whether a query that found nothing should rebuild the kind's graph now.
  [[nodiscard]] bool rebuildDue() const;

  std::map<int, engine::RefPtr<Land>> lands_;
  std::map<int, Graph> graphs_;
  std::int64_t buildMillis_ = 0;
  bool capReported_ = false;
  WalkingBands bands_;
  // The open set of the running search, as a heap of the best entry first.
  std::vector<OpenEntry> open_;
  // The start and goal nodes of the searches: made once and refilled by each, so that a steady
  // round of planning allocates nothing.
  engine::RefPtr<Path> searchStart_;
  engine::RefPtr<Path> searchGoal_;
};
