/*
 * Turns a trigger event into queued bullets that are launched later. A run finds the shooter and
 * the volley row, works out angle, start and delay for each bullet, then moves on to the chained
 * row with the angle and offsets summed so far. Launching is left to the frame tick that init
 * starts, so no bullet flies during the run itself. Running and preloading share chainRows_ for
 * the loop cut, and both empty it before they start.
 */
#include "Action/FiredBullets.h"

#include <algorithm>
#include <cmath>

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/OwnerSpriteBase.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Service/Trigger/GameEvent.h"
#include "Util/UtilMath.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kVolleyDatum = "FiredBulletsInfo";
constexpr const char* kShooterDatum = "triggerRole";
constexpr int kAimed = -1;
constexpr double kPi = 3.14159265358979323846;

// Degrees in [0, 360): the whole degrees taken modulo 360, the fraction kept.
float reduced(double degrees) {
  // Flooring first keeps the fraction from going negative: -90.5 splits into -91 and 0.5, -91
  // wraps to 269, and the result is 269.5.
  const double whole = std::floor(degrees);
  const double wrapped = std::fmod(std::fmod(whole, 360.0) + 360.0, 360.0);
  return static_cast<float>(wrapped + (degrees - whole));
}

}  // namespace

FiredBullets::~FiredBullets() {
  // The scheduled callback holds a bare pointer to this action, so it has to be taken off before
  // the action is gone.
  if (ticking_)
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

bool FiredBullets::init(const std::string& /*name*/) {
  engine::Director::getInstance()->getScheduler()->scheduleUpdate(
      static_cast<void*>(this), 0, false, [this](float seconds) { move(seconds); });
  ticking_ = true;
  return true;
}

void FiredBullets::exec(GameEvent* event) {
  auto* shooter = dynamic_cast<OwnerSpriteBase*>(event->getObjectData(kShooterDatum));
  if (!shooter) {
    LOG_WARNING("FiredBullets: the event (type %d) has no shooter; no volley",
                event->getEventType());
    return;
  }
  engine::RefPtr<FiredBulletsInfo> link(volleyOf(event));
  chainRows_.clear();
  while (link) {
    // Noted before the next id is tested, so a row that names itself fires once and ends the
    // chain.
    chainRows_.push_back(link->getId());
    fireVolley(*shooter, *link);
    const int nextId = link->getTriggerFiredBulletsId();
    if (nextId <= 0 || chainReturnsTo(nextId))
      break;
    // The next copy is built from the old link before the assignment lets that link go.
    link = chained(*link, nextId);
  }
}

FiredBulletsInfo* FiredBullets::volleyOf(GameEvent* event) const {
  if (auto* carried = dynamic_cast<FiredBulletsInfo*>(event->getRecordData(kVolleyDatum)))
    return carried;
  return getEventRow<FiredBulletsInfo>(event);
}

engine::RefPtr<FiredBulletsInfo> FiredBullets::chained(const FiredBulletsInfo& link, int nextId) {
  FiredBulletsInfo* next = getStoredRow<FiredBulletsInfo>(nextId);
  if (!next)
    return nullptr;
  auto copy = engine::makeRef<FiredBulletsInfo>(*next);
  // The link already carries the sums of the rows before it, so they build up: attack angles 10,
  // 20 and 30 along a chain fire at 10, 30 and 60.
  copy->setAttackAngle(copy->getAttackAngle() + link.getAttackAngle());
  copy->setPointOffsetX(copy->getPointOffsetX() + link.getPointOffsetX());
  copy->setPointOffsetY(copy->getPointOffsetY() + link.getPointOffsetY());
  return copy;
}

// Only looks the id up; the callers add each id to chainRows_ themselves.
bool FiredBullets::chainReturnsTo(int rowId) {
  if (std::find(chainRows_.begin(), chainRows_.end(), rowId) == chainRows_.end())
    return false;
  LOG_WARNING("FiredBullets: the volley chain comes back to row %d; it stops there", rowId);
  return true;
}

void FiredBullets::fireVolley(OwnerSpriteBase& shooter, const FiredBulletsInfo& volley) {
  const int count = volley.getBulletCount();
  if (count <= 0)
    return;
  const std::string sound = volley.getSound();
  if (!sound.empty())
    static_cast<void>(SoundService::getInstance()->playEffect(sound, false));
  const int step = volley.getBulletAngle();
  // Centres the fan on the attack angle: 5 bullets 10 degrees apart give half 20 and leave at 20,
  // 10, 0, -10 and -20.
  const float half = static_cast<float>(step) * static_cast<float>(count - 1) * 0.5f;
  const int jitter = volley.getRandomOffsetAngle();
  const int attackAngle = volley.getAttackAngle();
  const bool relative = volley.getPointType() == 0;
  const bool facesRight = shooter.getScaleX() > 0.0f;
  const bool aimed = attackAngle == kAimed && step == kAimed;
  engine::Node* aimTarget = aimed ? GameService::getInstance()->getUserRoleNode() : nullptr;
  for (int i = 0; i < count; ++i) {
    const int fromFarEnd = count - 1 - i;
    float angle = half - static_cast<float>(step * i) +
                  static_cast<float>(UtilMath::getRandNumber(jitter + 1, -(jitter + 1)));
    // With 3 bullets, attackDelay 100 and bulletDelay 50, bullet 0 waits 200 ms facing right but
    // 100 ms facing left. The mirrored fan runs the other way round, so this makes the first shots
    // of the two facings mirror images.
    const int order = facesRight ? fromFarEnd : i;
    engine::Vec2 start(static_cast<float>(volley.getPointOffsetX()),
                       static_cast<float>(volley.getPointOffsetY()));
    if (relative) {
      const float middle = shooter.getX() + shooter.getContentSize().width * 0.5f;
      // A shooter at x 200 and 80 wide has its middle at 240; an offset of 30 starts the bullet at
      // 270 facing right, 210 facing left.
      start.x = facesRight ? middle + start.x : middle - start.x;
      start.y += shooter.getY();
      angle +=
          facesRight ? static_cast<float>(attackAngle) : 180.0f - static_cast<float>(attackAngle);
    } else {
      angle += static_cast<float>(attackAngle);
    }
    // Made at 0 degrees and turned after: an angle of exactly -1 would be taken for the
    // shooter's facing.
    engine::RefPtr<BulletVO> bullet =
        BulletVO::create(&shooter, 0.0f, volley.getFlightSpeed(), 0.0f, 0.0f, volley.getBulletId(),
                         0, 0, kLaunchRange, 1.0f);
    // Ends this volley only: bullets already queued stay queued, and the chain still goes on.
    if (!bullet)
      return;
    bullet->setAngle(angle);
    bullet->setStartX(start.x);
    bullet->setStartY(start.y);
    bullet->setRange(volley.getFlightRange());
    bullet->setScale(static_cast<float>(volley.getBulletScale()) / 100.0f);
    // Replaces the whole fan angle, jitter included, so the bullets of an aimed volley share one
    // direction. Without a player node the fan angle set above stays.
    if (aimTarget)
      bullet->setAngle(aimAt(start, *aimTarget));
    bullet->setDamagePercent(volley.getAttRatio());
    pending_.queue(std::move(bullet), volley.getAttackDelay() + order * volley.getBulletDelay());
  }
}

float FiredBullets::aimAt(const engine::Vec2& start, const engine::Node& target) {
  const engine::Rect box = target.getBoundingBox();
  const double dx = static_cast<double>(box.getMidX()) - start.x;
  const double dy = static_cast<double>(box.getMidY()) - start.y;
  // A target level with the start and to its left gives 180; one straight below gives -90, reduced
  // to 270.
  return reduced(std::atan2(dy, dx) * 180.0 / kPi);
}

// Walks the chain by id alone, without summing angles or offsets, since only the bullet ids matter
// for loading. An id of 0 or less loads nothing.
template <typename RowOf>
void FiredBullets::preloadChain(int id, RowOf rowOf) {
  chainRows_.clear();
  for (int rowId = id; rowId > 0 && !chainReturnsTo(rowId);) {
    chainRows_.push_back(rowId);
    FiredBulletsInfo* row = rowOf(rowId);
    if (!row)
      return;
    // A bullet without a row is logged by the load; the rest of the chain still loads.
    static_cast<void>(BulletBaseSprite::loadById(row->getBulletId()));
    rowId = row->getTriggerFiredBulletsId();
  }
}

void FiredBullets::loadTex(int id) {
  preloadChain(id, [](int rowId) { return getStoredRow<FiredBulletsInfo>(rowId); });
}

void FiredBullets::loadTex(int id, const engine::ValueMap& valueMap) {
  preloadChain(id,
               [&valueMap](int rowId) { return getStoredRow<FiredBulletsInfo>(rowId, valueMap); });
}
