// The collision step's broad phase changes nothing of what it decides: on random scenes (seeded)
// the step makes exactly the calls, in the same order, that testing every piece of every bullet
// against every fighter, obstacle and shape makes (the reference below, the step as it was
// before it had an index): the hits and their draws, the reflections that turn a bullet, the
// obstacles hit once per bullet, the bullets ending on the terrain, the terrain contacts and the
// pick-ups. A turned bullet meeting a fighter its first box did not reach is checked on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Service/Game/BattleCollisions.h"
#include "Service/Game/BattleFrameSteps.h"
#include "Service/Game/BattleLists.h"
#include "Service/Game/Terrain.h"
#include "Service/Game/VisibleRange.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "Util/TimeUtil.h"
#include "Util/UtilMath.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace {

using engine::Rect;
using engine::Vec2;

// What the actors of a scene were handed, one line a call, in order.
using CallLog = std::vector<std::string>;

std::string nameOf(const engine::Node* node) {
  return node ? node->getName() : std::string("nothing");
}

std::string text(float value) {
  return std::isnan(value) ? "nan" : std::to_string(std::lround(value * 100.0f));
}

// A bullet flying along its turn (degrees clockwise, as the node turns), turned about its
// anchor; a reflection turns it half round and changes its side, and a bullet that ends on a hit
// is hidden. It remembers the obstacles that took its hits.
class SceneBullet : public engine::Node, public BattleBullet {
 public:
  SceneBullet(CallLog& log, float speed, int type, bool playerSide, bool endsOnHit)
      : log_(log), speed_(speed), type_(type), playerSide_(playerSide), endsOnHit_(endsOnHit) {}
  void move(float dt) override {
    const float radians = -getRotation() * 3.14159265f / 180.0f;
    const float travel = dt * 60.0f * speed_;
    setPosition(getPosition() + Vec2(std::cos(radians), std::sin(radians)) * travel);
  }
  float getMoveSpeed() const override { return speed_; }
  int getType() const override { return type_; }
  bool isPlayerSide() const override { return playerSide_; }
  float getR() const override { return -getRotation(); }
  void onCollision(engine::Node* target, bool /*once*/) override {
    log_.push_back(getName() + " hits " + nameOf(target) + " at " + text(getPositionX()) + "," +
                   text(getPositionY()));
    if (endsOnHit_)
      setVisible(false);
  }
  void reverseType() override {
    log_.push_back(getName() + " sent back");
    playerSide_ = !playerSide_;
    setRotation(getRotation() + 180.0f);
  }
  bool checkAttOb(int obstacleIndex) const override {
    return std::find(obstaclesHit_.begin(), obstaclesHit_.end(), obstacleIndex) !=
           obstaclesHit_.end();
  }
  void rememberObstacle(int index) { obstaclesHit_.push_back(index); }

 private:
  CallLog& log_;
  float speed_;
  int type_;
  bool playerSide_;
  bool endsOnHit_;
  std::vector<int> obstaclesHit_;
};

