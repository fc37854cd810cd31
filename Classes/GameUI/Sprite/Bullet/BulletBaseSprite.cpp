/*
 * Carries a projectile from shot to reuse. att takes an object from the pool and resetState
 * rebuilds its flight; move then advances it until a collision is passed to the behaviours, which
 * decide what follows. onReach marks the end and queues the object, and destroy later returns it
 * to the pool. What init makes (armature, callbacks, behaviours, sparks, trail) lasts across
 * flights, so whatever a flight changes has to be restored by resetState. The flags reached_,
 * bombing_ and isDisplayTrack_ decide which steps of the flight, the hits and the end still run.
 */
#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"

#include <cmath>

#include "GameUI/Sprite/ActorDisplay.h"
#include "GameUI/Sprite/Bullet/BulletAction.h"
#include "GameUI/Sprite/Bullet/BulletVO.h"
#include "GameUI/Sprite/Bullet/EndedBullets.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "GameUI/Sprite/SpritePool.h"
#include "Model/Base/ClassFactory.h"
#include "Model/Config/BulletHaveActionInfo.h"
#include "Model/Config/FiredBulletsInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/BulletInfoFinder.h"
#include "Service/DataBase/Finders/GunInfoFinder.h"
#include "Service/Game/ActorHandles.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/GameEventType.h"
#include "Service/Trigger/TriggerService.h"
#include "Util/PerRowName.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/ColliderDetector.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrameCache.h"

namespace {

constexpr const char* kArmatureFolder = "bullet";
constexpr int kStandardBullet = 1;
// One step of the bullets' speeds and gravities, in seconds.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// The bullet node's size and where its armature's origin sits in it.
constexpr float kNodeSize = 10.0f;
// The armature fades in over the start of a flight: transparent for kFadeDelay, then opaque
// kFadeTime later.
constexpr float kFadeDelay = 0.01f;
constexpr float kFadeTime = 0.01f;
constexpr int kSparkZOrder = 10;
constexpr float kSparkScale = 0.5f;
constexpr const char* kSoundPrefix = "playSound_";
// The roles and obstacles a flight is expected to hit at most without growing its lists.
constexpr std::size_t kHitsReserved = 8;
// The most pieces a landing preview races in one go: a preview that has not landed, left its
// range or the visible area by then (a bullet that hardly moves) lands where it is.
constexpr int kMostRacePieces = 600;
// The trail shows at most this much of the path behind the bullet.
constexpr float kTrailLength = 60.0f;

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

double radians(float degrees) {
  return static_cast<double>(degrees) / kDegrees;
}

// The pool's creator: a registered bullet class by its name, else the per-row kind.
BulletBaseSprite* makeBullet(const std::string& className) {
  ClassFactory* registry = ClassFactory::getInstance();
  if (registry->isRegistered(className))
    return registry->getClassByName<BulletBaseSprite>(className);
  return BulletBaseSprite::create(className);
}

// The particle system draws no particles: its texture, beside its description, shows in their
// place while the spark is shown.
void showParticlePicture(engine::ParticleSystemQuad& spark, const std::string& file) {
  const std::string& texture = spark.getTextureFile();
  if (texture.empty())
    return;
  // The texture name is taken relative to the description's folder: "a/b.plist" with texture
  // "c.png" gives "a/c.png". Without a slash in the file name the texture name is used alone.
  const std::size_t folder = file.find_last_of('/');
  const std::string path =
      folder == std::string::npos ? texture : file.substr(0, folder + 1) + texture;
  if (!engine::FileUtils::getInstance()->isFileExist(path))
    return;
  if (engine::Sprite* picture = engine::Sprite::create(path))
    spark.addChild(picture);
}

int liveBullets = 0;

}  // namespace

int BulletBaseSprite::indexNow = 0;
ObjecPool<BulletBaseSprite>* const BulletBaseSprite::_objecPool =
    new ObjecPool<BulletBaseSprite>(&makeBullet);

// ---- making and firing ----

BulletBaseSprite* BulletBaseSprite::create(const std::string& className) {
  const int bulletId = perRowIdOf(className, CLAZZ);
  if (bulletId == 0) {
    LOG_WARNING("\"%s\" names no bullet kind", className.c_str());
    return nullptr;
  }
  auto* bullet = new BulletBaseSprite();
  bullet->setClassName(className);
  // init returns false only before it adds children, callbacks or an index, so a failed object can
  // be deleted directly. On success autorelease leaves it to whoever retains it.
  if (!bullet->init(bulletId)) {
    delete bullet;
    return nullptr;
  }
  bullet->autorelease();
  return bullet;
}

