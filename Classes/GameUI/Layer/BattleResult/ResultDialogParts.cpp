/*
 * Applies small effects to nodes handed in by the result dialogs and decides whether a gift pack
 * is offered. Nothing is remembered between calls: offerTimedGift reads its switch and properties
 * afresh each time.
 */
#include "GameUI/Layer/BattleResult/ResultDialogParts.h"

#include "Dao/PayInfoDao.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/UiService.h"
#include "Util/NumberAction.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/ui/ControlButton.h"

namespace ResultDialogParts {

namespace {

constexpr float kBlinkSeconds = 1.0f;
constexpr int kTimedGiftKind = 11;
constexpr int kGiftEventId = 100111;

}  // namespace

void countUp(engine::Node* label, int value) {
  if (label)
    label->runAction(NumberAction::create(0, static_cast<float>(value), kCountSeconds, false));
}

void blinkForever(engine::Node* node) {
  if (!node)
    return;
  // The fade-out comes first, so a visible node starts by dimming; one full cycle takes 1 + 1 = 2
  // seconds.
  node->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::FadeOut::create(kBlinkSeconds), engine::FadeIn::create(kBlinkSeconds))));
}

void disableShare(engine::ControlButton* share) {
  if (!share)
    return;
  // Opacity alone would leave an unseen button that still reacts to touches, so it is disabled as
  // well.
  share->setOpacity(0);
  share->setEnabled(false);
}

void hideShareWhenSwitchedOff(engine::ControlButton* share) {
  if (PropertiesService::getInstance()->getIntDataForKey("show_share") == 0)
    disableShare(share);
}

void offerTimedGift() {
  PayInfoDao* pay = PayInfoDao::getInstance();
  UiService* ui = UiService::getInstance();
  if (!pay->isSwitchOn(kTimedGiftKind, 0))
    return;
  const bool video = PropertiesService::getInstance()->getIntDataForKey("playVedio") != 0;
  // A nonzero "playVedio" settles the condition at once; the package timing and IsShowGift are
  // then not asked.
  if (video || (pay->isShowTimePackage(1.0f) && ui->IsShowGift())) {
    // The gift dialog, when one opens, belongs to the running scene.
    static_cast<void>(
        ui->showGiftBag(kTimedGiftKind, 0, nullptr, AFTER_GOTO_NONE, kGiftEventId, false));
  }
}

}  // namespace ResultDialogParts