// An enemy whose body is a part of its box: a bullet meets it while it lives, the bullet is
// visible and the bullet's box meets the body. A blocking one is never hit: it sends back every
// bullet its body meets, in the test. It dies after its hits and reports its terrain contacts.
class SceneEnemy : public engine::Node, public BattleActor, public TerrainContactHolder {
 public:
  SceneEnemy(CallLog& log, const Rect& bodyShare, int hits, int reflectChance, bool blocking,
             int directionY)
      : log_(log),
        bodyShare_(bodyShare),
        hitsLeft_(hits),
        reflectChance_(reflectChance),
        blocking_(blocking),
        directionY_(directionY) {}
  void AI(float /*dt*/) override {}
  void move(float /*dt*/) override {}
  bool collisionCheck(const BulletContact& contact) override {
    const Rect& box = contact.fighterBox;
    const Rect body(box.origin.x + bodyShare_.origin.x * box.size.width,
                    box.origin.y + bodyShare_.origin.y * box.size.height,
                    bodyShare_.size.width * box.size.width,
                    bodyShare_.size.height * box.size.height);
    if (hitsLeft_ <= 0 || !contact.bulletNode.isVisible() ||
        !contact.bulletBox.intersectsRect(body))
      return false;
    if (blocking_) {
      contact.bullet.reverseType();
      return false;
    }
    --hitsLeft_;
    return true;
  }
  int getReflectChance() const override { return reflectChance_; }
  TerrainContact getTerrainContact() const override {
    TerrainContact contact;
    contact.box = getBoundingBox();
    contact.directionY = directionY_;
    contact.collidingTypeY = directionY_ > 0 ? TerrainContact::kCeiling : TerrainContact::kInAir;
    return contact;
  }
  void setTerrainContact(const TerrainContact& contact) override {
    log_.push_back(getName() + " contact " + std::to_string(contact.collidingTypeX) + "/" +
                   std::to_string(contact.collidingTypeY) + " on " +
                   (contact.nowOnShape ? std::to_string(contact.nowOnShape->getId()) : "-"));
  }

 private:
  CallLog& log_;
  Rect bodyShare_;
  int hitsLeft_;
  int reflectChance_;
  bool blocking_;
  int directionY_;
};

// An obstacle hit while its box meets the visible range and a bullet's box meets its box; it
// breaks after its hits.
class SceneObstacle : public engine::Node, public BattleObstacle, public BattleActor {
 public:
  SceneObstacle(CallLog& log, const VisibleRange& screen, int index, int hits)
      : log_(log), screen_(screen), index_(index), hitsLeft_(hits) {}
  int getIndex() const override { return index_; }
  bool collisionCheck(const Rect& rect) override {
    const Rect box = getBoundingBox();
    return hitsLeft_ > 0 && screen_.meets(box) && box.intersectsRect(rect);
  }
  void underAttack(BattleBullet& bullet) override {
    auto& hitBy = static_cast<SceneBullet&>(bullet);
    log_.push_back(getName() + " attacked by " + hitBy.getName());
    hitBy.rememberObstacle(index_);
    --hitsLeft_;
  }
  void AI(float /*dt*/) override {}
  void move(float /*dt*/) override {}

 private:
  CallLog& log_;
  const VisibleRange& screen_;
  int index_;
  int hitsLeft_;
};

// The player's character: met by a box that meets its own while it is on screen.
class SceneRole : public engine::Node, public BattleRole, public TerrainContactHolder {
 public:
  SceneRole(CallLog& log, const VisibleRange& screen, bool shielding, int reflectChance)
      : log_(log), screen_(screen), shielding_(shielding), reflectChance_(reflectChance) {}
  float getX() const override { return getPositionX(); }
  float getY() const override { return getPositionY(); }
  BuffHelper* getBuffHelper() const override { return nullptr; }
  void move(float /*dt*/) override {}
  int getHp() const override { return 1; }
  int getMaxHp() const override { return 1; }
  int getArmor() const override { return 0; }
  void poisonAttack(int /*damage*/) override {}
  void setSpeedCoefficient(float /*coefficient*/) override {}
  void standBy() override {}
  void jump() override {}
  void jumpDown() override {}
  bool collisionCheck(const Rect& box, float /*angle*/, const Vec2& /*anchor*/) override {
    const Rect own = getBoundingBox();
    return screen_.meets(own) && own.intersectsRect(box);
  }
  bool getShielding() const override { return shielding_; }
  int getReflectChance() const override { return reflectChance_; }
  void initPoint(const Vec2& /*point*/) override {}
  void reloadEnd() override {}
  int getSP() const override { return 0; }
  bool getJumping() const override { return false; }
  bool getSkilling() const override { return false; }
  void playHitAction() override {}
  void destroy(bool) override {}
  TerrainContact getTerrainContact() const override {
    TerrainContact contact;
    contact.box = getBoundingBox();
    contact.directionY = TerrainContact::kFalling;
    return contact;
  }
  void setTerrainContact(const TerrainContact& contact) override {
    log_.push_back("role contact " + std::to_string(contact.collidingTypeX) + "/" +
                   std::to_string(contact.collidingTypeY));
  }