std::string BulletBaseSprite::getClassNameById(int bulletId) {
  return CLAZZ + std::to_string(bulletId);
}

BulletBaseSprite* BulletBaseSprite::att(BulletVO& descriptor) {
  if (!descriptor.getOwner()) {
    LOG_WARNING("a shot of bullet %d without an owner is skipped", descriptor.getBulletId());
    return nullptr;
  }
  BulletBaseSprite* bullet = getBulletForPool(descriptor);
  if (!bullet)
    return nullptr;
  GameService* game = GameService::getInstance();
  // A node can have only one parent, so the bullet is taken off whatever still holds it before it
  // joins the map layer.
  bullet->detach();
  game->addChildTobg(bullet);
  game->getAddMoves().pushBack(bullet);
  if (bullet->getPlacement().empty())
    return bullet;
  // The preview is reset from the same descriptor, which gives it the same launch point, angle and
  // speed. Its flag has to be set after that reset, because placeAtStart clears isDisplayTrack_.
  BulletBaseSprite* trace = getBulletForPool(descriptor);
  if (!trace)
    return bullet;
  game->addChildTobg(trace);
  trace->setScale(descriptor.getScale());
  trace->setIsDisplayTrack(true);
  bullet->setTraceBullet(trace);
  game->getAddMoves().pushBack(trace);
  return bullet;
}

// ---- the pool ----

BulletBaseSprite* BulletBaseSprite::getBulletForPool(BulletVO& descriptor) {
  char className[32];
  // The prefix takes 7 characters, a 32-bit id up to 11 and the terminator 1, so 19 of the 32 are
  // used at most.
  std::snprintf(className, sizeof className, "%s%d", CLAZZ, descriptor.getBulletId());
  BulletBaseSprite* bullet = takeSpriteFromPool(*_objecPool, className);
  // The flight state is rebuilt when a bullet is taken, not when it is put back, so an idle bullet
  // still carries values of its last flight.
  if (bullet)
    bullet->resetState(descriptor);
  return bullet;
}

void BulletBaseSprite::putBulletToPool(BulletBaseSprite* bullet) {
  putSpriteToPool(*_objecPool, bullet);
}

void BulletBaseSprite::initPool(std::map<std::string, int> counts) {
  _objecPool->setWantedCounts(std::move(counts));
  _objecPool->initPool();
}

void BulletBaseSprite::releasePool() {
  _objecPool->releasePool();
}

// ---- preloading ----

bool BulletBaseSprite::loadById(int bulletId) {
  BulletInfo* info = BulletInfoFinder::byId(bulletId).record();
  if (!info) {
    LOG_WARNING("bullet %d has no BulletInfo row; nothing to preload", bulletId);
    return false;
  }
  // A kind the package has no armature for cannot be fired; the bullet's set-up says so.
  (void)ActorDisplay::loadArmature(kArmatureFolder, info->getRes());
  const std::string& sheet = info->getPubRes();
  if (!sheet.empty()) {
    const std::string plist = "armature/bullet/" + sheet + ".plist";
    const std::string picture = "armature/bullet/" + sheet + ".png";
    if (!engine::FileUtils::getInstance()->isFileExist(plist) ||
        !engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, picture))
      LOG_WARNING("bullet %d: sprite sheet %s cannot be read", bulletId, plist.c_str());
  }
  const ModelArray rows = DataBaseService::getInstance()->findByPropetry(
      BulletHaveActionInfo::CLAZZ, BulletHaveActionInfo::kBulletId, bulletId);
  for (ModelBase* row : rows) {
    // These behaviours are made without a bullet, just to load their resources, so neither their
    // creation nor loadTex may rely on having an owner.
    if (BulletAction* action =
            BulletAction::create(static_cast<BulletHaveActionInfo*>(row), nullptr))
      action->loadTex();
  }
  // A missing armature or sheet does not change the result: true says only that the kind has a
  // row.
  return true;
}

