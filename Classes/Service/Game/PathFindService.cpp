/*
 * Finds the first step of an enemy's route across a map's platforms with an A* search over
 * ready-made steps. The map is read into lands and a graph of the steps leaving each land; a query
 * then searches that graph from a start point to a goal point. Search values are written onto the
 * shared graph steps themselves, so they must be wiped before the next query.
 */
#include "Service/Game/PathFindService.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Model/Config/CrossInfo.h"
#include "Model/Config/PathInfo.h"
#include "Service/Game/CollisionShape.h"
#include "Service/Game/GameService.h"
#include "Service/Game/Terrain.h"
#include "Service/Game/WalkingBands.h"
#include "Util/GameRandom.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"

namespace {

// A walk to the first take-off is left out when the start is this close to it.
constexpr int kTakeOffReach = 10;

// Widened before the addition, so two large costs clamp at the int limit instead of overflowing.
int sumToInt(long long a, long long b) {
  return engine::clampToInt(a + b);
}

// A point of a shape's top as a whole map x.
double absoluteX(const CollisionShape& shape, int x) {
  return std::trunc(static_cast<double>(shape.getX()) + x);
}

double topOf(const CollisionShape& shape) {
  return std::trunc(static_cast<double>(shape.getY()) + shape.getHeight());
}

}  // namespace

PathFindService* PathFindService::getInstance() {
  static PathFindService* instance = new PathFindService();
  return instance;
}

void PathFindService::addShape(CollisionShape* shape) {
  if (shape)
    lands_[shape->getId()] = Land::create(shape);
}

// A shape whose id has since been taken over by another shape leaves that newer land alone.
void PathFindService::deleteShape(CollisionShape* shape) {
  if (!shape)
    return;
  const auto found = lands_.find(shape->getId());
  if (found != lands_.end() && found->second->getShape() == shape)
    lands_.erase(found);
}

Land* PathFindService::getLandById(int id) const {
  const auto found = lands_.find(id);
  return found == lands_.end() ? nullptr : found->second.get();
}

CollisionShape* PathFindService::getRandShape() const {
  if (lands_.empty())
    return nullptr;
  auto chosen = lands_.begin();
  std::advance(chosen, GameRandom::next() % static_cast<std::int32_t>(lands_.size()));
  return chosen->second->getShape();
}

bool PathFindService::hasGraph(int kind) const {
  return graphs_.count(kind) != 0;
}

const std::vector<engine::RefPtr<Path>>& PathFindService::getPaths(int kind, int landId) const {
  static const std::vector<engine::RefPtr<Path>> none;
  const auto graph = graphs_.find(kind);
  if (graph == graphs_.end())
    return none;
  const auto paths = graph->second.find(landId);
  return paths == graph->second.end() ? none : paths->second;
}

// Does nothing while the kind has a graph. Otherwise lands and graphs are cleared first, so the
// graphs of other kinds go too.
void PathFindService::readMap(const PathWalker& walker, const Terrain& terrain) {
  if (hasGraph(walker.kind))
    return;
  buildMillis_ = TimeUtil::currentTimeMillis();
  capReported_ = false;
  lands_.clear();
  graphs_.clear();
  // Entered before the size check: an oversized map then counts as read, with an empty graph, and
  // is not read and warned about on every query.
  Graph& graph = graphs_[walker.kind];
  const auto& shapes = terrain.getShapes();
  if (shapes.size() > kMaxLands) {
    LOG_WARNING("%zu collision shapes are more than the path finder takes (%zu): no routes",
                shapes.size(), kMaxLands);
    return;
  }
  for (const auto& shape : shapes) {
    Land* land = Land::create(shape.get());
    lands_[shape->getId()] = land;
    std::vector<engine::RefPtr<Path>> paths = land->readPath(terrain, walker);
    std::vector<engine::RefPtr<Path>>& leaving = graph[shape->getId()];
    leaving.insert(leaving.end(), paths.begin(), paths.end());
  }
}

engine::RefPtr<Path> PathFindService::pathFind(const PathWalker& walker, const Terrain& terrain,
                                               int startLand, int startX, int goalLand, int goalX,
                                               engine::RefPtr<Path>* walk) {
  readMap(walker, terrain);
  engine::RefPtr<Path> answer =
      search(walker, graphs_[walker.kind], startLand, startX, goalLand, goalX, walk);
  // Dropping the graph first is what makes readMap build again. The rebuilt graph serves later
  // queries; this one still answers null.
  if (!answer && rebuildDue()) {
    deletePath(walker.kind, nullptr);
    readMap(walker, terrain);
  }
  return answer;
}