 private:
  CallLog& log_;
  const VisibleRange& screen_;
  bool shielding_;
  int reflectChance_;
};

class SceneProp : public engine::Node, public BattlePickup, public BattleActor {
 public:
  SceneProp(CallLog& log, int64_t dropTime) : log_(log), dropTime_(dropTime) {}
  int64_t getDropTime() const override { return dropTime_; }
  void geted() override { log_.push_back(getName() + " taken"); }
  void AI(float /*dt*/) override {}
  void move(float /*dt*/) override {}

 private:
  CallLog& log_;
  int64_t dropTime_;
};

// The collision step as it was before it had an index: every piece of every bullet against
// every fighter on screen, every obstacle and every shape, in list order, each box read afresh
// for each test.
class EveryPairCollisions {
 public:
  std::function<bool(BattleBullet&)> wingmanResist;

  void step(float dt, float pieceExtra, const CollisionView& world, const VisibleRange& screen) {
    targets_.clear();
    for (std::ptrdiff_t i = 0; i < world.enemies.size(); ++i) {
      engine::Node* enemy = world.enemies.at(i);
      BattleActor* actor = world.enemies.face<BattleActor>(i);
      if (actor && enemy->isVisible() && screen.meets(enemy->getBoundingBox()))
        targets_.push_back({enemy, actor, world.enemies.face<TerrainContactHolder>(i)});
    }
    BattleCollisions::resolveContact(world.role.face<TerrainContactHolder>(), world.terrain.get());
    for (const Target& target : targets_)
      BattleCollisions::resolveContact(target.contact, world.terrain.get());
    for (std::ptrdiff_t i = 0; i < world.bullets.size(); ++i) {
      BattleBullet* bullet = world.bullets.face<BattleBullet>(i);
      engine::Node* node = world.bullets.at(i);
      BattleFrameSteps::forEachPiece(dt, bullet->getMoveSpeed(), node->getContentSize().width,
                                     pieceExtra, [&](float piece) {
                                       bullet->move(piece);
                                       if (bullet->getType() != BattleBullet::kNoHitType)
                                         collideBullet(*bullet, *node, world);
                                     });
    }
    pickUp(world);
  }

 private:
  struct Target {
    engine::Node* node;
    BattleActor* actor;
    TerrainContactHolder* contact;
  };

  void collideBullet(BattleBullet& bullet, engine::Node& node, const CollisionView& world) {
    if (bullet.isPlayerSide()) {
      for (const Target& target : targets_) {
        const Rect bulletBox = node.getBoundingBox();
        const Rect targetBox = target.node->getBoundingBox();
        if (target.actor->collisionCheck({bullet, node, bulletBox, targetBox}))
          hitOrReflect(bullet, target.node, target.actor->getReflectChance());
      }
      if (node.isVisible())
        hitObstacles(bullet, node.getBoundingBox(), world);
    } else {
      if (wingmanResist && wingmanResist(bullet))
        bullet.reverseType();
      hitRole(bullet, node, world);
    }
    if (world.terrain && world.terrain->overlapsAnyShape(node.getBoundingBox()))
      bullet.onCollision(nullptr, false);
  }
  static void hitObstacles(BattleBullet& bullet, const Rect& box, const CollisionView& world) {
    for (std::ptrdiff_t i = 0; i < world.obstacles.size(); ++i) {
      BattleObstacle* obstacle = world.obstacles.face<BattleObstacle>(i);
      if (!obstacle || !obstacle->collisionCheck(box) || bullet.checkAttOb(obstacle->getIndex()))
        continue;
      obstacle->underAttack(bullet);
      bullet.onCollision(nullptr, false);
    }
  }
  static void hitRole(BattleBullet& bullet, const engine::Node& node, const CollisionView& world) {
    BattleRole* role = world.role.face<BattleRole>();
    if (!role || !role->collisionCheck(node.getBoundingBox(), bullet.getR(), node.getAnchorPoint()))
      return;
    if (role->getShielding())
      bullet.onCollision(nullptr, false);
    else
      hitOrReflect(bullet, world.role.get(), role->getReflectChance());
  }
  static void hitOrReflect(BattleBullet& bullet, engine::Node* target, int reflectChance) {
    if (UtilMath::getRandNumber(101, 0) < reflectChance)
      bullet.reverseType();
    else
      bullet.onCollision(target, false);
  }
  static void pickUp(const CollisionView& world) {
    const engine::Node* role = world.role.get();
    if (!role)
      return;
    const Rect roleBox = role->getBoundingBox();
    const int64_t now = TimeUtil::currentTimeMillis();
    world.props.forEach<BattlePickup>([&](engine::Node& node, BattlePickup& pickup) {
      if (now - pickup.getDropTime() > BattlePickup::kPickUpAfterMillis &&
          node.getBoundingBox().intersectsRect(roleBox))
        pickup.geted();
    });
  }

