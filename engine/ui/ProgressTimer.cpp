/*
 * Draws a sprite through a clip polygon whose shape follows a percentage. The setters store
 * clamped state or pass it to the sprite, and no polygon is cached: draw asks visibleOutline for a
 * fresh one on each call, and that picks the bar or the pie builder by type. Both builders work in
 * the timer's own space from its content size, which setSprite takes from the sprite.
 */
#include "engine/ui/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// Points of the arc of a full pie.
constexpr int kArcSteps = 90;

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  auto* timer = new (std::nothrow) ProgressTimer();
  if (timer && timer->initWithSprite(sprite)) {
    timer->autorelease();
    return timer;
  }
  delete timer;
  return nullptr;
}

ProgressTimer::ProgressTimer() = default;

ProgressTimer::~ProgressTimer() = default;

bool ProgressTimer::initWithSprite(Sprite* sprite) {
  if (!sprite) {
    LOG_NOTE("a progress timer needs a sprite");
    return false;
  }
  if (!init())
    return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setSprite(sprite);
  return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  if (!sprite)
    return;
  sprite_ = sprite;
  setContentSize(sprite_->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
  // With the value held in 0..100, the outline builders can divide by 100 and get a share from 0
  // to 1.
  percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
  // The midpoint is a fraction of the content size, not a position in points, so it keeps its
  // meaning when the sprite changes.
  midpoint_ = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
  barChangeRate_ = Vec2(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
}

void ProgressTimer::setColor(const Color3B& color) {
  Node::setColor(color);
  if (sprite_)
    sprite_->setColor(color);
}

void ProgressTimer::setOpacity(std::uint8_t opacity) {
  Node::setOpacity(opacity);
  if (sprite_)
    sprite_->setOpacity(opacity);
}

std::vector<Vec2> ProgressTimer::visibleOutline() const {
  // Zero gives no polygon at all, so draw skips the sprite. This matters for a bar with rate 0 on
  // both axes, which shows whole at any percentage above zero.
  if (percentage_ <= 0.0f)
    return {};
  return type_ == Type::BAR ? barOutline() : radialOutline();
}

std::vector<Vec2> ProgressTimer::barOutline() const {
  const Size& size = getContentSize();
  float alpha = percentage_ / 100.0f;
  // Visible share of each axis, grown around the midpoint.
  float shareX = 1.0f - barChangeRate_.x + barChangeRate_.x * alpha;
  // Rate 1 gives the plain percentage and rate 0 gives 1; at 25 percent a rate of 0.5 gives 1 -
  // 0.5 + 0.125 = 0.625.
  float shareY = 1.0f - barChangeRate_.y + barChangeRate_.y * alpha;
  // Each edge lies that share of the way from the midpoint to the border. With width 200, midpoint
  // 0.5 and share 0.25, left is (0.5 - 0.125) * 200 = 75 and right is (0.5 + 0.125) * 200 = 125.
  float left = (midpoint_.x - midpoint_.x * shareX) * size.width;
  float right = (midpoint_.x + (1.0f - midpoint_.x) * shareX) * size.width;
  float bottom = (midpoint_.y - midpoint_.y * shareY) * size.height;
  float top = (midpoint_.y + (1.0f - midpoint_.y) * shareY) * size.height;
  return {Vec2(left, bottom), Vec2(right, bottom), Vec2(right, top), Vec2(left, top)};
}

std::vector<Vec2> ProgressTimer::radialOutline() const {
  const Size& size = getContentSize();
  Vec2 centre(midpoint_.x * size.width, midpoint_.y * size.height);
  // Far enough to leave the sprite in every direction.
  float reach = 2.0f * (size.width + size.height);
  float sweep = 2.0f * kPi * percentage_ / 100.0f;
  // The step count grows with the sweep, so a step spans about 4 degrees at most: 50 percent gives
  // 45 steps over 180 degrees, and 1 percent rounds 0.9 up to 1.
  int steps = std::max(1, static_cast<int>(std::ceil(kArcSteps * percentage_ / 100.0f)));
  std::vector<Vec2> outline{centre};
  // The loop includes both ends of the arc, giving steps + 1 points after the centre; the polygon
  // closes from the last one back to the centre.
  for (int i = 0; i <= steps; ++i) {
    float angle = sweep * static_cast<float>(i) / static_cast<float>(steps);
    // Clockwise from twelve o'clock: x grows with the sine, y with the cosine.
    float x = std::sin(angle) * (reverse_ ? -1.0f : 1.0f);
    outline.push_back(centre + Vec2(x, std::cos(angle)) * reach);
  }
  return outline;
}

void ProgressTimer::draw(Canvas& canvas, const AffineTransform& nodeToCanvas) const {
  std::vector<Vec2> outline = visibleOutline();
  if (!sprite_ || outline.empty())
    return;
  // The outline is in node space, so the clip needs the same transform as the sprite. The push
  // must be matched by popClip, or the clip would stay in force for whatever is drawn next.
  canvas.pushClipPolygon(nodeToCanvas, outline);
  sprite_->draw(canvas, nodeToCanvas);
  canvas.popClip();
}

}  // namespace engine
