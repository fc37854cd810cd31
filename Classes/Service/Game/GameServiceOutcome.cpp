// The win of a battle: the celebration and, 2.5 s later, the victory dialog (see GameService.h).
#include "Model/Base/Condition.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/BattleBigSkill.h"
#include "Service/Game/BattleOutcomePresenter.h"
#include "Service/Game/BattleRole.h"
#include "Service/Game/GameService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/GameEventType.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace {

// Passed to runHitAction() to take the hit overlay off the screen, as lose() does with its own
// constant of the same value.
constexpr int kHideHitOverlay = -1;
constexpr const char* kWinSound = "js_win";

void hide(engine::Node* node) {
  if (node)
    node->setVisible(false);
}

// A null configuration is read as type 0. Every type other than the two tested here, endless
// included, falls through to kWinStory, so that kind alone does not tell win() that a
// configuration exists.
BattleOutcomePresenter::WinKind winKindOf(const CrossInfo* cross) {
  const int crossType = cross ? cross->getCrossType() : 0;
  if (crossType == CROSS_TYPE_VIP_BOSS)
    return BattleOutcomePresenter::kWinVip;
  if (crossType == CROSS_TYPE_PVP)
    return BattleOutcomePresenter::kWinPvp;
  return BattleOutcomePresenter::kWinStory;
}

}  // namespace

// Records the win before the celebration starts, so a further call while it plays returns at the
// top and cannot schedule a second victory dialog. nextLCross() clears the flag for the next
// section.
void GameService::showWin() {
  BattleState& battle = *battle_;
  if (battle.progress.getIswin() || !battle.world.getUserRole())
    return;
  // The check above makes this win a new one.
  static_cast<void>(battle.progress.recordWin());
  // A big skill still playing lets the touches through to the win.
  if (auto* bigSkill = dynamic_cast<BattleBigSkill*>(battle.screenLinks.getBigSkill()))
    bigSkill->endAtWin();
  // The world keeps moving while the win is celebrated.
  setPause(true, false);
  setTarget();
  doWin();
}

// The float fits a scheduler callback and is ignored; a late call does nothing if the win is
// already recorded or the character is gone.
void GameService::showWinWait(float /*dt*/) {
  showWin();
}

void GameService::doWin() {
  BattleState& battle = *battle_;
  BattleRole* role = getUserRole();
  if (!role)
    return;
  // A revival offer still open ends with the win: payRevival() then finds its ticket closed and
  // answers kClosed before any diamonds are charged.
  battle.purchases.closeAll();
  SoundService* sound = SoundService::getInstance();
  sound->pauseBackGroundMuisc();
  sound->playEffect(kWinSound, false);
  hide(battle.screenLinks.getJoystick());
  runHitAction(kHideHitOverlay);
  runWinAction();
  role->win();
  if (engine::Node* screen = battle.screenLinks.getScreenLayer())
    hide(screen->getChildByTag(kCountDownTag));
  // The character may be gone when the delay ends, so win() looks the role up again instead of
  // having it captured here.
  engine::Director::getInstance()->getScheduler()->scheduleOnce([this](float dt) { win(dt); }, this,
                                                                kWinDelaySeconds, kWinKey);
  battle.sections.forgetReturn();
  battle.world.killEnemies();
  battle.world.clearTextsAndProps();
  battle.world.clearBullets();
  engine::log("battle: won; the celebration plays");
}

void GameService::win(float /*dt*/) {
  BattleState& battle = *battle_;
  BattleRole* role = getUserRole();
  if (!role)
    return;
  setTarget();
  role->destroyWingman();
  hide(battle.world.getUserRole());
  engine::Node* screen = battle.screenLinks.getScreenLayer();
  if (screen)
    screen->removeChildByTag(kWinOverlayTag);
  // showWin() passed false as the second argument to keep the world moving; with true it stops
  // too, before the dialog opens.
  setPause(true, true);
  GameEvent* event = GameEvent::create(GameEventTypes::kStageWon, nullptr);
  event->addData("time", Condition::createByValue(getCrossTime()));
  TriggerService::getInstance()->dispatchEvent(event);
  const BattleOutcomePresenter::WinKind kind = winKindOf(getCrossInfo());
  // A VIP or PVP win opens its dialog without this event.
  if (kind == BattleOutcomePresenter::kWinStory && getCrossInfo())
    JniService::onEventCross(JniService::kCrossWon, getCrossInfo()->getId());
  if (BattleOutcomePresenter* screens = BattleOutcomePresenter::registered())
    screens->openWinDialog(screen, kind);
  else
    LOG_NOTE("battle: won; no screen shows the victory dialog");
  engine::log("battle: the victory dialog opens (kind %d)", static_cast<int>(kind));
}