  std::vector<Target> targets_;
};

// A battle world of random actors around a random view, the same for the same seed.
class Scene {
 public:
  explicit Scene(uint32_t seed) : random_(seed) {
    pvp_ = chance(0.15f);
    screen_ = pvp_ ? VisibleRange::everything()
                   : VisibleRange::ofView(-uniform(0, 600), -uniform(0, 300), uniform(0.5f, 1.5f),
                                          uniform(0.8f, 1.25f), false);
    area_ = pvp_ ? Rect(0, 0, 1200, 700) : screen_.getArea();
    terrain_ = Terrain::create();
    addRole();
    for (int i = 0, n = count(60); i < n; ++i) addEnemy(i);
    for (int i = 0, n = count(25); i < n; ++i) addObstacle(i);
    for (int i = 0, n = count(30); i < n; ++i) addShape(i);
    for (int i = 0, n = count(150); i < n; ++i) addBullet(i);
    for (int i = 0, n = count(4); i < n; ++i) addProp(i);
    if (chance(0.5f))
      wingmanEvery_ = 2 + count(3);
    pieceExtra_ = uniform(0, 12);
  }

  // Three steps of the collision step (or of the reference), the enemies moving a little
  // between them as the movement phase would move them.
  template <class Collisions>
  const CallLog& play(Collisions& collisions) {
    if (wingmanEvery_ > 0) {
      collisions.wingmanResist = [this](BattleBullet&) {
        return ++wingmanCalls_ % wingmanEvery_ == 0;
      };
    }
    GameRandom::seed(7);
    const CollisionView view{role_, enemies_, bullets_, obstacles_, props_, terrain_};
    for (float dt : {1.0f / 60.0f, 0.011f, 1.0f / 60.0f}) {
      collisions.step(dt, pieceExtra_, view, screen_);
      for (engine::Node* enemy : enemies_) enemy->setPosition(enemy->getPosition() + Vec2(3, -2));
    }
    return log_;
  }
  bool isPvp() const { return pvp_; }