bool BulletBaseSprite::loadByGunId(int gunId) {
  GunInfo* gun = GunInfoFinder::byId(gunId).record();
  FiredBulletsInfo* volley = gun ? gun->getFiredBulletsInfo() : nullptr;
  if (!volley) {
    LOG_WARNING("gun %d has no GunInfo row or volley; no bullet to preload", gunId);
    return false;
  }
  return loadById(volley->getBulletId());
}

void BulletBaseSprite::loadTex() {
  (void)loadById(kStandardBullet);
}

// ---- set-up ----

BulletBaseSprite::BulletBaseSprite() {
  LOG_NOTE("BulletBaseSprite count  %d", ++liveBullets);
}

BulletBaseSprite::~BulletBaseSprite() {
  LOG_NOTE("~BulletBaseSprite count  %d", --liveBullets);
}

bool BulletBaseSprite::init(int bulletId) {
  if (bulletId == 0)
    return false;
  BulletInfo* info = BulletInfoFinder::byId(bulletId).record();
  if (!info) {
    LOG_WARNING("bullet %d has no BulletInfo row", bulletId);
    return false;
  }
  engine::Armature* main = ActorDisplay::createArmature(kArmatureFolder, info->getRes(), "");
  if (!main) {
    LOG_WARNING("bullet %d: the package has no armature %s", bulletId, info->getRes().c_str());
    return false;
  }
  moveSpeed_ = 1.0f;
  bulletIndex_ = indexNow++;
  kindId_ = bulletId;
  bulletInfo_ = info;
  setContentSize(engine::Size(kNodeSize, kNodeSize));
  main_ = main;
  // Half of 10 puts the armature's origin at (5, 5). With the centre anchor set below, that is the
  // point the node's position names, so the bullet turns and scales about its armature's origin.
  main_->setPosition(kNodeSize / 2, kNodeSize / 2);
  addChild(main_.get());
  setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  ignoreAnchorPointForPosition(false);
  main_->getAnimation()->playWithIndex(0);
  // Set once: a flight's reset makes no new callbacks.
  main_->getAnimation()->setFrameEventCallFunc(
      [this](engine::Bone* bone, const std::string& event, int originFrame, int currentFrame) {
        // The callback captures a plain pointer: the bullet holds the armature, and a counted
        // reference back to the bullet would keep both alive for good.
        forwardFrameEvent(bone, event, originFrame, currentFrame);
      });
  main_->getAnimation()->setMovementEventCallFunc(
      [this](engine::Armature* armature, engine::MovementEventType type, const std::string& id) {
        forwardMovementEvent(armature, type, id);
      });
  setProperty("id", DataType::INT, &kindId_);
  // Made with the bullet, so that no hit of a battle makes them; a flight lands a few hits.
  (void)sparkOf(spark_, kSparkFile);
  (void)sparkOf(rangeSpark_, kRangeSparkFile);
  // Kept from the row, which answers copies: a flight reads them without allocating.
  placement_ = info->getPlacementAnm();
  makeStreak(info->getStreakImg());
  hitRoles_.reserve(kHitsReserved);
  hitObstacles_.reserve(kHitsReserved);
  // The behaviours are made last, so that each finds the bullet with its row, armature, sparks and
  // trail in place.
  const ModelArray rows = DataBaseService::getInstance()->findByPropetry(
      BulletHaveActionInfo::CLAZZ, BulletHaveActionInfo::kBulletId, bulletId);
  for (ModelBase* row : rows) {
    if (BulletAction* action = BulletAction::create(static_cast<BulletHaveActionInfo*>(row), this))
      keepAction(action);
  }
  return true;
}

void BulletBaseSprite::keepAction(BulletAction* action) {
  actions_.pushBack(action);
  if (!action->stepsInFlight())
    return;
  // If A, B and C are the kind's behaviours and A has no flight step, B is kept here and C goes to
  // the list. flyPiece walks them in that same order.
  if (!firstFlightAction_)
    firstFlightAction_ = action;
  else
    moreFlightActions_.push_back(action);
}

// The order matters. The behaviours reset first and so still see the previous flight's owner and
// position. showFresh needs the owner set by takeOwner to choose the flip, and placeStreak needs
// the launch point and angle set by placeAtStart.
void BulletBaseSprite::resetState(BulletVO& descriptor) {
  for (BulletAction* action : actions_) action->resetState();
  takeOwner(descriptor);
  placeAtStart(descriptor);
  showFresh(descriptor);
  placeStreak();
}

