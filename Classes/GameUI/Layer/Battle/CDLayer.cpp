/*
 * Runs a cool-down as two parallel actions of equal length, one emptying the radial progress and
 * one counting down the label. `useSkill` and `setRestTime` start both, and the label's sequence
 * alone reports the end through `finish`. No separate flag says that a cool-down runs: `isCooling`
 * reads the progress percentage, and the touch listener set up by `init` asks it for each touch
 * that begins.
 */
#include "GameUI/Layer/Battle/CDLayer.h"

#include <new>
#include <utility>

#include "Dao/DictionaryDao.h"
#include "Util/NumberAction.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kMillisPerSecond = 1000.0f;
constexpr float kFullPercent = 100.0f;
// The count-down's font size is this share of the cover's width.
constexpr float kFontShareOfWidth = 0.5f;

}  // namespace

const engine::Color3B CDLayer::kCoverTint(80, 80, 80);

CDLayer* CDLayer::create(const std::string& picture, int totalMillis,
                         std::function<void()> onFinished, bool timeMode) {
  // Until `autorelease` the new object belongs to this function, so a failed `init` has to delete
  // it here; deleting null after a failed allocation does nothing.
  auto* cover = new (std::nothrow) CDLayer();
  if (cover && cover->init(picture, totalMillis, std::move(onFinished), timeMode)) {
    cover->autorelease();
    return cover;
  }
  delete cover;
  return nullptr;
}

bool CDLayer::init(const std::string& picture, int totalMillis, std::function<void()> onFinished,
                   bool timeMode) {
  if (!engine::Layer::init())
    return false;
  cover_ = engine::Sprite::create(picture);
  if (!cover_) {
    LOG_WARNING("the cool-down cover's picture %s cannot be made", picture.c_str());
    return false;
  }
  total_ = totalMillis;
  timeMode_ = timeMode;
  onFinished_ = std::move(onFinished);
  blockTouchesWhileCooling();
  const engine::Size size = cover_->getContentSize();
  setContentSize(size);
  setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  // With the anchor in the middle and honoured for positioning, `setPosition` places the cover's
  // centre, not its lower left corner.
  ignoreAnchorPointForPosition(false);
  const engine::Vec2 middle(size.width / 2.0f, size.height / 2.0f);
  cover_->setColor(kCoverTint);
  progress_ = engine::ProgressTimer::create(cover_.get());
  progress_->setType(engine::ProgressTimer::Type::RADIAL);
  progress_->setReverseDirection(true);
  // Starting at 0 makes `isCooling` false, so a fresh cover lets touches through until a cool-down
  // is started.
  progress_->setPercentage(0.0f);
  progress_->setPosition(middle);
  addChild(progress_.get());
  timeLabel_ = engine::Label::createWithSystemFont(
      "", DictionaryDao::getInstance()->findInfoStringValue(kFontKey),
      size.width * kFontShareOfWidth, engine::Size::ZERO, engine::TextHAlignment::CENTER,
      engine::TextVAlignment::CENTER);
  timeLabel_->setTextColor(engine::Color4B(255, 255, 255, 255));
  timeLabel_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  timeLabel_->setPosition(middle);
  timeLabel_->setVisible(false);
  addChild(timeLabel_.get());
  return true;
}

void CDLayer::blockTouchesWhileCooling() {
  engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // The answer is given only when a touch begins: one claimed during the cool-down stays claimed
  // even if the cool-down ends before the finger lifts.
  listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    const engine::Size size = getContentSize();
    // One unit past the far edges, so a touch on the cover's very edge is caught too.
    return engine::Rect(0.0f, 0.0f, size.width + 1.0f, size.height + 1.0f).containsPoint(point) &&
           isCooling();
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      listener, this);
}

void CDLayer::useSkill() {
  setRestTime(total_);
}

void CDLayer::setRestTime(int millis) {
  // Dropping the old actions keeps two count-downs from driving the same nodes. It also drops the
  // old sequence's last step, so a cool-down that is restarted midway does not run the finished
  // callback for its first start.
  progress_->stopAllActions();
  timeLabel_->stopAllActions();
  const float seconds = static_cast<float>(millis) / kMillisPerSecond;
  // The test guards the division by the total. With a total of 8000, a rest of 2000 ms runs 2
  // seconds from 25 % down to 0.
  if (total_ != 0) {
    timeLabel_->setVisible(true);
    progress_->runAction(engine::ProgressFromTo::create(
        seconds, static_cast<float>(millis) * kFullPercent / static_cast<float>(total_), 0.0f));
  }
  // Outside the test above on purpose: the end is reported from here, so a cover of total 0 still
  // reaches `finish`.
  timeLabel_->runAction(
      engine::Sequence::create(NumberAction::create(seconds, 0.0f, seconds, timeMode_),
                               engine::CallFunc::create([this] { finish(); })));
}

void CDLayer::finish() {
  // Hiding comes before the callback, because the callback may start a new cool-down, whose label
  // would otherwise be hidden at once.
  timeLabel_->setVisible(false);
  if (onFinished_)
    onFinished_();
}

bool CDLayer::isCooling() const {
  return progress_->getPercentage() > 0.0f;
}

void CDLayer::pause() {
  // Only the two nodes that carry actions are paused. The percentage stands still meanwhile, so a
  // cover paused during a cool-down still counts as cooling.
  progress_->pause();
  timeLabel_->pause();
}

void CDLayer::resume() {
  progress_->resume();
  timeLabel_->resume();
}
