/*
 * Builds a drop's display from its database row, lets it fall and bounce on the terrain, and once
 * collected flies it to its target, where it is added to the HUD. A reset puts a pooled prop into
 * the battle and starts its vanish timer; the movement step then falls or flies, depending on
 * whether the prop is got. Collection makes that switch and cancels the timer. Coordinates are
 * those of the scrolling stage until a prop with a fixed screen target is moved to the scene.
 * Vanishing, falling out and arriving all leave through leaveBattle, which returns the prop to the
 * pool.
 */
#include "GameUI/Sprite/Prop/Prop.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "GameUI/Sprite/ActorDisplay.h"
#include "GameUI/Sprite/Prop/PropDropTables.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/GoodsInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/GoodsDropInfoFinder.h"
#include "Service/DataBase/Finders/GoodsInfoFinder.h"
#include "Service/Game/CollisionShape.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/TriggerService.h"
#include "Util/TimeUtil.h"
#include "Util/UtilMath.h"
#include "engine/actions/Blink.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"

namespace {

const char* const kArmatureFolder = "prop";
const char* const kVanishKey = "Prop::vanish";
const char* const kGlowMovement = "wait_1";
const char* const kLevelFourGlow = "diaoluo_999";
const char* const kHigherGlow = "diaoluo_998";
constexpr int kLevelFour = 4;
// The stage's width on the design screen.
constexpr float kScreenWidth = 800.0f;
// A prop falling faster than this has left the level.
constexpr float kFellOut = -1000.0f;
// A bounce smaller than this rests the prop.
constexpr float kRestSpeed = 0.5f;
// Turns the speed round and halves it: -6 becomes 3.
constexpr float kBounce = -0.5f;
// An upward speed at or below this after a bounce is set to zero.
constexpr float kSettleSpeed = 2.0f;
constexpr int kBlinksFrom = 10;
// The upper bound is exclusive, which gives 10 to 14 blinks.
constexpr int kBlinksBelow = 15;
// The fall speeds: up after a drop, and up after a roll's throw (in tenths, min to max - 1).
constexpr int kDropVyFrom = 80;
constexpr int kDropVyBelow = 100;
constexpr int kThrowVyFrom = 60;
constexpr int kThrowVyBelow = 80;
constexpr float kTenth = 10.0f;
// Turns seconds into frames of a sixtieth, so speeds are in units per frame and a step of 0.05 s
// counts as 3 frames.
constexpr float kFramesPerSecond = 60.0f;

// The row id a class name "Prop_<id>" names, or 0 when it names none.
int rowIdOf(std::string_view className) {
  const std::string_view prefix = Prop::kClassPrefix;
  if (className.substr(0, prefix.size()) != prefix)
    return 0;
  const std::string_view digits = className.substr(prefix.size());
  int id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // The whole rest must be digits: "Prop_12" gives 12, while "Prop_12a" and "Prop_" give 0.
  return error == std::errc() && end == digits.data() + digits.size() ? id : 0;
}

// How much wider than high the view is stretched; waitEnd needs it to convert y. It is 1 without a
// view or with a zero y scale, which avoids a division by zero.
float viewScaleRatio() {
  const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
  if (!view || view->getScaleY() == 0.0f)
    return 1.0f;
  return view->getScaleX() / view->getScaleY();
}

// The height a prop rests at over the shape: one unit below a flat top, or below a slope's line
// under the box's middle (where the terrain tests a slope), so that the box still touches the
// shape in the next step and the prop stays at rest.
float surfaceUnder(const engine::Rect& box, const CollisionShape& shape) {
  const engine::Rect s = shape.getBoundingBox();
  switch (shape.getType()) {
    case CollisionShape::kSlopeHighLeft:
      // For a slope from x 0 to 100, 50 high with its foot at y 200, a box centred on x 20 rests
      // at 80 * 50 / 100 + 200 - 1 = 239.
      return (s.getMaxX() - box.getMidX()) * s.size.height / s.size.width + s.getMinY() - 1.0f;
    case CollisionShape::kSlopeHighRight:
      return (box.getMidX() - s.getMinX()) * s.size.height / s.size.width + s.getMinY() - 1.0f;
    default:
      return s.getMaxY() - 1.0f;
  }
}

}  // namespace