void BulletBaseSprite::takeOwner(BulletVO& descriptor) {
  OwnerSpriteBase* owner = descriptor.getOwner();
  owner_ = handleOf(owner);
  type_ = owner ? owner->getDtype() : 0;
  attackNature_.setWeaponType(static_cast<AttackNature::WeaponType>(bulletInfo_->getWeaponType()));
  // Read from the row again at each flight, because setNatureType may have changed it during the
  // last one.
  attackNature_.setNatureType(static_cast<AttackNature::NatureType>(bulletInfo_->getNatureType()));
  attackNature_.setDamagePercent(descriptor.getDamagePercent());
  // The hit rate is fixed at launch, whereas ownerAttack asks the owner at the time of the hit.
  attackNature_.setHitRate(owner ? owner->getHitRate() : 0);
}

void BulletBaseSprite::placeAtStart(BulletVO& descriptor) {
  range_ = descriptor.getRange();
  bombing_ = false;
  muzzleOffsetX_ = descriptor.getOffsetX();
  muzzleOffsetY_ = descriptor.getOffsetY();
  isDisplayTrack_ = false;
  traceBullet_ = nullptr;
  r_ = descriptor.getAngle();
  // The offsets are distances along the angle, X weighted by the cosine and Y by the sine. From
  // (100, 50) with both offsets 20, angle 0 launches at (120, 50) and angle 90 at (100, 70).
  startX_ = descriptor.getStartX() + muzzleOffsetX_ * static_cast<float>(std::cos(radians(r_)));
  startY_ = descriptor.getStartY() + muzzleOffsetY_ * static_cast<float>(std::sin(radians(r_)));
  setX(startX_);
  setY(startY_);
  ay_ = 0.0f;
  ax_ = 0.0f;
  bombBodyLevel_ = descriptor.getBombBodyLevel();
  flyBodyLevel_ = descriptor.getFlyBodyLevel();
  endReason_ = 0;
  moveSpeed_ = descriptor.getSpeed();
  // The node's position is set besides x and y, which hold the logical position; fly keeps both in
  // step in the same way.
  setPosition(startX_, startY_);
  setRotation(r_);
  detach();
  setLocalZOrder(kZOrder);
  hitRoles_.clear();
  hitObstacles_.clear();
  reached_ = false;
  flightSeconds_ = 0.0f;
}

void BulletBaseSprite::showFresh(const BulletVO& descriptor) {
  main_->setScaleX(1.0f);
  main_->getAnimation()->playWithIndex(0);
  const float scale = descriptor.getScale();
  setScale(scale);
  const OwnerSpriteBase* owner = getOwner();
  const bool flipped = owner && owner->getScaleX() < 0 && bulletInfo_->getFlipY() != 0;
  // This has to follow setScale, which writes both axes. With scale 0.8, an owner whose x scale is
  // negative and a kind with flipY set, the y scale becomes -0.8; otherwise it is 0.8.
  setScaleY(flipped ? -std::fabs(scale) : std::fabs(scale));
  // onReach hid the armature, so the children are shown again. That also uncovers the sparks,
  // which the loop further down hides until a hit asks for one.
  for (engine::Node* child : getChildren()) child->setVisible(true);
  main_->setRotation(0.0f);
  // Whole already, the bullet's opacity handed down again would only read the nodes under it
  // (the sparks and their pictures) to set what they show already; the armature's, set next,
  // is handed down its bones.
  if (getOpacity() != 255 || getDisplayedOpacity() != 255)
    setOpacity(255);
  // The flight starts transparent, and fadeIn raises the opacity from here. It comes after the
  // bullet's own opacity, which would otherwise be handed down over it.
  main_->setOpacity(0);
  for (engine::ParticleSystemQuad* spark : {spark_.get(), rangeSpark_.get()}) {
    if (spark)
      spark->setVisible(false);
  }
  setVisible(true);
}

void BulletBaseSprite::makeStreak(const std::string& picture) {
  if (picture.empty())
    return;
  engine::Sprite* trail = engine::Sprite::create(picture);
  if (!trail) {
    LOG_WARNING("bullet %d: trail picture %s cannot be read", kindId_.getValue(), picture.c_str());
    return;
  }
  // Anchored at the middle of its right edge, the trail has its front end on the bullet and grows
  // backwards when its x scale rises. It gets a parent only in followWithStreak.
  trail->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
  streak_ = trail;
}