// readMap sets the build time, so failing queries in a stage of that type cause at most one
// rebuild per interval.
bool PathFindService::rebuildDue() const {
  const CrossInfo* stage = GameService::getInstance()->getCrossInfo();
  return stage && stage->getCrossType() == kPvpCrossType &&
         TimeUtil::currentTimeMillis() - buildMillis_ > kRebuildMillis;
}

// Start and goal are zero-length walks, so the cost functions treat them like other steps. Each
// round closes the open step with the lowest F and ends once the goal can be walked to from its
// arrival point. If the open set runs out or a bound is hit, the goal has no parent and the answer
// is null.
engine::RefPtr<Path> PathFindService::search(const PathWalker& walker, Graph& graph, int startLand,
                                             int startX, int goalLand, int goalX,
                                             engine::RefPtr<Path>* walk) {
  const Land* goalLandOf = getLandById(goalLand);
  if (!getLandById(startLand) || !goalLandOf)
    return nullptr;
  const engine::RefPtr<Path> start(&refillWalk(searchStart_, startLand, startX, startX));
  const engine::RefPtr<Path> goal(&refillWalk(searchGoal_, goalLand, goalX, goalX));
  bands_.start(lands_, walker.bodyHeight);
  open_.clear();
  openNode(start.get());
  SearchCount count;
  while (Path* current = takeBestOpen()) {
    if (count.closed >= kMaxSearchNodes || count.looked >= kMaxSearchEdges) {
      if (!capReported_)
        LOG_WARNING("a path search of kind %d stopped at its bound", walker.kind);
      capReported_ = true;
      break;
    }
    current->setSearchMark(Path::SearchMark::CLOSED);
    ++count.closed;
    const PathInfo& at = *current->getPathInfo();
    if (at.getLand2Id() == goalLand &&
        bands_.canPass(*goalLandOf->getShape(), at.getLand2X(), goalX)) {
      goal->setLastPath(current);
      break;
    }
    openStepsFrom(*current, graph, *goal, count);
  }

  // The parents must be read before clearSearch wipes them.
  engine::RefPtr<Path> first = firstStep(*start, *goal, count.closed);
  clearSearch(graph);
  goal->setLastPath(nullptr);
  if (!first)
    return nullptr;
  const int takeOff = first->getPathInfo()->getLand1X();
  // With startX 100, a take-off at 106 returns the step itself, while one at 110 first returns a
  // walk from 100 to 110.
  if (std::abs(static_cast<long long>(startX) - takeOff) < kTakeOffReach)
    return first;
  if (walk)
    return engine::RefPtr<Path>(&refillWalk(*walk, startLand, startX, takeOff));
  return walkNode(startLand, startX, takeOff);
}

// Opens the steps whose take-off can be walked to from the arrival point. Refused steps count
// towards the bound too.
void PathFindService::openStepsFrom(Path& current, const Graph& graph, const Path& goal,
                                    SearchCount& count) {
  const CollisionShape* on = landingShape(current);
  const auto leaving = graph.find(current.getPathInfo()->getLand2Id());
  if (!on || leaving == graph.end())
    return;
  const WalkingBands::Platform platform = bands_.platform(*on);
  const int arrivalX = current.getPathInfo()->getLand2X();
  for (const auto& next : leaving->second) {
    ++count.looked;
    if (next->getSearchMark() == Path::SearchMark::CLOSED ||
        !platform.canPass(arrivalX, next->getPathInfo()->getLand1X()))
      continue;
    const int step = getDistance(current, *next);
    const int estimate = getDistance(*next, goal);
    if (step < 0 || estimate < 0)
      continue;
    const int g = sumToInt(current.getG(), step);
    const int f = sumToInt(g, estimate);
    // On an equal F the earlier parent stays; a lower F opens the step a second time and leaves
    // its old heap entry behind.
    if (next->getSearchMark() == Path::SearchMark::OPEN && next->getF() <= f)
      continue;
    next->setF(f);
    next->setG(g);
    next->setH(estimate);
    next->setLastPath(&current);
    openNode(next.get());
  }
}

// For start, A, B, goal the way back passes B and stops at A, whose parent is start. When the goal
// can be walked to from the start itself, the goal node is the first step.
Path* PathFindService::firstStep(const Path& start, Path& goal, int closed) {
  // Every node on the way back has a parent, and the way is no longer than the nodes closed.
  Path* first = goal.getLastPath() ? &goal : nullptr;
  for (int back = 0; first && first->getLastPath() != &start; ++back)
    first = back < closed ? first->getLastPath() : nullptr;
  return first;
}

engine::RefPtr<Path> PathFindService::walkNode(int landId, int x1, int x2) const {
  engine::RefPtr<Path> walk = Path::create(landId, x1, x2);
  if (const Land* land = getLandById(landId))
    walk->setShapes(land->getShape(), land->getShape());
  return walk;
}

