/*
 * Feeds queued news lines one at a time into a single clipped label and scrolls it with a tagged
 * move action. An insert starts a line at once when lineFinished_ is true and otherwise only
 * queues it; the call at the end of each move fetches the next line, so the chain runs until both
 * queues are empty. timeLeft_ follows the move's remaining time, which lets continueAction rebuild
 * the scroll after a stay outside the scene.
 */
#include "GameUI/Layer/Tips/WorldMessageLayer.h"

#include <algorithm>
#include <utility>

#include "Service/Game/UiService.h"
#include "Util/ColorLineLabel.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ClippingNode.h"

namespace {

const char* const kCheckKey = "WorldMessageLayer::check";
const char* const kFont = "Arial";
const engine::Color3B kWhite(255, 255, 255);

}  // namespace

const WorldMessageLayer::Members& WorldMessageLayer::members() {
  static const Members table = {{"middleNode", &WorldMessageLayer::middleNode_},
                                {"textNode", &WorldMessageLayer::textNode_}};
  return table;
}

void WorldMessageLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
  if (middleNode_)
    UiService::getInstance()->nodeScaleAdjust(middleNode_.get(), true);
  label_ = engine::RefPtr<ColorLineLabel>(ColorLineLabel::create("", kFont, kFontSize, kWhite));
  if (!textNode_ || !label_)
    return;
  const engine::Size window = textNode_->getContentSize();
  // The opaque rectangle is the stencil. The label is a child of the clip, not of textNode_
  // itself, so it shows only inside the window.
  engine::ClippingNode* clip = engine::ClippingNode::create(
      engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), window.width, window.height));
  clip->setAnchorPoint(engine::Vec2(0, 0));
  clip->setContentSize(window);
  clip->addChild(label_.get());
  textNode_->addChild(clip);
  label_->setPosition(engine::Vec2(window.width, kLineY));
}

void WorldMessageLayer::onEnter() {
  CCBLayer::onEnter();
  if (!isScheduled(kCheckKey))
    schedule([this](float dt) { checkAction(dt); }, kCheckKey);
}

void WorldMessageLayer::onExit() {
  CCBLayer::onExit();
  // Drops the move together with its end call; the label's position and timeLeft_ stay for
  // continueAction.
  if (label_)
    label_->stopAllActions();
}

void WorldMessageLayer::insertPlayerMessage(const std::string& line) {
  playerLines_.push_back(line);
  if (lineFinished_)
    showNextMessage();
}

void WorldMessageLayer::insertNPCMessage(const std::string& line) {
  npcLines_.push_back(line);
  if (lineFinished_)
    showNextMessage();
}

void WorldMessageLayer::showNextMessage() {
  lineFinished_ = true;
  timeLeft_ = kLineSeconds;
  std::deque<std::string>& queue = playerLines_.empty() ? npcLines_ : playerLines_;
  if (queue.empty() || !label_) {
    // lineFinished_ is still true here, so the next insert starts its line by itself.
    removeFromParentAndCleanup(false);
    return;
  }
  static_cast<void>(label_->init(queue.front(), kFont, kFontSize, kWhite));  // always true
  queue.pop_front();
  runAction();
}

const std::string& WorldMessageLayer::getLineText() const {
  static const std::string none;
  return label_ ? label_->getText() : none;
}

void WorldMessageLayer::runAction() {
  const float right = textNode_ ? textNode_->getContentSize().width : 0.0f;
  label_->setPosition(engine::Vec2(right, kLineY));
  label_->stopAllActions();
  continueAction();
  lineFinished_ = false;
}

void WorldMessageLayer::continueAction() {
  if (!label_)
    return;
  label_->stopActionByTag(kScrollTag);
  // The speed stays the same after a pause. A 200 wide line in a 400 wide window covers 600 in 10
  // s; stopped after 4 s it stands at 160 and has 360 left for 6 s, again 60 per second.
  const engine::Vec2 end(-label_->getContentSize().width, kLineY);
  engine::Action* scroll =
      engine::Sequence::create(engine::MoveTo::create(timeLeft_, end),
                               engine::CallFunc::create([this] { showNextMessage(); }));
  scroll->setTag(kScrollTag);
  label_->runAction(scroll);
}

void WorldMessageLayer::checkAction(float dt) {
  // Clamped because the last frame can overshoot the end, and a move needs a duration that is not
  // negative.
  if (!lineFinished_)
    timeLeft_ = std::max(0.0f, timeLeft_ - dt);
}
