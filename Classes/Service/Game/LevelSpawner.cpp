/*
 * Feeds a section's enemies and obstacles to the battle from two lists of waiting entries. Each
 * per-frame walk tests its entries against the player or the scroll, then hands them to the actors
 * or, for markers, tells the listener. The walks meet in the stop state: a stop marker sets the
 * number that enemy placements are matched against, and the enemy walk ends by counting waves. A
 * section counter raised by begin tells a running walk that its lists were replaced.
 */
#include "Service/Game/LevelSpawner.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Service/Game/BattleActors.h"
#include "Service/Game/LevelStopListener.h"
#include "Util/GameRandom.h"
#include "engine/tilemap/TMXObjectGroup.h"

namespace {

using engine::TMXObjectGroup;
using engine::ValueMap;

constexpr int kPoisonStage = 2;
constexpr int kEndlessStage = 100;
constexpr float kDesignWidth = 800.0f;
constexpr float kDesignHeight = 480.0f;
constexpr float kObstacleReach = 1000.0f;

int intOf(const ValueMap& object, const char* key) {
  return TMXObjectGroup::valueOf(object, key).asInt();
}

[[nodiscard]] bool isShowcase(int obstacleId) {
  return (obstacleId >= 30 && obstacleId <= 38) || (obstacleId >= 9901 && obstacleId <= 9905);
}

[[nodiscard]] BattleActors* actors() {
  return BattleActors::registered();
}

// A negative type marks a placement that has already spawned, so types 1 and 2 keep returning
// after trySpawn overwrites them.
[[nodiscard]] bool respawns(int type) {
  return type == 1 || type == 2 || type < 0;
}

}  // namespace

LevelSpawner::LevelSpawner(LevelStopListener* listener) : listener_(listener) {}

void LevelSpawner::begin(const Stage& stage, std::vector<engine::RefPtr<EnemyMapInfo>> placements,
                         engine::ValueVector obstacles) {
  ++section_;
  stage_ = stage;
  waiting_ = std::move(placements);
  obstacles_ = std::move(obstacles);
  stopNum_ = 0;
  stopWave_ = 1;
  mapEnd_ = false;
  bossX_ = 0.0f;
  stopProperties_.clear();
}

void LevelSpawner::addEnemy(EnemyMapInfo* placement) {
  if (placement)
    waiting_.emplace_back(placement);
}

// Only the horizontal reach grows as the map shrinks: at map scale 0.5 it is 1600, while the
// vertical one stays 480.
bool LevelSpawner::isNear(const EnemyMapInfo& placement, const Frame& frame) const {
  if (placement.getInitType() == 1)
    return true;
  return std::fabs(placement.getX() - frame.roleBox.getMidX()) < kDesignWidth / frame.mapScale &&
         std::fabs(placement.getY() - frame.roleBox.getMidY()) < kDesignHeight;
}

bool LevelSpawner::isItsStop(const EnemyMapInfo& placement) const {
  return placement.getIsEnd() == 0 ||
         (placement.getIsEnd() == stopNum_ && placement.getWave() == stopWave_) ||
         placement.getInitType() == 1;
}

// A type of -7 means the enemy with sprite index 7 came from this placement. The wait runs from
// the spawn, not the death, so on an ordinary stage an enemy killed 6000 ms after spawning holds
// its placement back no longer.
bool LevelSpawner::isWaitingToRespawn(const EnemyMapInfo& placement, const Frame& frame) const {
  if (placement.getType() >= 0)
    return false;
  BattleActors* battle = actors();
  if (battle && battle->isEnemyAlive(-placement.getType()))
    return true;
  const int64_t wait = stage_.crossType == kPoisonStage ? kPoisonRespawnMillis : kRespawnMillis;
  return frame.nowMillis - placement.getAddTime() < wait;
}

// Endless levels 5, 15 and 25 are certain; level 10 falls through to the draw, where remainders 0
// to 15 win. In the portal section no random number is drawn.
bool LevelSpawner::specialEnemyAppears() const {
  const int level = stage_.endlessNum;
  if (stage_.crossType == kEndlessStage && level % 5 == 0 && level % 10 != 0)
    return true;
  return stage_.isPortal || GameRandom::next() % 100 <= 15;
}

LevelSpawner::Outcome LevelSpawner::trySpawn(EnemyMapInfo& placement, const Frame& frame) const {
  if (!isNear(placement, frame) || !isItsStop(placement) || isWaitingToRespawn(placement, frame))
    return Outcome::Wait;
  // Tested last, so a placement out of reach does not draw frame after frame.
  if (placement.getId() == kSpecialEnemy && !specialEnemyAppears())
    return Outcome::Drop;
  BattleActors* battle = actors();
  const std::optional<int> spriteIndex = battle ? battle->spawnEnemy(&placement) : std::nullopt;
  if (!spriteIndex || !respawns(placement.getType()))
    return Outcome::Drop;
  placement.setType(-*spriteIndex);
  placement.setAddTime(frame.nowMillis);
  return Outcome::Keep;
}

void LevelSpawner::addEnemyWithMap(const Frame& frame) {
  if (!actors())
    return;
  const unsigned section = section_;
  dropped_.clear();
  const std::size_t count = waiting_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The walk holds its own reference, and the count is fixed beforehand, because spawning may
    // append to waiting_ or replace it.
    const engine::RefPtr<EnemyMapInfo> placement = waiting_[i];
    const Outcome outcome = trySpawn(*placement, frame);
    if (section != section_)
      return;  // an actor's event began another section
    if (outcome == Outcome::Drop)
      dropped_.push_back(placement.get());
  }
  for (EnemyMapInfo* placement : dropped_) {
    const auto entry =
        std::find_if(waiting_.begin(), waiting_.end(),
                     [placement](const auto& waiting) { return waiting.get() == placement; });
    if (entry != waiting_.end())
      waiting_.erase(entry);
  }
  dropped_.clear();
  countWaves();
}