void BulletBaseSprite::placeStreak() {
  if (!streak_)
    return;
  // Zero width keeps the trail unseen until the first piece has flown some distance.
  streak_->setScaleX(0.0f);
  streak_->setPosition(startX_, startY_);
  streak_->setRotation(r_);
  streak_->setVisible(true);
}

// ---- the flight ----

OwnerSpriteBase* BulletBaseSprite::getOwner() const {
  return ActorHandles::getInstance().resolve(owner_);
}

void BulletBaseSprite::setNatureType(int natureType) {
  attackNature_.setNatureType(static_cast<AttackNature::NatureType>(natureType));
}

void BulletBaseSprite::move(float dt) {
  if (!isVisible() || reached_)
    return;
  if (isDisplayTrack_) {
    raceToLanding(dt);
    return;
  }
  (void)flyPiece(dt);
}

bool BulletBaseSprite::flyPiece(float dt) {
  // Behaviours are moved even while the bullet explodes, since a blast may need its steps. One of
  // them may also start the explosion or end the bullet, so the flags are tested after them.
  if (firstFlightAction_)
    firstFlightAction_->move(dt);
  for (BulletAction* action : moreFlightActions_) action->move(dt);
  fadeIn(dt);
  if (bombing_ || reached_)
    return false;
  const double fromStartX = static_cast<double>(getX()) - startX_;
  const double fromStartY = static_cast<double>(getY()) - startY_;
  // The distance is the straight line from the launch point, tested before the piece is flown.
  // With range 300 and 20 units a piece, the bullet at exactly 300 still moves to 320 and ends on
  // the next call.
  if (std::sqrt(fromStartX * fromStartX + fromStartY * fromStartY) > range_) {
    // Set before the collision is sent out, because showSpark picks the range spark by it.
    endReason_ = kEndedByRange;
    onCollision(nullptr, true);
    return false;
  }
  // Speeds are given per sixtieth of a second: a dt of 1/30 s gives k = 2, twice the movement.
  fly(dt / kFrameSeconds);
  return !reached_;
}

void BulletBaseSprite::fly(float k) {
  const double r = radians(r_);
  const double acceleration = bulletInfo_->getAcceleration();
  // ax_ and ay_ are velocities gathered over the flight, added to the constant moveSpeed_ along
  // r_. At angle 0 with speed 10, gravity 0.5, no acceleration and k = 1, the first piece moves
  // (10, -0.5) and the second (10, -1). r_ itself stays unchanged; only the picture turns.
  ax_ += static_cast<float>(std::cos(r) * acceleration * k);
  ay_ += static_cast<float>(std::sin(r) * acceleration * k);
  ay_ -= bulletInfo_->getGravity() * k;
  const double dx = std::cos(r) * moveSpeed_ * k + static_cast<double>(k) * ax_;
  const double dy = std::sin(r) * moveSpeed_ * k + static_cast<double>(ay_) * k;
  const double x = getX() + dx;
  const double y = getY() + dy;
  setX(static_cast<float>(x));
  setY(static_cast<float>(y));
  // Without movement atan2 would answer 0 and snap the picture level, so the last rotation is
  // kept.
  if (dx != 0.0 || dy != 0.0)
    setRotation(static_cast<float>(360.0 - std::atan2(dy, dx) * kDegrees));
  checkRemove();
  setPosition(static_cast<float>(x), static_cast<float>(y));
  followWithStreak();
}

void BulletBaseSprite::raceToLanding(float dt) {
  GameService* game = GameService::getInstance();
  // At a dt of 1/60 s, 600 pieces cover 10 seconds of flight.
  for (int piece = 0; piece < kMostRacePieces; ++piece) {
    if (!flyPiece(dt))
      return;
    // The whole path is flown inside one call of move, so the race has to test the shapes itself
    // after each piece or it would pass through them.
    if (game->collisionCheckShape(getBoundingBox())) {
      onCollision(nullptr, false);
      return;
    }
  }
  // Still in flight after the most pieces: it lands where the race stopped.
  onReach();
}