const std::string Prop::CLAZZ = Prop::kClassPrefix;

// The prop comes back autoreleased, so a caller that keeps it must hold a reference of its own. A
// name without a row gives null.
Prop* Prop::create(const std::string& className) {
  auto* prop = new Prop();
  if (!prop->init(className)) {
    LOG_WARNING("%s names no GoodsDropInfo row; no prop made", className.c_str());
    delete prop;
    return nullptr;
  }
  prop->endLife();  // idle in the pool until it is handed out
  prop->autorelease();
  return prop;
}

// Takes over the object passed in and deletes it when the set-up fails. Unlike create, it does not
// autorelease, so the reference passes to the caller.
void* Prop::setUpRegistered(Prop* made) {
  if (!made->init(made->getClassName())) {
    LOG_WARNING("the prop kind %s cannot be set up; no prop made", made->getClassName().c_str());
    delete made;
    return nullptr;
  }
  made->endLife();  // idle in the pool until it is handed out
  // The cast goes through Ref because a void pointer must be cast back to the very type it was
  // made from.
  return static_cast<void*>(static_cast<engine::Ref*>(made));
}

std::string Prop::getClassNameById(int rowId) {
  return kClassPrefix + std::to_string(rowId);
}

bool Prop::init(const std::string& className) {
  const int rowId = rowIdOf(className);
  if (rowId == 0)
    return false;
  const Lookup<GoodsDropInfo> row = GoodsDropInfoFinder::byId(rowId);
  if (!row.found())
    return false;
  row_ = row.record();
  id_ = row_->getId();
  setProperty("id", DataType::INT, &id_);
  setName(className);
  showDisplay(row_->getResName(), row_->getPlayName(), 1.0f);
  // Must follow showDisplay, as the glow takes its position from the display.
  addGlow(row_->getGoosId());
  return true;
}

// Sets up a kind that has no drop row. row_ stays unset, so such a kind needs its own resetState,
// since Prop's reads the row. The HUD kind -1 makes the arrival add nothing to the HUD.
bool Prop::initShowing(const std::string& armature, const std::string& movement, float scale) {
  hudKind_ = -1;
  setName(getClassName());
  // Without an armature name there is no display at all, which is why later steps test display_
  // before using it.
  if (!armature.empty())
    showDisplay(armature, movement, scale);
  return true;
}

void Prop::showDisplay(const std::string& armature, const std::string& movement, float scale) {
  if (engine::Armature* shown = ActorDisplay::createArmature(kArmatureFolder, armature, movement)) {
    display_ = shown;
  } else {
    // A missing armature is replaced by a labelled box, so the prop can still be seen and has a
    // size for collisions.
    display_ = ActorDisplay::createLabelledBox(armature, engine::Size(20.0f, 20.0f));
  }
  display_->setScale(scale);
  const engine::Size size = display_->getContentSize();
  setContentSize(engine::Size(size.width * scale, size.height * scale));
  // Puts the display's lower left corner on the prop's origin, so that it fills the content size.
  // A 40 by 60 display anchored in its middle at scale 0.5 gives a size of 20 by 30 and the
  // position (10, 15).
  display_->setPosition(display_->getAnchorPointInPoints() * scale);
  addChild(display_, kDisplayZOrder);
}

void Prop::addGlow(int goodsId) {
  const Lookup<GoodsInfo> goods = GoodsInfoFinder::byId(goodsId);
  if (!goods.found() || goods.record()->getLevel() <= kGlowAboveLevel)
    return;
  // Goods of level 4 have a glow of their own; the other levels above the threshold share one. If
  // the glow's armature cannot be made, the prop simply goes without.
  const char* glowName = goods.record()->getLevel() == kLevelFour ? kLevelFourGlow : kHigherGlow;
  if (engine::Armature* glow =
          ActorDisplay::createArmature(kArmatureFolder, glowName, kGlowMovement)) {
    glow->setPosition(display_->getPosition());
    addChild(glow, kGlowZOrder);
  }
}

