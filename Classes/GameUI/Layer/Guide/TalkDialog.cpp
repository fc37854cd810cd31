/*
 * Plays a chain of dialogue lines. show displays one row and keeps it in talkInfo_; onNext reads
 * that row's next id and either shows the following line or hides the dialog and hands control
 * back to the tutorial. The button and the end of a tap both lead to onNext.
 */
#include "GameUI/Layer/Guide/TalkDialog.h"

#include <string>

#include "Service/DataBase/Finders/TalkInfoFinder.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "engine/base/Log.h"
#include "engine/screenfile/CCBAnimationManager.h"

const TalkDialog::Members& TalkDialog::members() {
  static const Members table = {{"roleSprite", &TalkDialog::roleSprite_},
                                {"dialogueLabel", &TalkDialog::dialogueLabel_},
                                {"nextControl", &TalkDialog::nextControl_}};
  return table;
}

const TalkDialog::Selectors& TalkDialog::selectors() {
  static const Selectors table = {{"On1", &TalkDialog::onNextControl}};
  return table;
}

bool TalkDialog::init() {
  if (!DialogLayer::init())
    return false;
  hide();
  return true;
}

void TalkDialog::show(int lineId, bool tapAdvances) {
  DialogLayer::show();
  tapAdvances_ = tapAdvances;
  // Comes after the base show, which installs the listener; removed any earlier, it would be back.
  if (!tapAdvances_)
    removeListener();
  if (nextControl_)
    nextControl_->setVisible(tapAdvances_);
  talkInfo_ = TalkInfoFinder::byId(lineId).record();
  if (!talkInfo_)
    LOG_WARNING("talk: no line %d; an empty line shows", lineId);
  if (talkInfo_) {
    // Timeline id 3 runs "cbDialogue_3". Without that timeline the text below is still set.
    const std::string timeline = "cbDialogue_" + std::to_string(talkInfo_->getTimelineId());
    engine::CCBAnimationManager* manager = getCCBAnimationManager();
    if (manager && manager->hasSequence(timeline))
      manager->runAnimationsForSequenceNamed(timeline.c_str());
    else
      LOG_WARNING("talk: the dialog has no timeline %s", timeline.c_str());
  }
  if (dialogueLabel_)
    dialogueLabel_->setString(
        talkInfo_ ? LanguageService::getInstance()->getInternationString(talkInfo_->getContent())
                  : std::string());
  setVisible(true);
}

void TalkDialog::onNext(engine::Ref* /*sender*/) {
  // An id of 0 ends the chain, and so does a missing row: its empty line is left by one tap, and
  // the tutorial goes on. tapAdvances_ is passed along, so the whole chain keeps one touch rule.
  if (talkInfo_ && talkInfo_->getNext() != 0) {
    show(talkInfo_->getNext(), tapAdvances_);
    return;
  }
  hide();
  // The last thing done here: the next step may take this dialog away.
  GuideService::getInstance()->nextGuide(0.0f);
}

void TalkDialog::onNextControl(engine::Ref* sender, engine::Control::EventType /*event*/) {
  onNext(sender);
}

void TalkDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setAdjust(false);
  UiService::getInstance()->nodeScaleAdjustWithWidth(getChildByTag(kPanelTag));
  updateUI();
}

void TalkDialog::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
  onNext(this);
}