void BulletBaseSprite::fadeIn(float dt) {
  // Tested before dt is added, so the piece that passes the end of the fade still runs and sets
  // full opacity.
  if (flightSeconds_ > kFadeDelay + kFadeTime)
    return;
  flightSeconds_ += dt;
  // At 0.005 s the share is clamped to 0, at 0.015 s it is 0.5 and gives opacity 127, and from
  // 0.02 s on it is 1 and gives 255.
  const float share = std::min(std::max((flightSeconds_ - kFadeDelay) / kFadeTime, 0.0f), 1.0f);
  const auto opacity = static_cast<uint8_t>(share * 255.0f);
  // The same opacity again would only walk the armature's bones to hand down what they show.
  if (opacity != main_->getOpacity())
    main_->setOpacity(opacity);
}

void BulletBaseSprite::followWithStreak() {
  if (!streak_ || !getParent())
    return;
  // The trail stays on the layer its bullet flies on from one flight to the next: moving it
  // there costs a search of the layer's children, which grow with the bullets in flight.
  if (streak_->getParent() != getParent()) {
    streak_->removeFromParentAndCleanup(false);
    getParent()->addChild(streak_.get(), kZOrder - 1);
  }
  const double fromStartX = static_cast<double>(getX()) - startX_;
  const double fromStartY = static_cast<double>(getY()) - startY_;
  const double flown = std::sqrt(fromStartX * fromStartX + fromStartY * fromStartY);
  const float width = streak_->getContentSize().width;
  // The trail is a sibling of the bullet and not its child, so position and rotation have to be
  // copied at every piece.
  streak_->setPosition(getX(), getY());
  streak_->setRotation(getRotation());
  // The scale turns a length into a share of the picture's width. For a picture 30 wide, 15 units
  // flown give 0.5, and anything from 60 units on gives 2. A width of 0 is left out, as it would
  // divide by zero.
  if (width > 0.0f)
    streak_->setScaleX(static_cast<float>(std::min<double>(flown, kTrailLength) / width));
}

void BulletBaseSprite::checkRemove() {
  engine::Rect box = getBoundingBox();
  const int margin = bulletInfo_->getOutScene();
  box.size.width += static_cast<float>(margin);
  box.size.height += static_cast<float>(margin);
  // Half the margin goes to each side: with margin 40, a 10 by 10 box at (100, 100) becomes 50 by
  // 50 at (80, 80).
  box.origin.x -= static_cast<float>(margin / 2);
  box.origin.y -= static_cast<float>(margin / 2);
  if (!GameService::getInstance()->isInVisibleRange(box, false))
    onCollision(nullptr, true);
}

void BulletBaseSprite::onCollision(engine::Node* target, bool forced) {
  if (!GameService::getInstance()->getGameing() || !isVisible() || reached_ || bombing_)
    return;
  // The cast gives null for a null target and for a node that is no role, so the behaviours see
  // both alike.
  auto* role = dynamic_cast<RoleBaseSprite*>(target);
  if (isDisplayTrack_ && role)
    return;
  for (BulletAction* action : actions_) action->onCollision(role, forced);
}

void BulletBaseSprite::reverseType() {
  if (reached_)
    return;
  // An angle of 30 becomes 150: the cosine changes sign and the sine stays, so the shot turns back
  // horizontally while its own speed keeps its vertical part.
  r_ = 180.0f - r_;
  ay_ = 0.0f;
  setRotation(getRotation() + 180.0f);
  for (BulletAction* action : actions_) action->onReverse();
}

bool BulletBaseSprite::checkAttOb(int obstacleIndex) const {
  // An ended bullet or a landing preview hits no obstacle.
  if (reached_ || isDisplayTrack_)
    return true;
  if (std::find(hitObstacles_.begin(), hitObstacles_.end(), obstacleIndex) != hitObstacles_.end())
    return true;
  // Asked about obstacles 4, 4 and 7 in one flight, the answers are false, true and false. A false
  // answer therefore means the hit still has to be dealt with; placeAtStart empties the list for
  // the next flight.
  hitObstacles_.push_back(obstacleIndex);
  return false;
}

// ---- hits, blasts and the end ----

int BulletBaseSprite::ownerAttack() const {
  OwnerSpriteBase* owner = getOwner();
  return owner ? owner->getAtt(attackNature_.getWeaponType()) : 0;
}

