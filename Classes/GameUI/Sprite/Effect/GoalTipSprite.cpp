/*
 * Keeps an arrow at the screen edge in line with a target that is out of view. init puts the tip
 * on the scene and schedules update, which calls AI each frame. AI resolves the target's handle,
 * converts map points to screen points, and asks edgePosition for the spot, which it then clamps
 * so the picture stays whole.
 */
#include "GameUI/Sprite/Effect/GoalTipSprite.h"

#include <algorithm>
#include <cmath>

#include "Dao/DictionaryDao.h"
#include "Service/Game/ActorHandles.h"
#include "Service/Game/ActorLife.h"
#include "Service/Game/GameService.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/ui/Sprite.h"

namespace {

// The map's vertical scale on the screen: the map scale corrected by the view's aspect.
float verticalMapScale(float mapScale) {
  // With view scales of 1.2 across and 1.5 up, a map scale of 1 gives 0.8. Without a view, or with
  // a zero vertical scale, the map scale is used as it is.
  engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
  if (!view || view->getScaleY() == 0.0f)
    return mapScale;
  return mapScale * (view->getScaleX() / view->getScaleY());
}

float centreX(const engine::Rect& box) {
  return box.origin.x + box.size.width / 2.0f;
}

float centreY(const engine::Rect& box) {
  return box.origin.y + box.size.height / 2.0f;
}

// `from` moved by |length| toward the sign of `toward`.
float along(float from, float toward, float length) {
  // The sign of length is ignored, since callers pass quotients that may be negative. A toward of
  // 0 counts as negative.
  return toward > 0.0f ? from + std::fabs(length) : from - std::fabs(length);
}

}  // namespace

GoalTipSprite* GoalTipSprite::create(GoalTipType type, SpriteBase* target) {
  auto* tip = new GoalTipSprite();
  tip->autorelease();
  return tip->init(type, target) ? tip : nullptr;
}

bool GoalTipSprite::init(GoalTipType type, SpriteBase* target) {
  if (!target || !SpriteBase::init())
    return false;
  tipType_ = type;
  target_ = handleOf(target);
  point_ = engine::Vec2(target->getX(), target->getY());
  engine::Sprite* image = engine::Sprite::create(
      DictionaryDao::getInstance()->findInfoPathValue("GoalTipSpriteImg", type));
  if (!image)
    return false;
  const engine::Size size = image->getContentSize();
  setContentSize(size);
  // Placed by its centre.
  ignoreAnchorPointForPosition(false);
  setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  image->setPosition(size.width / 2.0f, size.height / 2.0f);
  addChild(image);
  // The tip is on the scene before create returns, so the caller must not add it to a parent
  // again.
  GameService::getInstance()->addChildToScene(this, kZOrder);
  scheduleUpdate();
  return true;
}

void GoalTipSprite::update(float /*dt*/) {
  AI();
}

SpriteBase* GoalTipSprite::getTarget() const {
  return ActorHandles::getInstance().resolve(target_);
}

void GoalTipSprite::AI() {
  GameService* battle = GameService::getInstance();
  const SpriteBase* target = getTarget();
  if (!target) {
    setVisible(false);  // the goal is gone: nothing to point at
    return;
  }
  // Aims at the middle of the target's box across but at its logical y, not at the middle of its
  // height.
  point_ = engine::Vec2(centreX(target->getBoundingBox()), target->getY());
  if (!battle->getShowGoalTip()) {
    setVisible(false);
    return;
  }
  const float m = battle->getMapScale();
  const float q = verticalMapScale(m);
  const float mx = battle->getNowMapX();
  const float my = battle->getNowMapY();
  // Map to screen is scale first, then the map's offset: x 500 at scale 1 with the map at -300
  // lands at 200.
  const engine::Vec2 onScreen(point_.x * m + mx, point_.y * q + my);
  if (onScreen.x > 0.0f && onScreen.x < kScreenWidth && onScreen.y > 0.0f &&
      onScreen.y < kScreenHeight) {
    setVisible(false);
    return;
  }
  setVisible(true);
  // Without a player's character the tip shows at its last place.
  const engine::Node* role = battle->getUserRoleNode();
  if (!role)
    return;
  const engine::Rect roleBox = role->getBoundingBox();
  const engine::Vec2 from(centreX(roleBox) * m + mx, centreY(roleBox) * q + my);
  // The map offset is left out because it cancels in a difference of two screen points.
  const engine::Vec2 direction(point_.x * m - centreX(roleBox) * m,
                               point_.y * q - centreY(roleBox) * q);
  engine::Vec2 place = edgePosition(from, direction);
  const engine::Size size = getContentSize();
  // A picture 40 wide keeps its centre between 20 and 780. The clamp needs a picture no larger
  // than the screen, or its lower bound would pass the upper one.
  place.x = std::clamp(place.x, size.width / 2.0f, kScreenWidth - size.width / 2.0f);
  place.y = std::clamp(place.y, size.height / 2.0f, kScreenHeight - size.height / 2.0f);
  setX(place.x);
  setY(place.y);
  setPosition(place);
}

// First crosses the line with the top or bottom edge, then switches to a side edge if that point
// lies beyond it. From (400, 240) along (100, 100) the x is 400 + 240 = 640, inside the screen, so
// the top edge stands.
engine::Vec2 GoalTipSprite::edgePosition(const engine::Vec2& from,
                                         const engine::Vec2& direction) const {
  const engine::Size size = getContentSize();
  const float vx = direction.x;
  const float vy = direction.y;
  if (vx == 0.0f && vy == 0.0f)
    return from;  // no direction to point in: the tip stays by the character
  // Where the line crosses the top or the bottom edge.
  engine::Vec2 place;
  if (vy > 0.0f) {
    place.x = along(from.x, vx, (kScreenHeight - from.y) * vx / vy);
    place.y = kScreenHeight - size.height / 2.0f;
  } else {
    // A level direction lands here with vy at 0. With from.y above 0 the quotient is infinite,
    // which pushes x past a side edge, and the side branch then yields from.y as the height.
    place.x = along(from.x, vx, from.y * vx / vy);
    place.y = size.height / 2.0f;
  }
  // Past the left or right edge it crosses that one instead.
  if (place.x < 0.0f) {
    place.x = size.width / 2.0f;
    place.y = along(from.y, vy, from.x * vy / vx);
  } else if (place.x > kScreenWidth) {
    place.x = kScreenWidth - size.width / 2.0f;
    // From (400, 240) along (300, 100) the top crossing is at x 1120, so the right edge is used
    // and y becomes 240 + 400 x 100 / 300, about 373.
    place.y = along(from.y, vy, (kScreenWidth - from.x) * vy / vx);
  }
  return place;
}
