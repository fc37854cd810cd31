/*
 * Creates route steps and refills them; each new step takes the next number of one running
 * counter, which a refill leaves unchanged.
 */
#include "Service/Game/Path.h"

namespace {

std::int64_t nextSerial = 0;

}  // namespace

Path* Path::create(PathInfo* info) {
  if (!info)
    return nullptr;
  auto* path = new Path(info);
  path->autorelease();
  return path;
}

// The temporary reference keeps the new PathInfo alive until the step holds it.
Path* Path::create(int landId, int x1, int x2) {
  Path* walk = create(engine::makeRef<PathInfo>().get());
  walk->resetWalk(landId, x1, x2);
  return walk;
}

// Writes into the held PathInfo itself, so whoever shares that object sees the change.
void Path::resetWalk(int landId, int x1, int x2) {
  pathInfo_->setPathType(kWalk);
  pathInfo_->setLand1Id(landId);
  pathInfo_->setLand1X(x1);
  pathInfo_->setLand2Id(landId);
  pathInfo_->setLand2X(x2);
  takeOffShape_ = nullptr;
  landingShape_ = nullptr;
  lastPath_ = nullptr;
  f_ = 0;
  g_ = 0;
  h_ = 0;
  searchMark_ = SearchMark::NONE;
}

Path::Path(PathInfo* info) : pathInfo_(info), serial_(nextSerial++) {}

void Path::setShapes(CollisionShape* takeOff, CollisionShape* landing) {
  takeOffShape_ = takeOff;
  landingShape_ = landing;
}
