// The steps of the running guide: `nextGuide` and what one step shows.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Model/Config/GuideInfo.h"
#include "Model/Data/Guide.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideOverlays.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/UiService.h"
#include "Util/SceneManager.h"
#include "Util/ScreenLayer.h"
#include "Util/StringUtil.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {

// The ending kinds of a step (its isEnd).
constexpr int kCloseOverlays = 1;
constexpr int kEndGuide = 2;
constexpr int kEndTutorialBattle = 3;
// The gift pack kind a step offers.
constexpr int kStepGiftKind = 100;
// Taken from the target's scaled width and height, so the rectangle sits inside the node.
constexpr float kTargetInset = 5.0f;

// The rectangle of a customRange text "x,y,width,height"; false when it holds fewer than four
// numbers.
[[nodiscard]] bool parseRange(const std::string& text, engine::Rect& rect) {
  std::vector<std::string> parts;
  StringUtil::splitString(text, ",", parts);
  // Parts past the fourth are ignored. Each part is read by `atoi`, so decimals are cut off:
  // "10,20,100,50" gives the origin (10, 20) and a size of 100 x 50.
  if (parts.size() < 4)
    return false;
  rect = engine::Rect(static_cast<float>(std::atoi(parts[0].c_str())),
                      static_cast<float>(std::atoi(parts[1].c_str())),
                      static_cast<float>(std::atoi(parts[2].c_str())),
                      static_cast<float>(std::atoi(parts[3].c_str())));
  return true;
}

[[nodiscard]] engine::Vec2 centreOf(const engine::Rect& rect) {
  return {rect.getMidX(), rect.getMidY()};
}

// Whether the node lies in the running scene's tree.
[[nodiscard]] bool onRunningScene(const engine::Node* node) {
  // Climbs from the node through its parents. A node that was detached, or that hangs under a
  // scene no longer running, ends at a null parent and answers false.
  const engine::Node* running = engine::Director::getInstance()->getRunningScene();
  for (const engine::Node* at = node; at; at = at->getParent()) {
    if (at == running)
      return true;
  }
  return false;
}

// Makes the overlay when it is missing and puts it on the running scene unless it is there.
void place(engine::RefPtr<engine::Node>& overlay, const char* name,
           engine::Node* (GuideOverlays::*make)()) {
  GuideOverlays* maker = GuideOverlays::registered();
  // `make` selects which of the maker's two methods builds the overlay. An existing overlay is
  // reused, so later steps work on the same node.
  if (!overlay && maker)
    overlay = (maker->*make)();
  if (!overlay || onRunningScene(overlay.get()))
    return;
  // Reached by a new overlay and by one still attached to an earlier scene. The caller's `RefPtr`
  // keeps the node alive between leaving its old parent and joining the new one.
  overlay->removeFromParent();
  SceneManager::getInstance()->addNodeToScene(name, overlay.get(), engine::Vec2(0.0f, 0.0f));
}

}  // namespace

void GuideService::nextGuide(float /*dt*/) {
  // A call scheduled by an earlier step can arrive after `endGuide` has cleared the guide; it
  // stops here.
  if (!guide_ || guide_->getId() == -1)
    return;
  // Must come before `showHand` and `showTalk`, which do nothing while their overlay is missing.
  placeOverlays();
  GuideInfo* step = findNextStep();
  if (!step) {
    LOG_WARNING("guide %d has no step %d; it ends after %d steps", guide_->getId(),
                guide_->getGuideindex() + 1, guide_->getGuideindex());
    finishGuide();
    return;
  }
  // Held for the step: an ending step lets the guide's records go.
  const engine::RefPtr<GuideInfo> held(step);
  engine::log("guide %d: step %d", step->getGuide_id(), step->getStep());
  if (!step->getShowNodeName().empty()) {
    if (engine::Node* shown = checkNodeNamed(step->getShowNodeName()))
      shown->setVisible(true);
  }
  showHand(*step);
  showTalk(*step);
  // The two flags are opposites, so every step sets the battle's state anew: one with ispause 0
  // resumes what an earlier step paused.
  GameService::getInstance()->setPause(step->getIspause() != 0, step->getIspause() == 0);
  if (step->getGiftid() != 0)
    UiService::getInstance()->showGiftBag(kStepGiftKind, step->getGiftid(), nullptr,
                                          AFTER_GOTO_NONE, 0, false);
  onEvent(step->getGuide_id(), step->getStep());
  onEvent(*step);
  // Both guide-ending cases return before the index is raised and before a next step is scheduled.
  // If step 5 ends the guide, the index saved is 4.
  switch (step->getIsend()) {
    case kCloseOverlays:
      // Only the overlays go; the guide keeps running and the next step has `placeOverlays` make
      // new ones.
      removeOverlays();
      break;
    case kEndGuide:
      finishGuide();
      return;
    case kEndTutorialBattle:
      // Finished first, so that the progress is saved and the write queue released before the
      // tutorial battle is closed.
      finishGuide();
      GameService::getInstance()->guide1Finish();
      return;
    default:
      break;
  }
  // `next` is in milliseconds and the scheduler takes seconds: 1500 becomes 1.5. The repeat count
  // of 0 makes it a single run. With `next` 0 the guide waits for another caller to run
  // `nextGuide`.
  if (step->getNext() != 0)
    engine::Director::getInstance()->getScheduler()->schedule(
        SCHEDULE_SELECTOR(GuideService::nextGuide), this,
        static_cast<float>(step->getNext()) / 1000.0f, 0, 0.0f, false);
  // Raised last and in memory only. While step 3 is being shown the index is still 2, which is
  // what `isGuiding` compares with until this line.
  guide_->setGuideindex(guide_->getGuideindex() + 1);
}