// Waves advance only under a map end, by one per call, once no enemy of the stop lives and no
// placement in the section is set to respawn. Empty waves pass by themselves: from wave 3 with
// nothing left, 27 calls reach 30 and clear the stop.
void LevelSpawner::countWaves() {
  int respawning = 0;
  for (const engine::RefPtr<EnemyMapInfo>& placement : waiting_) {
    if (placement->getType() < 0)
      ++respawning;
  }
  BattleActors* battle = actors();
  const int alive = battle ? battle->countEnemiesAtStop(stopNum_) : 0;
  if (mapEnd_ && alive == 0 && respawning == 0)
    ++stopWave_;
  if (stopWave_ > kLastWave && stopNum_ != kBossStop) {
    // The battle hears of the cleared stop while it is still the current one.
    const ValueMap marker = stopProperties_;
    const unsigned section = section_;
    if (listener_)
      listener_->stopCleared(stopNum_, marker);
    if (section != section_)
      return;  // the listener began another section
    mapEnd_ = false;
    stopWave_ = 1;
    stopNum_ = 0;
  }
}

void LevelSpawner::addObstaclesWithMap(const Frame& frame) {
  if (!actors())
    return;
  const unsigned section = section_;
  // Compacts the list in place: with the second of four objects done, the last two move to slots 1
  // and 2 and the resize cuts the tail.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < obstacles_.size(); ++i) {
    const bool done = tryObstacle(obstacles_[i].asValueMap(), frame);
    if (section != section_)
      return;  // a listener began another section
    if (done)
      continue;
    if (kept != i)
      obstacles_[kept] = std::move(obstacles_[i]);
    ++kept;
  }
  obstacles_.resize(kept);
}

void LevelSpawner::setWaitingObstacleProperty(int id, const std::string& name,
                                              const engine::Value& value) {
  for (engine::Value& object : obstacles_) {
    ValueMap& properties = object.asValueMap();
    if (intOf(properties, "id") == id)
      properties[name] = value;
  }
}

bool LevelSpawner::tryObstacle(const ValueMap& object, const Frame& frame) {
  const float scale = frame.mapScale;
  const float x = TMXObjectGroup::valueOf(object, "x").asFloat() * scale;
  const float y = TMXObjectGroup::valueOf(object, "y").asFloat();
  const int stop = intOf(object, "stop");
  const int initType = intOf(object, "initType");
  const float k = scale * frame.viewScaleRatio;
  // With bgX at -500 an object is in reach up to a scaled x of 1500. An "initType" of -1 keeps it
  // waiting until that property changes, while 1 skips every test, the map end included.
  const bool near =
      (std::fabs(x + frame.bgX) <= kObstacleReach &&
       std::fabs((frame.rolePosition.y - y) * k) < kDesignHeight && !mapEnd_ && initType != -1) ||
      initType == 1;
  if (!near)
    return false;
  if (stop <= 0) {
    placeObstacle(object, intOf(object, "name"));
    return true;
  }
  if (stop == kBossStop)
    return tryBossMarker(object, x, frame);
  return tryStopMarker(object, stop, x, frame);
}

// Kind 8 stays only on stage types 1 and 6, outside chapter 1 and the portal section, while the
// portal is unused; otherwise 9 replaces it. An object that places nothing here is still finished,
// as tryObstacle returns true regardless.
void LevelSpawner::placeObstacle(const ValueMap& object, int obstacleId) const {
  if (obstacleId == kPortalObstacle &&
      (stage_.chapter == 1 || (stage_.crossType != 1 && stage_.crossType != 6) || stage_.isPortal ||
       stage_.portalUsed)) {
    obstacleId = kUsedPortalObstacle;
  }
  if (isShowcase(obstacleId) &&
      (stage_.showGunId == 0 || stage_.showGunOwned || stage_.crossType == kEndlessStage))
    return;
  BattleActors* battle = actors();
  if (obstacleId == 0 || !battle)
    return;
  (void)battle->placeObstacle(obstacleId, object);
}

bool LevelSpawner::tryBossMarker(const ValueMap& object, float x, const Frame& frame) {
  // x is already scaled, so the role's x must be too. At scale 1 with the role at 1000, the marker
  // waits until its x is 1700 or less.
  if (x - frame.rolePosition.x * frame.mapScale + 100.0f > kDesignWidth)
    return false;
  bossX_ = x;
  stopProperties_ = object;
  if (!listener_)
    return true;
  // The listeners get copies: what they start may replace the object lists.
  const ValueMap marker = object;
  const unsigned section = section_;
  listener_->bossMarkerReached(bossX_);
  if (section == section_)
    listener_->stopReached(stopNum_, marker);
  return true;
}

bool LevelSpawner::tryStopMarker(const ValueMap& object, int stop, float x, const Frame& frame) {
  // With bgX at -500 the marker is raised for a scaled x above 500 and up to 1300.
  if (!(-frame.bgX < x && x <= kDesignWidth - frame.bgX))
    return false;
  // Set before the listener runs, so it can see the map end; later objects of the same walk are
  // held back too.
  if (stop > 99)
    mapEnd_ = true;
  stopNum_ = stop;
  stopProperties_ = object;
  if (listener_) {
    const ValueMap marker = object;
    listener_->stopReached(stop, marker);
  }
  return true;
}