// The knock-back is the owner's value times the cosine of the angle: full at 0 degrees, reversed
// at 180 and close to nothing at 90. A call without `once` neither looks at the list of damaged
// roles nor adds to it.
void BulletBaseSprite::attRole(RoleBaseSprite* role, bool once) {
  if (!role)
    return;
  if (once) {
    const int index = role->getIndex();
    if (std::find(hitRoles_.begin(), hitRoles_.end(), index) != hitRoles_.end())
      return;
    // Recorded before the damage, so a call that comes back for the same role while it is being
    // hit returns above.
    hitRoles_.push_back(index);
  }
  // A shooter whose life ended credits nobody: its bullet deals nothing.
  OwnerSpriteBase* owner = getOwner();
  if (!owner)
    return;
  (void)role->repulsed(owner->getAttRep() * static_cast<float>(std::cos(radians(r_))),
                       owner->getRigidity());
  const engine::Rect box = getBoundingBox();
  // The hit point travels inside attackNature_, so it has to be set before underAttack is called.
  attackNature_.setHitPoint(engine::Vec2(box.getMidX(), box.getMidY()));
  role->underAttack(ownerAttack(), owner, attackNature_, bombBodyLevel_, flyBodyLevel_, r_);
}

void BulletBaseSprite::explosion(engine::Bone* bone) {
  const engine::ColliderDetector* colliders = bone ? bone->getColliderDetector() : nullptr;
  if (isDisplayTrack_ || !colliders)
    return;
  for (const engine::ColliderBody& body : colliders->getColliderBodyList()) {
    if (body.getCalculatedVertexList().empty())
      continue;
    // The body's box is relative to the bullet, and the shift brings it to the map, where roles
    // and obstacles are tested. A role touched by several bodies is still damaged once, because
    // the blast calls attRole with `once`.
    engine::Rect box = body.getBoundingBox();
    box.origin.x += getX();
    box.origin.y += getY();
    if (type_ == kHurtsPlayer)
      blastPlayer(box);
    else
      blastEnemies(box);
  }
}

void BulletBaseSprite::blastPlayer(const engine::Rect& box) {
  auto* role = dynamic_cast<RoleBaseSprite*>(GameService::getInstance()->getUserRoleNode());
  if (role && role->collisionCheck(box, 0.0f, engine::Vec2()))
    attRole(role, true);
}

void BulletBaseSprite::blastEnemies(const engine::Rect& box) {
  GameService* game = GameService::getInstance();
  // By index: a hit may make the scripts add to the lists.
  EnemyList& enemies = game->getEnemys();
  // The size is read again on each round, so an enemy appended by a hit is tested by the same box.
  for (std::ptrdiff_t i = 0; i < enemies.size(); ++i) {
    auto* role = dynamic_cast<RoleBaseSprite*>(enemies.at(i));
    if (role && role->collisionCheck(box, 0.0f, engine::Vec2()))
      attRole(role, true);
  }
  OwnerSpriteBase* owner = getOwner();
  // Obstacles are hit only in an owner's name, the same rule attRole keeps for roles.
  if (!owner)
    return;
  ObstacleList& obstacles = game->getObstacles();
  for (std::ptrdiff_t i = 0; i < obstacles.size(); ++i) {
    auto* obstacle = dynamic_cast<ObstaclesBase*>(obstacles.at(i));
    if (obstacle && obstacle->collisionCheck(box))
      obstacle->underAttack(ownerAttack(), owner, attackNature_, bombBodyLevel_, flyBodyLevel_, r_);
  }
}

void BulletBaseSprite::onReach() {
  if (!isVisible() || reached_)
    return;
  // Set before the behaviours are told, so that one calling onReach again, or causing another
  // collision, is turned away.
  reached_ = true;
  if (isDisplayTrack_) {
    setRotation(0.0f);
    if (!placement_.empty())
      main_->getAnimation()->play(placement_);
    // A landed preview stays visible and in the battle's lists; endTrace takes it out when its
    // bullet explodes or ends.
    return;
  }
  for (BulletAction* action : actions_) action->onReach();
  // Cleared only after the behaviours ran, so that their onReach can still tell whether the bullet
  // was exploding.
  bombing_ = false;
  // Just the armature is hidden. The node stays visible, so a spark under it can play until
  // destroy.
  main_->setVisible(false);
  setRotation(0.0f);
  if (streak_)
    streak_->setVisible(false);
  leaveBattle();
  // A bullet that ends without exploding takes its landing preview along.
  endTrace();
}

