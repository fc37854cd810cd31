/*
 * Moves the label by one tagged action per pass and keeps the pass's remaining time beside it.
 * `resetPosition` puts the label at its start and calls `continueAction`, whose closing callback
 * calls `resetPosition` again, which makes the loop. `checkAction` counts the time down so that
 * `onEnter` can rebuild an action that `onExit` stopped.
 */
#include "GameUI/Layer/Treasure/TryPlayLayer.h"

#include <algorithm>

#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"

namespace {

const char* const kFrameKey = "try_play_frame";

}  // namespace

bool TryPlayLayer::init() {
  if (!engine::Layer::init())
    return false;
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  setContentSize(window);
  container_ = engine::Node::create();
  container_->setPosition(engine::Vec2(window.width / 2, window.height / 2));
  UiService::getInstance()->nodeScaleAdjustWithWidth(container_.get());
  addChild(container_.get());
  label_ = engine::Label::createWithSystemFont(
      LanguageService::getInstance()->getInternationString("try_message"), "", kFontSize);
  // The container's origin is the window's centre, so half the width is the right edge (at scale
  // 1), and the left anchor starts the text just outside it.
  label_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
  label_->setPosition(engine::Vec2(window.width / 2, 0.0f));
  container_->addChild(label_.get());
  return true;
}

void TryPlayLayer::resetPosition() {
  started_ = true;
  timeLeft_ = kPassSeconds;
  label_->stopAllActions();
  label_->setPosition(engine::Vec2(engine::Director::getInstance()->getWinSize().width / 2, 0.0f));
  continueAction();
}

void TryPlayLayer::continueAction() {
  const float width = engine::Director::getInstance()->getWinSize().width;
  // In a window 640 wide with a label of 300, the pass runs from 320 to -940, 1260 units in 10 s.
  // The label's right end stops at -640, well past the left edge at -320. A resumed pass starts
  // from the label's current position, so its speed stays the same.
  const engine::Vec2 end(-(width + label_->getContentSize().width), 0.0f);
  engine::Action* pass =
      engine::Sequence::create(engine::MoveTo::create(timeLeft_, end),
                               engine::CallFunc::create([this] { resetPosition(); }));
  pass->setTag(kMoveTag);
  label_->runAction(pass);
}

void TryPlayLayer::checkAction(float elapsed) {
  timeLeft_ = std::max(0.0f, timeLeft_ - elapsed);
}

void TryPlayLayer::onEnter() {
  engine::Layer::onEnter();
  if (!isScheduled(kFrameKey))
    schedule([this](float elapsed) { checkAction(elapsed); }, kFrameKey);
  // A pass that was under way when the layer left goes on in the time it had left.
  if (started_ && !label_->getActionByTag(kMoveTag))
    continueAction();
}

void TryPlayLayer::onExit() {
  engine::Layer::onExit();
  label_->stopAllActions();
}