engine::Armature* Prop::getArmatureDisplay() const {
  // Null both when there is no display and when the labelled box stands in, so callers must test
  // it before playing a movement.
  return dynamic_cast<engine::Armature*>(display_);
}

std::string Prop::getClassName() const {
  // Without a row this gives "Prop_0", a name that rowIdOf rejects.
  return getClassNameById(row_ ? static_cast<int>(row_->getId()) : 0);
}

// ---- class-wide ----

int Prop::dropProps(int configType, int count, float x, float y) {
  // Draws one row for each prop asked for. The result can be lower than count: an empty list or a
  // failed draw ends the loop, and a prop the pool cannot supply is skipped.
  const std::vector<GoodsDropInfo*>& candidates = PropDropTables::candidates(configType);
  int dropped = 0;
  for (int i = 0; i < count && !candidates.empty(); ++i) {
    GoodsDropInfo* row = PropDropTables::draw(candidates);
    if (!row)
      break;
    const DropElementVO description(getClassNameById(row->getId()), x, y, 0, 0, row->getGoosId(), 0,
                                    0, 0.0f, std::string());
    auto* prop = dynamic_cast<Prop*>(getDropForPool(description));
    if (!prop)
      continue;  // the pool logged it
    prop->setGetingTips(row->getGetingTips());
    // The throw is set last because startFalling zeroes vx_ and draws its own vy_. A thrown prop
    // rises at 6.0 to 7.9, slower than the 8.0 to 9.9 of a plain drop.
    prop->setVx(PropDropTables::throwVx(i));
    prop->setVy(static_cast<float>(UtilMath::getRandNumber(kThrowVyBelow, kThrowVyFrom)) / kTenth);
    ++dropped;
  }
  return dropped;
}

void Prop::loadParameters() {
  PropDropTables::loadParameters();
}

void Prop::loadTex() {
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  for (ModelBase* record : DataBaseService::getInstance()->findAll(GoodsDropInfo::CLAZZ)) {
    const std::string& name = static_cast<GoodsDropInfo*>(record)->getResName();
    if (name.empty())
      continue;
    const std::string file = "armature/prop/" + name + "/" + name + ".ExportJson";
    // A file already loaded is passed over, so rows that share an armature load it once and the
    // method can be run again.
    if (!engine::FileUtils::getInstance()->isFileExist(file))
      LOG_NOTE("the package has no prop armature %s", file.c_str());
    else if (!armatures->isFileLoaded(file))
      (void)armatures->addArmatureFileInfo(file);  // a malformed file logs its own error
  }
}

// ---- the battle's player ----

bool Prop::playerCentre(engine::Vec2& centre) {
  // Without a character the result is false and the output is left untouched, so callers must test
  // it before using the point.
  const engine::Node* role = GameService::getInstance()->getUserRoleNode();
  if (!role)
    return false;
  const engine::Rect box = role->getBoundingBox();
  centre = engine::Vec2(box.getMidX(), box.getMidY());
  return true;
}

bool Prop::wingmanPoint(engine::Vec2& point) {
  const auto* role = dynamic_cast<const UserRole*>(GameService::getInstance()->getUserRole());
  // With no wingman to fly to, the character's centre serves instead.
  if (!role || role->getWingmen().empty())
    return playerCentre(point);
  point = role->getWingmanPoint();
  return true;
}

bool Prop::playerTop(engine::Vec2& top) {
  const engine::Node* role = GameService::getInstance()->getUserRoleNode();
  if (!role)
    return false;
  const engine::Rect box = role->getBoundingBox();
  top = engine::Vec2(box.getMidX(), box.getMaxY());
  return true;
}

// ---- dropping ----