void BulletBaseSprite::onBomb() {
  if (isDisplayTrack_) {
    onReach();
    return;
  }
  TriggerService::getInstance()->dispatchEvent(
      GameEvent::create(GameEventTypes::kBulletExploded, this));
  // The preview goes after the event, whose listeners can still reach it through the bullet, and
  // before the behaviours start the blast.
  endTrace();
  for (BulletAction* action : actions_) action->onBomb();
}

void BulletBaseSprite::endTrace() {
  if (!traceBullet_)
    return;
  traceBullet_->setVisible(false);
  // Queued directly, because onReach returns at once for a preview that has landed or is hidden.
  traceBullet_->leaveBattle();
  // Both onBomb and onReach come here; with the pointer cleared the second call does nothing.
  traceBullet_ = nullptr;
}

void BulletBaseSprite::leaveBattle() {
  GameService::getInstance()->getRemoveArray().pushBack(this);
  EndedBullets::getInstance().add(this, kDestroyDelay);
}

void BulletBaseSprite::destroy(float /*dt*/) {
  // Kept while it leaves the lists that hold it.
  const engine::RefPtr<BulletBaseSprite> holding(this);
  // Leaving the waiting list first keeps a bullet that is back in the pool from being ended a
  // second time.
  EndedBullets::getInstance().remove(this);
  setVisible(false);
  // The trail hangs on the map layer, so hiding the bullet does not hide it.
  if (streak_)
    streak_->setVisible(false);
  detach();
  // This comes last: once in the pool the object may be handed out for another flight.
  putBulletToPool(this);
}

void BulletBaseSprite::detach() {
  // Without the clean-up: a pooled bullet keeps what it runs for its next flight, and the
  // clean-up's walk of the children would allocate at every shot.
  removeFromParentAndCleanup(false);
}

void BulletBaseSprite::showSpark(RoleBaseSprite* role) {
  if (isDisplayTrack_)
    return;
  const engine::Rect box = getBoundingBox();
  if (role) {
    role->showSpark(engine::Vec2(box.getMidX(), box.getMidY()), r_);
    return;
  }
  engine::ParticleSystemQuad* spark = endReason_ == kEndedByRange
                                          ? sparkOf(rangeSpark_, kRangeSparkFile)
                                          : sparkOf(spark_, kSparkFile);
  if (!spark)
    return;
  const engine::Size& size = getContentSize();
  const double r = radians(r_);
  // The spark sits on the node's leading side, 5 units from its centre at (5, 5): angle 0 gives
  // (10, 5) and angle 90 gives (5, 10).
  spark->setPosition(size.width / 2 + size.width / 2 * static_cast<float>(std::cos(r)),
                     size.height / 2 + size.height / 2 * static_cast<float>(std::sin(r)));
  spark->setVisible(true);
  // The same system serves each flight, so it is restarted from its beginning at every showing.
  spark->resetSystem();
  spark->setScale(kSparkScale);
}

engine::ParticleSystemQuad* BulletBaseSprite::sparkOf(
    engine::RefPtr<engine::ParticleSystemQuad>& spark, const char* file) {
  if (!spark) {
    spark = engine::ParticleSystemQuad::create(file);
    // A failed creation leaves the pointer null, so the next request tries the file again.
    if (!spark)
      return nullptr;
    showParticlePicture(*spark, file);
    spark->setVisible(false);
    addChild(spark.get(), kSparkZOrder);
  }
  return spark.get();
}

void BulletBaseSprite::playAnimation(const std::string& name) {
  // Resumed first, since a paused armature would not advance the movement it is told to play.
  main_->resume();
  main_->getAnimation()->play(name);
}

// ---- the armature's events ----

void BulletBaseSprite::forwardFrameEvent(engine::Bone* bone, const std::string& event,
                                         int originFrame, int currentFrame) {
  // The prefix may stand anywhere in the event and the rest names the sound: "playSound_boom"
  // plays "boom". The behaviours get the whole event either way.
  const std::size_t sound = event.find(kSoundPrefix);
  for (BulletAction* action : actions_) {
    if (sound != std::string::npos)
      (void)SoundService::getInstance()->playEffect(
          event.substr(sound + std::char_traits<char>::length(kSoundPrefix)), false);
    action->onFrameEvent(bone, event, originFrame, currentFrame);
  }
}

void BulletBaseSprite::forwardMovementEvent(engine::Armature* armature,
                                            engine::MovementEventType type,
                                            const std::string& movementId) {
  for (BulletAction* action : actions_) action->animationEvent(armature, type, movementId);
}
