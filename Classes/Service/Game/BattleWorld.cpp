#include "Service/Game/BattleWorld.h"

#include "Service/Game/BattleActor.h"
#include "Service/Game/BattleObstacle.h"
#include "Service/Game/BattlePools.h"
#include "Service/Game/BattleRole.h"

namespace {

template <typename T>
void removeFrom(engine::Vector<T>& list, engine::Ref* object) {
  for (std::ptrdiff_t i = list.size() - 1; i >= 0; --i) {
    if (static_cast<engine::Ref*>(list.at(i)) == object)
      list.erase(i);
  }
}

void setPaused(engine::Node* node, bool pause) {
  if (pause)
    node->pause();
  else
    node->resume();
}

void pauseAll(const engine::Vector<engine::Node*>& list, bool pause) {
  for (engine::Node* node : list) setPaused(node, pause);
}

void removeAllFromScene(engine::Vector<engine::Node*>& list) {
  for (engine::Node* node : list) node->removeFromParent();
  list.clear();
}

// Calls `act` on every node of the list that has the actor face.
template <typename Act>
void forEachActor(const engine::Vector<engine::Node*>& list, Act&& act) {
  for (engine::Node* node : list) {
    if (auto* actor = dynamic_cast<BattleActor*>(node))
      act(*actor);
  }
}

// The collision shape of a level map's shape row, with its edges and boss index.
CollisionShape* shapeOf(const LevelShapeRow& row) {
  CollisionShape* shape =
      CollisionShape::create(row.id, row.x, row.y, row.width, row.height, row.type, row.fill);
  shape->setLeftEdge(row.leftEdge);
  shape->setRightEdge(row.rightEdge);
  if (row.boss != 0)
    shape->setBossIndex(row.boss);
  return shape;
}

}  // namespace

// ---- the characters ----

BattleRole* BattleWorld::battleRole() const {
  return dynamic_cast<BattleRole*>(userRole_.get());
}

void BattleWorld::removeRoleFromScene() {
  if (userRole_)
    userRole_->removeFromParent();
}

void BattleWorld::replaceNpc(engine::Node* npc) {
  if (npc_)
    npc_->removeFromParent();
  npc_ = npc;
}

void BattleWorld::moveNpc(float dt) {
  if (auto* npc = dynamic_cast<BattleActor*>(npc_.get()))
    npc->move(dt);
}

// ---- the lists ----

void BattleWorld::flush() {
  if (!removeArray_.empty()) {
    // Taken out of the queue first: releasing a sprite may queue another removal.
    engine::Vector<engine::Ref*> removed;
    removed.swap(removeArray_);
    for (engine::Ref* object : removed) {
      removeFrom(moves_, object);
      removeFrom(enemys_, object);
      removeFrom(obstacles_, object);
      removeFrom(props_, object);
      if (terrain_)
        terrain_->removeShape(dynamic_cast<CollisionShape*>(object));
    }
  }
  if (!addMoves_.empty()) {
    moves_.pushBack(addMoves_);
    addMoves_.clear();
  }
}

void BattleWorld::flushAddedEnemies() {
  if (addEnemys_.empty())
    return;
  enemys_.pushBack(addEnemys_);
  addEnemys_.clear();
}

void BattleWorld::clearLists() {
  moves_.clear();
  addMoves_.clear();
  enemys_.clear();
  addEnemys_.clear();
  obstacles_.clear();
  props_.clear();
  elementMoveSprites_.clear();
  gainFonts_.clear();
  removeArray_.clear();
}

// ---- the section in play ----

void BattleWorld::enterMap(LevelMapContent content, engine::Node* minimapPins,
                           LevelStopListener* stops, const LevelSpawner::Stage& stage) {
  levelMap_ = std::move(content);
  if (terrain_)
    terrain_->clear();
  terrain_ = Terrain::create();
  terrain_->setMinimap(minimapPins);
  bossShapes_.clear();
  for (const LevelShapeRow& row : levelMap_.shapes) {
    CollisionShape* shape = shapeOf(row);
    terrain_->addShape(shape);
    if (row.boss != 0)
      bossShapes_.emplace_back(shape);
  }
  spawner_ = std::make_unique<LevelSpawner>(stops);
  spawner_->begin(stage, std::move(levelMap_.waitingEnemies), std::move(levelMap_.obstacles));
  levelMap_.waitingEnemies.clear();
  levelMap_.obstacles.clear();
  // A later section's map sizes the pools at once; the first waits for the end of loading.
  if (poolsReady_)
    fillPools();
}

void BattleWorld::startSection() {
  replaceNpc(nullptr);
  levelMap_.npcPlacement = nullptr;
}

void BattleWorld::spawn(const LevelSpawner::Frame& frame) {
  if (!spawner_)
    return;
  spawner_->addEnemyWithMap(frame);
  spawner_->addObstaclesWithMap(frame);
}

// ---- pools ----

void BattleWorld::fillPools() const {
  if (BattlePools* pools = BattlePools::registered())
    pools->initPools(levelMap_.enemyPoolCounts, levelMap_.dropPoolCounts,
                     levelMap_.bulletPoolCounts);
}

void BattleWorld::releasePools() {
  if (BattlePools* pools = BattlePools::registered())
    pools->releasePools();
}

// ---- the frame ----

void BattleWorld::pauseActors(bool pause) {
  if (userRole_)
    setPaused(userRole_.get(), pause);
  pauseAll(enemys_, pause);
  pauseAll(obstacles_, pause);
}

void BattleWorld::pauseSoftly() {
  if (BattleRole* role = battleRole())
    role->standBy();
  forEachActor(enemys_, [](BattleActor& enemy) { enemy.onSoftPause(); });
  for (engine::Node* node : obstacles_) {
    auto* obstacle = dynamic_cast<BattleObstacle*>(node);
    if (obstacle && obstacle->isConveyer())
      node->pause();
  }
}

void BattleWorld::runAI(float dt) {
  const auto ai = [dt](BattleActor& actor) { actor.AI(dt); };
  forEachActor(enemys_, ai);
  forEachActor(obstacles_, ai);
  forEachActor(gainFonts_, ai);
}

void BattleWorld::moveRole(float dt) {
  if (BattleRole* role = battleRole())
    role->move(dt);
}

void BattleWorld::moveActors(float dt) {
  const auto step = [dt](BattleActor& actor) { actor.move(dt); };
  forEachActor(enemys_, step);
  forEachActor(elementMoveSprites_, step);
  forEachActor(props_, step);
  if (terrain_)
    terrain_->move(dt);
}

// ---- the end ----

void BattleWorld::release() {
  BattlePools* pools = BattlePools::registered();
  for (engine::Node* enemy : enemys_) {
    if (pools)
      pools->putBack(enemy);
    else
      enemy->removeFromParent();
  }
  enemys_.clear();
  replaceNpc(nullptr);
  removeAllFromScene(gainFonts_);
  removeAllFromScene(moves_);
  removeAllFromScene(obstacles_);
  removeAllFromScene(elementMoveSprites_);
  removeAllFromScene(props_);
  clearLists();
  spawner_.reset();
  if (terrain_)
    terrain_->clear();
  bossShapes_.clear();
}