void Prop::resetState(const DropElementVO& description) {
  // Has to run first: it clears toPlayer_, which the checks below may set again.
  startFalling(description);
  targetX_ = static_cast<float>(row_->getEndX());
  targetY_ = static_cast<float>(row_->getEndY());
  engine::Vec2 centre;
  const bool player = playerCentre(centre);
  // kToPlayer in the row stands for the character's position on that axis. Each axis is tested on
  // its own, and either one is enough to mark the prop as flying to the player.
  if (row_->getEndX() == kToPlayer) {
    targetX_ = player ? centre.x : 0.0f;
    toPlayer_ = true;
  }
  if (row_->getEndY() == kToPlayer) {
    targetY_ = player ? centre.y : 0.0f;
    toPlayer_ = true;
  }
  if (engine::Armature* armature = getArmatureDisplay())
    armature->getAnimation()->play(row_->getPlayName());
  // The timer runs from the drop. geted and destroy cancel it through unscheduleAllCallbacks.
  scheduleOnce([this](float dt) { vanish(dt); }, kVanishAfterSeconds, kVanishKey);
}

void Prop::startFalling(const DropElementVO& description) {
  DropElementSprite::resetState(description);
  setScale(1.0f);
  dropTime_ = TimeUtil::currentTimeMillis();
  vy_ = static_cast<float>(UtilMath::getRandNumber(kDropVyBelow, kDropVyFrom)) / kTenth;
  vx_ = 0.0f;
  absorbed_ = false;
  toPlayer_ = false;
  // A pooled prop would otherwise carry the arrival hook of its last use into this one.
  onMoveEnd_ = nullptr;
  got_ = false;
  speed_ = kFlightSpeed;
  movable_ = true;
  // An earlier vanish leaves the display faded out, so it is shown in full again before reuse.
  if (display_) {
    display_->setVisible(true);
    display_->setOpacity(255);
  }
  setVisible(true);
  setOpacity(255);
  joinBattle();
}

void Prop::joinBattle() {
  GameService* battle = GameService::getInstance();
  setLocalZOrder(kDropZOrder);
  battle->addChildTobg(this);
  battle->joinProps(this);
}

void Prop::leaveBattle() {
  destroy(0.0f);
  GameService::getInstance()->getRemoveArray().pushBack(this);
}

void Prop::vanish(float /*dt*/) {
  // A prop without a display does not vanish this way, as the effect runs on the display. The prop
  // itself keeps moving while it blinks.
  if (!GameService::getInstance()->getGameing() || got_ || !display_)
    return;
  const int blinks = UtilMath::getRandNumber(kBlinksBelow, kBlinksFrom);
  display_->runAction(
      engine::Sequence::create(engine::Spawn::create(engine::Blink::create(kVanishSeconds, blinks),
                                                     engine::FadeOut::create(kVanishSeconds)),
                               engine::CallFunc::create([this] { vanishEnd(); })));
}

// Runs at the end of the fade. A prop collected meanwhile does not get here, because geted stops
// the display's actions; got_ is tested again all the same.
void Prop::vanishEnd() {
  if (!GameService::getInstance()->getGameing() || got_)
    return;
  leaveBattle();
}

void Prop::destroy(float /*delay*/) {
  if (engine::Armature* armature = getArmatureDisplay())
    armature->getAnimation()->playWithIndex(0);
  retain();  // the pool's books and the scene both let go below
  putDropToPool(this);
  stopAllActions();
  if (display_)
    display_->stopAllActions();
  // A vanish timer left running would fire on the prop after it has gone back to the pool.
  unscheduleAllCallbacks();
  removeFromParent();
  release();
}

// ---- moving ----

void Prop::move(float dt) {
  if (!isVisible() || !movable_)
    return;
  const float frames = dt * kFramesPerSecond;
  if (got_) {
    // True means that the prop has arrived and left the battle, so its position must not be set
    // any more.
    if (flyStep(frames))
      return;
  } else {
    // The box is taken before the step, so the terrain is tested against where the prop stood and
    // not where it is going.
    fall(frames, getBoundingBox());
  }
  setPosition(getX(), getY());
}