 private:
  float uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
  }
  bool chance(float p) { return uniform(0, 1) < p; }
  int count(int most) { return std::uniform_int_distribution<int>(0, most)(random_); }
  // A point of the area widened by a quarter on each side.
  Vec2 near() {
    return Vec2(
        uniform(area_.getMinX() - area_.size.width / 4, area_.getMaxX() + area_.size.width / 4),
        uniform(area_.getMinY() - area_.size.height / 4, area_.getMaxY() + area_.size.height / 4));
  }
  void place(engine::Node& node, const std::string& name, const engine::Size& size) {
    node.setName(name);
    node.setContentSize(size);
    node.setAnchorPoint(Vec2(uniform(0, 1), uniform(0, 1)));
    node.setPosition(near());
    if (chance(0.25f))
      node.setRotation(uniform(0, 360));
  }

  void addRole() {
    auto role = engine::makeRef<SceneRole>(log_, screen_, chance(0.2f), reflectChance());
    place(*role, "role", engine::Size(uniform(20, 80), uniform(40, 120)));
    role_.reset(role.get());
  }
  int reflectChance() { return chance(0.6f) ? 0 : (chance(0.5f) ? 101 : 50); }
  void addEnemy(int i) {
    const float left = uniform(0, 0.4f);
    const float bottom = uniform(0, 0.4f);
    const Rect bodyShare(left, bottom, uniform(0.2f, 1 - left), uniform(0.2f, 1 - bottom));
    auto enemy = engine::makeRef<SceneEnemy>(log_, bodyShare, 1 + count(3), reflectChance(),
                                             chance(0.1f), chance(0.5f) ? -1 : 1);
    place(*enemy, "enemy" + std::to_string(i), engine::Size(uniform(5, 90), uniform(5, 130)));
    enemy->setVisible(!chance(0.1f));
    enemies_.pushBack(enemy.get());
  }
  void addObstacle(int i) {
    auto obstacle = engine::makeRef<SceneObstacle>(log_, screen_, i + 1, 1 + count(3));
    place(*obstacle, "obstacle" + std::to_string(i),
          engine::Size(uniform(10, 150), uniform(10, 150)));
    obstacles_.pushBack(obstacle.get());
  }
  void addShape(int i) {
    const int types[] = {CollisionShape::kBox, CollisionShape::kBox, CollisionShape::kSlopeHighLeft,
                         CollisionShape::kSlopeHighRight, 7};
    const Vec2 at = chance(0.1f) ? Vec2(area_.getMinX() - 3000, uniform(-200, 800)) : near();
    const bool ground = i == 0;
    terrain_->addShape(CollisionShape::create(i + 1, ground ? area_.getMinX() - 2000 : at.x,
                                              ground ? area_.getMinY() - 40 : at.y,
                                              ground ? area_.size.width + 4000 : uniform(10, 300),
                                              ground ? 60 : uniform(5, 200), types[count(4)], 1));
  }
  void addBullet(int i) {
    const float speed = chance(0.1f) ? 0.0f : uniform(1, 40);
    auto bullet = engine::makeRef<SceneBullet>(
        log_, speed, chance(0.1f) ? BattleBullet::kNoHitType : 0, chance(0.6f), chance(0.3f));
    const bool huge = chance(0.05f);
    place(*bullet, "bullet" + std::to_string(i),
          huge ? engine::Size(uniform(200, 600), uniform(200, 400))
               : engine::Size(uniform(1, 60), uniform(1, 20)));
    if (chance(0.1f))
      bullet->setPosition(bullet->getPosition() + Vec2(uniform(-5000, 5000), uniform(-2000, 2000)));
    if (chance(0.02f))
      bullet->setPositionX(std::numeric_limits<float>::quiet_NaN());
    bullet->setVisible(!chance(0.1f));
    bullets_.pushBack(bullet.get());
  }
  void addProp(int i) {
    const int64_t now = TimeUtil::currentTimeMillis();
    auto prop = engine::makeRef<SceneProp>(log_, now - static_cast<int64_t>(uniform(0, 1000)));
    place(*prop, "prop" + std::to_string(i), engine::Size(uniform(10, 400), uniform(10, 400)));
    prop->setPosition(role_.get()->getPosition() + Vec2(uniform(-150, 150), uniform(-150, 150)));
    props_.pushBack(prop.get());
  }

  std::mt19937 random_;
  bool pvp_ = false;
  VisibleRange screen_ = VisibleRange::everything();
  Rect area_;
  CallLog log_;
  PlayerCharacter role_;
  EnemyList enemies_;
  BulletList bullets_;
  ObstacleList obstacles_;
  PickupList props_;
  engine::RefPtr<Terrain> terrain_;
  // Every so many calls the wingman sends a bullet back (0: no wingman).
  int wingmanEvery_ = 0;
  int wingmanCalls_ = 0;
  float pieceExtra_ = 0;
};

