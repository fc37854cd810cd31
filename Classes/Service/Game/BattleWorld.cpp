#include "Service/Game/BattleWorld.h"

#include <algorithm>
#include <functional>

#include "Service/Game/BattlePools.h"

namespace {

void setPaused(engine::Node* node, bool pause) {
  if (pause)
    node->pause();
  else
    node->resume();
}

template <class List>
void pauseAll(const List& list, bool pause) {
  for (engine::Node* node : list) setPaused(node, pause);
}

// Every sprite of the list back to its pool (without pools only off the scene); empties it.
template <class List>
void putBackAll(List& list) {
  BattlePools* pools = BattlePools::registered();
  for (std::ptrdiff_t i = 0; i < list.size(); ++i) {
    engine::Node* sprite = list.at(i);
    if (pools)
      pools->putBack(sprite);
    else
      sprite->removeFromParent();
  }
  list.clear();
}

template <class List>
void removeAllFromScene(List& list) {
  for (std::ptrdiff_t i = 0; i < list.size(); ++i) list.at(i)->removeFromParent();
  list.clear();
}

// The collision shape of a level map's shape row, with its edges and boss index.
[[nodiscard]] CollisionShape* shapeOf(const LevelShapeRow& row) {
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

void BattleWorld::removeRoleFromScene() {
  if (userRole_)
    userRole_.get()->removeFromParent();
}

void BattleWorld::moveNpc(float dt) {
  if (BattleActor* npc = npc_.face<BattleActor>())
    npc->move(dt);
}

void BattleWorld::reliveNpc() {
  if (BattleAlly* npc = npc_.face<BattleAlly>())
    npc->relive();
}

// ---- the lists ----

void BattleWorld::makeRoomForDebris(std::ptrdiff_t pieces) {
  elementMoveSprites_.reserve(pieces);
  removeArray_.reserve(pieces);
  removing_.reserve(pieces);
  removingSorted_.reserve(static_cast<std::size_t>(std::max<std::ptrdiff_t>(pieces, 0)));
}

void BattleWorld::flush() {
  if (!removeArray_.empty())
    applyRemovals();
  moves_.takeAll(addMoves_);
}

void BattleWorld::applyRemovals() {
  // Taken out of the queue first: letting go of a sprite may queue another removal. The queue
  // taken over keeps every object alive until all the lists are done with it.
  removing_.swap(removeArray_);
  removingSorted_.assign(removing_.begin(), removing_.end());
  std::sort(removingSorted_.begin(), removingSorted_.end(), std::less<const engine::Ref*>());
  removingSorted_.erase(std::unique(removingSorted_.begin(), removingSorted_.end()),
                        removingSorted_.end());
  moves_.removeAmong(removingSorted_);
  enemys_.removeAmong(removingSorted_);
  obstacles_.removeAmong(removingSorted_);
  props_.removeAmong(removingSorted_);
  elementMoveSprites_.removeAmong(removingSorted_);
  if (terrain_)
    terrain_->removeAmong(removingSorted_);
  removingSorted_.clear();
  // One by one, so that the queue keeps its storage for the frames to come (`clear` gives it
  // back, and a frame that ends bullets would grow a new one).
  while (!removing_.empty()) removing_.popBack();
}

void BattleWorld::flushAddedEnemies() {
  enemys_.takeAll(addEnemys_);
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
  enemys_.forEach<BattleActor>([](engine::Node&, BattleActor& enemy) { enemy.onSoftPause(); });
  obstacles_.forEach<BattleObstacle>([](engine::Node& node, BattleObstacle& obstacle) {
    if (obstacle.isConveyer())
      node.pause();
  });
}

void BattleWorld::runAI(float dt) {
  const auto ai = [dt](engine::Node&, BattleActor& actor) { actor.AI(dt); };
  // The friendly character's behaviours choose what it does, as the enemies' do.
  if (BattleActor* npc = npc_.face<BattleActor>())
    npc->AI(dt);
  enemys_.forEach<BattleActor>(ai);
  obstacles_.forEach<BattleActor>(ai);
  gainFonts_.forEach<BattleActor>(ai);
}

void BattleWorld::moveRole(float dt) {
  if (BattleRole* role = battleRole())
    role->move(dt);
}

void BattleWorld::moveActors(float dt) {
  const auto step = [dt](engine::Node&, BattleActor& actor) { actor.move(dt); };
  enemys_.forEach<BattleActor>(step);
  elementMoveSprites_.forEach<BattleActor>(step);
  props_.forEach<BattleActor>(step);
  if (terrain_)
    terrain_->move(dt);
}

// ---- the end ----

void BattleWorld::killEnemies() {
  // A snapshot: a death may queue changes of the lists.
  const engine::Vector<engine::Node*> living = enemys_;
  for (engine::Node* node : living) {
    if (auto* enemy = dynamic_cast<BattleActor*>(node))
      enemy->onDead();
  }
}

void BattleWorld::clearTextsAndProps() {
  removeAllFromScene(gainFonts_);
  putBackAll(props_);
}

void BattleWorld::clearBullets() {
  putBackAll(moves_);
  putBackAll(addMoves_);
}

void BattleWorld::release() {
  putBackAll(enemys_);
  putBackAll(elementMoveSprites_);
  replaceNpc(nullptr);
  removeAllFromScene(gainFonts_);
  putBackAll(moves_);
  putBackAll(addMoves_);
  removeAllFromScene(obstacles_);
  putBackAll(props_);
  clearLists();
  spawner_.reset();
  if (terrain_)
    terrain_->clear();
  bossShapes_.clear();
}