bool Prop::flyStep(float frames) {
  if (absorbed_) {
    engine::Vec2 point;
    // An absorbed prop aims afresh at the wingman on each step and gains speed each time, so it
    // can catch a moving target. Other props keep the target set when they were collected and
    // change to kNearSpeed close to it.
    if (wingmanPoint(point))
      setTarget(point.x + static_cast<float>(absorbedOffsetX_),
                point.y + static_cast<float>(absorbedOffsetY_));
    speed_ += kAbsorbedSpeedUp;
  } else if (std::fabs(targetX_ - getX()) < kNearDistance &&
             std::fabs(targetY_ - getY()) < kNearDistance) {
    speed_ = kNearSpeed;
  }
  const float angle = std::atan2(targetY_ - getY(), targetX_ - getX());
  setX(getX() + std::cos(angle) * speed_ * frames);
  setY(getY() + std::sin(angle) * speed_ * frames);
  // Each axis is tested alone after the step: at speed 15, remaining distances of 12 and 9 count
  // as arrived, 12 and 20 do not.
  if (speed_ >= std::fabs(targetX_ - getX()) && speed_ >= std::fabs(targetY_ - getY())) {
    setPosition(getX(), getY());
    onActionEnd();
    return true;
  }
  return false;
}

void Prop::fall(float frames, const engine::Rect& startBox) {
  setX(getX() + frames * vx_);
  // Gravity changes the speed before the height is moved, so the new speed already applies to this
  // step.
  vy_ -= kGravity * frames;
  setY(getY() + vy_ * frames);
  GameService* battle = GameService::getInstance();
  const CollisionShape* shape = battle->collisionRectAndBaseShap_fix(startBox);
  if (shape) {
    const engine::Rect s = shape->getBoundingBox();
    const engine::Rect& p = startBox;
    // The box straddles the shape's top, so this is a landing. It bounces only while falling; a
    // prop on its way up passes on.
    if (p.getMinY() <= s.getMaxY() && p.getMaxY() > s.getMaxY()) {
      if (vy_ < 0.0f)
        bounceUp(surfaceUnder(p, *shape));
    } else if (p.getMinY() > s.getMinY() && p.getMaxY() < s.getMaxY() &&
               shape->getType() == CollisionShape::kBox) {
      // The box lies within the height of a solid box, so it has met a side and is put beside it.
      // With a shape from x 100 to 300, a prop 40 wide at x 70 goes to 60, and one at 280 goes to
      // 300.
      setX(p.getMinX() < s.getMinX() && p.getMaxX() < s.getMaxX() ? s.getMinX() - p.size.width
                                                                  : s.getMaxX());
      // Forgetting the shape keeps the rest test below from lifting the prop onto the top of the
      // wall.
      shape = nullptr;
    } else if (p.getMaxY() >= s.getMinY() && p.getMinY() < s.getMinY()) {
      // Struck from below: a rise of 6 becomes a fall of 3. The shape is then dropped too, as it
      // gives no ground to rest on.
      if (vy_ > 0.0f)
        vy_ *= kBounce;
      shape = nullptr;
    } else if (shape->getType() != CollisionShape::kBox && getY() < surfaceUnder(p, *shape) &&
               vy_ < 0.0f) {
      // The box is inside a slope's bounds and has sunk below its line, so it is lifted back onto
      // the line.
      bounceUp(surfaceUnder(p, *shape));
    }
  }
  // With a shape still in hand, a speed below kFellOut also counts as rest; without one it takes
  // the prop out of the battle.
  const bool resting = (vy_ > -kRestSpeed && vy_ < kRestSpeed) || vy_ < kFellOut;
  if (shape && resting) {
    setY(surfaceUnder(startBox, *shape));
    vx_ = 0.0f;
    vy_ = 0.0f;
    return;
  }
  if (!shape && vy_ < kFellOut) {
    leaveBattle();
    return;
  }
  if (battle->getMapEnd())
    keepOnScreen();
}

