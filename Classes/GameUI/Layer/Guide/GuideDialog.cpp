/*
 * Aims the tutorial's hand and decides, touch by touch, whether the screen below may react.
 * initGuide stores the rectangle and the two flags that onTouchBegan reads later, so a step is set
 * up before its touches count. addGuideDialogToNode reuses the same setup with both flags off.
 */
#include "GameUI/Layer/Guide/GuideDialog.h"

#include <string>

#include "Service/Game/GuideService.h"
#include "Service/Game/UiService.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/screenfile/CCBAnimationManager.h"

const GuideDialog::Members& GuideDialog::members() {
  static const Members table = {{"guideNode", &GuideDialog::guideNode_}};
  return table;
}

GuideDialog* GuideDialog::addGuideDialogToNode(engine::Node* node, float scale) {
  return addGuideDialogToNode(node, scale, scale);
}

GuideDialog* GuideDialog::addGuideDialogToNode(engine::Node* node, float scaleX, float scaleY) {
  engine::Node* parent = node ? node->getParent() : nullptr;
  if (!parent) {
    LOG_WARNING("guide: no hand is added to a node without a parent");
    return nullptr;
  }
  // The lookup goes by name among the parent's children, so a second call for a sibling of `node`
  // returns the first hand, neither moved nor scaled again.
  if (engine::Node* existing = parent->getChildByName(kNodeName)) {
    auto* hand = dynamic_cast<GuideDialog*>(existing);
    if (!hand)
      LOG_WARNING("guide: the child %s of the node's parent is no hand", kNodeName);
    return hand;
  }
  GuideDialog* hand = createInstance();
  if (!hand)
    return nullptr;
  const engine::Rect box = node->getBoundingBox();
  hand->initGuide(engine::Vec2(box.getMidX(), box.getMidY()), box, false, false, 0.0f);
  hand->setArrowScale(scaleX, scaleY);
  hand->setName(kNodeName);
  parent->addChild(hand, kOnNodeZOrder);
  return hand;
}

void GuideDialog::initGuide(const engine::Vec2& position, const engine::Rect& rect, bool lockRange,
                            bool autoNext, float rotation) {
  // Stored before the check below, so the touch rules hold even when the file has no hand.
  rect_ = rect;
  lockRange_ = lockRange;
  autoNext_ = autoNext;
  if (!guideNode_)
    return;
  guideNode_->setPosition(position);
  guideNode_->setRotation(rotation);
}

void GuideDialog::setArrowScale(float sx, float sy) {
  if (!guideNode_)
    return;
  // Multiplying keeps the factor set in onNodeLoaded. Calls add up: a scale of 0.8 given 0.5 twice
  // ends at 0.2.
  guideNode_->setScaleX(guideNode_->getScaleX() * sx);
  guideNode_->setScaleY(guideNode_->getScaleY() * sy);
}

void GuideDialog::playTimeLine(int number) {
  const std::string name = "cbGuide_" + std::to_string(number);
  engine::CCBAnimationManager* manager = getCCBAnimationManager();
  if (!manager || !manager->hasSequence(name)) {
    LOG_WARNING("guide: the hand has no timeline %s", name.c_str());
    return;
  }
  manager->runAnimationsForSequenceNamed(name.c_str());
}

void GuideDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setAdjust(false);
  UiService::getInstance()->nodeScaleAdjust(guideNode_.get(), true);
}

bool GuideDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  // The rectangle is compared with the touch's location as it is, so a shown dialog needs its
  // rectangle in that same space.
  const bool inside = rect_.containsPoint(touch->getLocation());
  const bool swallowed = lockRange_ && !inside;
  // Read before advancing: the next step may take this dialog away.
  if (inside && autoNext_)
    GuideService::getInstance()->nextGuide(0.0f);
  return swallowed;
}