// The step under test with the reference's face for the wingman's hook.
class IndexedCollisions {
 public:
  std::function<bool(BattleBullet&)> wingmanResist;
  void step(float dt, float pieceExtra, const CollisionView& world, const VisibleRange& screen) {
    collisions_.setWingmanResist(wingmanResist);
    collisions_.step(dt, pieceExtra, world, screen);
  }

 private:
  BattleCollisions collisions_;
};

class BattleCollisionsTest : public ::testing::Test {
 protected:
  void SetUp() override { GameClock::setFixedMillis(1000000); }
  void TearDown() override {
    engine::AutoreleasePool::getInstance()->clear();
    GameClock::useSystemClock();
  }
};

TEST_F(BattleCollisionsTest, OnRandomScenesTheStepCallsWhatTestingEveryPairCalls) {
  int scenes = 0;
  int pvpScenes = 0;
  long hits = 0;
  long reflections = 0;
  long obstacleHits = 0;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    Scene indexed(seed);
    Scene everyPair(seed);
    IndexedCollisions step;
    EveryPairCollisions reference;
    const CallLog& got = indexed.play(step);
    const CallLog& expected = everyPair.play(reference);
    ASSERT_EQ(got, expected);
    ++scenes;
    pvpScenes += indexed.isPvp() ? 1 : 0;
    for (const std::string& line : expected) {
      hits += line.find(" hits ") != std::string::npos ? 1 : 0;
      reflections += line.find(" sent back") != std::string::npos ? 1 : 0;
      obstacleHits += line.find(" attacked by ") != std::string::npos ? 1 : 0;
    }
    engine::AutoreleasePool::getInstance()->clear();
  }
  // The scenes are busy enough to mean something.
  EXPECT_EQ(scenes, 300);
  EXPECT_GT(pvpScenes, 20);
  EXPECT_GT(hits, 10000);
  EXPECT_GT(reflections, 2000);
  EXPECT_GT(obstacleHits, 500);
}

// A long bullet anchored at its left end, sent back by the enemy it meets, turns about that end
// to lie on its other side, where it meets an enemy its first box never reached (two enemies
// over the screen's 800 units: the grid's two cells part them).
TEST_F(BattleCollisionsTest, ABulletTurnedByAHitMeetsTheFightersOfItsNewBox) {
  CallLog log;
  const VisibleRange screen = VisibleRange::ofView(0, 0, 1.0f, 1.0f, false);
  EnemyList enemies;
  const auto enemyAt = [&](const char* name, float x, int reflectChance) {
    auto enemy = engine::makeRef<SceneEnemy>(log, Rect(0, 0, 1, 1), 1, reflectChance, false, -1);
    enemy->setName(name);
    enemy->setContentSize(engine::Size(20, 20));
    enemy->setPosition(Vec2(x, 100));
    enemies.pushBack(enemy.get());
  };
  enemyAt("reflector", 650, 101);
  enemyAt("behind", 150, 0);
  BulletList bullets;
  auto bullet = engine::makeRef<SceneBullet>(log, 0.0f, 0, true, false);
  bullet->setName("bullet");
  bullet->setContentSize(engine::Size(300, 4));
  bullet->setAnchorPoint(Vec2(0, 0.5f));
  bullet->setPosition(Vec2(400, 110));  // from 400 to 700: the reflector only
  bullets.pushBack(bullet.get());
  const PlayerCharacter noRole;
  const ObstacleList obstacles;
  const PickupList props;
  const engine::RefPtr<Terrain> noTerrain;
  BattleCollisions collisions;
  collisions.step(1.0f / 60.0f, 0.0f, {noRole, enemies, bullets, obstacles, props, noTerrain},
                  screen);
  // Turned half round about x 400 it lies from 100 to 400 and meets the enemy behind.
  EXPECT_EQ(log, (CallLog{"bullet sent back", "bullet hits behind at 40000,11000"}));
}

}  // namespace
