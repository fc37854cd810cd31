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

Path* Path::create(int landId, int x1, int x2) {
  engine::RefPtr<PathInfo> info = engine::makeRef<PathInfo>();
  info->setPathType(kWalk);
  info->setLand1Id(landId);
  info->setLand1X(x1);
  info->setLand2Id(landId);
  info->setLand2X(x2);
  return create(info.get());
}

Path::Path(PathInfo* info) : pathInfo_(info), serial_(nextSerial++) {}

void Path::setShapes(CollisionShape* takeOff, CollisionShape* landing) {
  takeOffShape_ = takeOff;
  landingShape_ = landing;
}