GuideInfo* GuideService::findNextStep() const {
  // Steps are numbered from 1 and the index counts those already run, so index 0 looks up step 1.
  const ModelArray rows = DataBaseService::getInstance()->findByPropetries(
      "GuideInfo", "select * from GuideInfo where guide_id = ? and step = ? limit 1",
      {SqlValue(std::int64_t{guide_->getId()}),
       SqlValue(std::int64_t{guide_->getGuideindex() + 1})},
      true);
  auto* step = rows.empty() ? nullptr : dynamic_cast<GuideInfo*>(rows.back());
  // A row whose id is -1 counts as no step, which makes `nextGuide` end the guide.
  return step && step->getId() != -1 ? step : nullptr;
}

void GuideService::placeOverlays() {
  place(talkDialog_, kTalkName, &GuideOverlays::makeTalk);
  place(guideDialog_, kHandName, &GuideOverlays::makeHand);
}

void GuideService::showHand(const GuideInfo& step) {
  auto* hand = dynamic_cast<GuideHand*>(guideDialog_.get());
  // The overlay is null when no maker is registered, and the cast then gives null too; the step
  // goes on without a hand.
  if (!hand)
    return;
  // Hidden before anything is decided, so each early return below leaves no hand or touch rules
  // from the previous step.
  hand->hideHand();
  const std::string& target = step.getTargetNodeName();
  // A customRange alone does not bring up the hand; it needs a timeline number beside it.
  if (target.empty() && step.getTimeLine() == 0)
    return;
  engine::Rect rect;
  bool pointed = false;
  // A node name takes precedence over customRange, which is read only when the name is empty.
  if (!target.empty()) {
    if (!targetOf(target, rect))
      return;  // shown without the hand
    pointed = true;
  } else if (!step.getCustomRange().empty()) {
    pointed = parseRange(step.getCustomRange(), rect);
    if (!pointed)
      LOG_WARNING("guide step %d: the range \"%s\" is not four numbers; no rectangle is shown",
                  step.getId(), step.getCustomRange().c_str());
  }
  // Without a rectangle `initGuide` is skipped, but the timeline still plays and the hand is still
  // shown.
  if (pointed) {
    engine::log("guide: the hand points at %.0f, %.0f (%.0f x %.0f)",
                static_cast<double>(rect.origin.x), static_cast<double>(rect.origin.y),
                static_cast<double>(rect.size.width), static_cast<double>(rect.size.height));
    hand->initGuide(centreOf(rect), rect, step.getLockRange() != 0, step.getAutoNext() != 0,
                    static_cast<float>(step.getRotation()));
  }
  if (step.getTimeLine() != 0)
    hand->playTimeLine(step.getTimeLine());
  hand->showHand();
  // Set after `showHand`, so that an earlier `setGuideDialogVisible(false)` has the last word for
  // this step. The flag then returns to true, so the request holds for one showing only.
  guideDialog_->setVisible(dialogVisible_);
  dialogVisible_ = true;
}

bool GuideService::targetOf(const std::string& nodeName, engine::Rect& rect) const {
  engine::Node* node = checkNodeNamed(nodeName);
  if (!node)
    return false;
  // The bounding box is in the parent's coordinates. Only its origin is converted to world space;
  // the size is scaled by the adjust factors instead.
  rect = node->getBoundingBox();
  if (engine::Node* parent = node->getParent())
    rect.origin = parent->convertToWorldSpace(rect.origin);
  // A width of 100 with a factor of 0.8 gives 100 * 0.8 - 5 = 75. The origin stays put, so the
  // inset comes off the far edges.
  rect.size.width = rect.size.width * adjustX_ - kTargetInset;
  rect.size.height = rect.size.height * adjustY_ - kTargetInset;
  return true;
}

engine::Node* GuideService::checkNodeNamed(const std::string& nodeName) const {
  // Serves both the node a step makes visible and the hand's target; with no check node set, the
  // lookup is skipped and null is answered.
  engine::Node* node = checkNode_ ? checkNode_->getNodeFromMap(nodeName) : nullptr;
  if (!node)
    LOG_WARNING("guide %d: %s names no node of the %s; the step shows without it",
                guide_ ? guide_->getId() : -1, nodeName.c_str(),
                checkNode_ ? "screen it points at" : "tutorial (none is set)");
  return node;
}

void GuideService::showTalk(const GuideInfo& step) {
  auto* talk = dynamic_cast<GuideTalk*>(talkDialog_.get());
  if (!talk)
    return;
  // Hidden first, so a step with talkid 0 clears the line left by the step before.
  talk->hideLine();
  if (step.getTalkid() != 0)
    talk->showLine(step.getTalkid(), step.getTalktype() != 0);
}