void Prop::bounceUp(float surface) {
  // Both callers make sure the prop is falling, so the result points up. A fall of 6 rebounds at
  // 3, while a fall of 3 would give 1.5 and is settled to 0.
  vy_ *= kBounce;
  // The step has moved the prop down already: back on the surface, so that it does not sink
  // into the shape and the next step still finds it on top.
  setY(std::max(getY(), surface));
  // A bounce too weak to lift it by more than a few units settles it: on a slope, whose line the
  // terrain tests, such bounces would otherwise go on for ever.
  if (vy_ <= kSettleSpeed)
    vy_ = 0.0f;
}

void Prop::keepOnScreen() {
  GameService* battle = GameService::getInstance();
  const float scale = battle->getMapScale();
  const float mapX = battle->getNowMapX();
  // Both limits divide by the scale, so it has to be positive.
  if (scale <= 0.0f)
    return;
  // Solves x * scale + mapX for the screen's edges. At scale 0.5 and map x -100, the prop is held
  // between x 200 and 1800 less its own width.
  if (getX() * scale + mapX < 0.0f)
    setX(-mapX / scale);
  else if (mapX + (getX() + getContentSize().width) * scale >= kScreenWidth)
    setX((kScreenWidth - mapX) / scale - getContentSize().width);
}

// ---- collecting ----

void Prop::geted() {
  if (got_)
    return;
  setLocalZOrder(kCollectedZOrder);
  // Cancels the vanish timer. A blink or fade already under way is stopped below and its effect on
  // the display undone.
  unscheduleAllCallbacks();
  stopAllActions();
  if (display_) {
    display_->stopAllActions();
    display_->setVisible(true);
    display_->setOpacity(255);
  }
  got_ = true;
  dropStatistics();
  SoundService* sounds = SoundService::getInstance();
  engine::Vec2 top;
  if ((toPlayer_ || absorbed_) && playerTop(top)) {
    setTarget(top.x, top.y);
    sounds->playEffect("dj_pickup", false);
  } else {
    // waitEnd makes the prop movable again only while the battle runs; otherwise it stays where it
    // is.
    movable_ = false;
    waitEnd(0.0f);
    sounds->playEffect("stone_loot", false);
  }
  engine::Node* role = GameService::getInstance()->getUserRoleNode();
  ModelBase* row = row_.get();
  // The event is given the addresses of the locals row and role, so both must stay in scope until
  // dispatchEvent returns.
  GameEvent* event = GameEvent::create(GameEventTypes::kPropPickedUp, this);
  event->addData("dropInfo", GameEvent::recordDatum(&row));
  event->addData("userRole", GameEvent::objectDatum(&role));
  TriggerService::getInstance()->dispatchEvent(event);
}

void Prop::waitEnd(float /*dt*/) {
  GameService* battle = GameService::getInstance();
  if (!battle->getGameing())
    return;
  movable_ = true;
  const float scale = battle->getMapScale();
  // Turns the stage position into a screen position, so the prop does not jump when its parent
  // changes: x 600 at scale 0.5 and map x -100 becomes 200. On the scene it no longer scrolls with
  // the map while it flies to its fixed point.
  setX(getX() * scale + battle->getNowMapX());
  setY(getY() * scale * viewScaleRatio() + battle->getNowMapY());
  setPosition(getX(), getY());
  retain();  // between the two parents
  removeFromParent();
  battle->addChildToScene(this, kCollectedZOrder);
  release();
}

void Prop::onActionEnd() {
  const bool hook = absorbed_ && onMoveEnd_;
  // The hook is copied before leaveBattle hands the prop to the pool, since the next reset clears
  // the member. It is called only for an absorbed prop.
  const std::function<bool()> arrival = hook ? onMoveEnd_ : nullptr;
  leaveBattle();
  if (hook)
    (void)arrival();  // the wingman's hook reports nothing the prop acts on
  // A HUD kind of -1 means there is nothing to count. Gold also plays the money animation.
  if (hudKind_ != -1) {
    GameService* battle = GameService::getInstance();
    battle->addProp(hudKind_);
    if (hudKind_ == kGoldHudKind)
      battle->playMoneyAnmation();
  }
}