Path& PathFindService::refillWalk(engine::RefPtr<Path>& node, int landId, int x1, int x2) const {
  if (!node)
    node = Path::create(landId, x1, x2);
  node->resetWalk(landId, x1, x2);
  if (const Land* land = getLandById(landId))
    node->setShapes(land->getShape(), land->getShape());
  return *node;
}

const CollisionShape* PathFindService::takeOffShape(const Path& path) const {
  if (path.getTakeOffShape())
    return path.getTakeOffShape();
  const Land* land = getLandById(path.getPathInfo()->getLand1Id());
  return land ? land->getShape() : nullptr;
}

const CollisionShape* PathFindService::landingShape(const Path& path) const {
  if (path.getLandingShape())
    return path.getLandingShape();
  const Land* land = getLandById(path.getPathInfo()->getLand2Id());
  return land ? land->getShape() : nullptr;
}

// Of two steps with F 40 the one made later is the worse, which keeps the choice repeatable.
bool PathFindService::OpenEntry::isWorseThan(const OpenEntry& other) const {
  return f > other.f || (f == other.f && other.node->isBefore(*node));
}

// The entry copies F because the node's own F may change while it is queued, which would break the
// heap's order.
void PathFindService::openNode(Path* node) {
  node->setSearchMark(Path::SearchMark::OPEN);
  open_.push_back({node->getF(), node});
  std::push_heap(open_.begin(), open_.end(), worse);
}

Path* PathFindService::takeBestOpen() {
  while (!open_.empty()) {
    std::pop_heap(open_.begin(), open_.end(), worse);
    const OpenEntry entry = open_.back();
    open_.pop_back();
    // An entry left behind when its node was opened again with a lower F, or closed since.
    if (entry.node->getSearchMark() == Path::SearchMark::OPEN && entry.f == entry.node->getF())
      return entry.node;
  }
  return nullptr;
}

// Goes through the whole graph: a CLOSED mark left behind would hide that step from the next
// search, and a parent is an unheld pointer.
void PathFindService::clearSearch(Graph& graph) {
  for (auto& [landId, paths] : graph) {
    for (const auto& path : paths) {
      path->setLastPath(nullptr);
      path->setSearchMark(Path::SearchMark::NONE);
    }
  }
}

bool PathFindService::canPass(const PathWalker& walker, const CollisionShape& shape, int x1,
                              int x2) const {
  WalkingBands bands;
  bands.start(lands_, walker.bodyHeight);
  return bands.canPass(shape, x1, x2);
}

// Adds the walk from the arrival of a to the take-off of b and the horizontal reach of b; height
// counts only when those two lands differ. Arriving at 130, taking off at 180 and landing at 320
// gives 50 + 140 = 190. A missing shape gives -1, and openStepsFrom skips such a step.
int PathFindService::getDistance(const Path& a, const Path& b) const {
  const CollisionShape* arrival = landingShape(a);
  const CollisionShape* takeOffLand = takeOffShape(b);
  const CollisionShape* landing = landingShape(b);
  if (!arrival || !takeOffLand || !landing)
    return -1;
  const PathInfo& from = *a.getPathInfo();
  const PathInfo& to = *b.getPathInfo();
  const double takeOff = absoluteX(*takeOffLand, to.getLand1X());
  double distance = std::fabs(absoluteX(*arrival, from.getLand2X()) - takeOff);
  if (from.getLand2Id() != to.getLand1Id())
    distance += std::fabs(topOf(*arrival) - topOf(*takeOffLand));
  distance += std::fabs(takeOff - absoluteX(*landing, to.getLand2X()));
  return engine::clampToInt(distance);
}

// Kind 0 drops all graphs, a null path one kind's graph, and otherwise a single step goes. A
// dropped graph is built anew by the next readMap; a removed step stays out while its graph lives.
void PathFindService::deletePath(int kind, Path* path) {
  if (kind == 0) {
    graphs_.clear();
    return;
  }
  if (!path) {
    graphs_.erase(kind);
    return;
  }
  const auto graph = graphs_.find(kind);
  if (graph == graphs_.end())
    return;
  const auto leaving = graph->second.find(path->getPathInfo()->getLand1Id());
  if (leaving == graph->second.end())
    return;
  auto& paths = leaving->second;
  const auto found = std::find(paths.begin(), paths.end(), path);
  if (found != paths.end())
    paths.erase(found);
}

// With no graph left, the next query reads its map anew.
void PathFindService::destroy() {
  graphs_.clear();
  lands_.clear();
  // They hold lands' shapes of the battle that ends.
  searchStart_ = nullptr;
  searchGoal_ = nullptr;
}
