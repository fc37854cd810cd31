/*
 * Creates a result dialog, prepares it where needed, and has `place` attach it to the battle
 * screen or, without one, through `GameService`. A dialog that cannot be created is returned as
 * null and never reaches `place`.
 */
#include "GameUI/Presenter/BattleResultScreens.h"

#include "GameUI/Layer/BattleResult/EndlessResultDialog.h"
#include "GameUI/Layer/BattleResult/SettlementFailDialog.h"
#include "Service/Game/GameService.h"
#include "engine/scene/Node.h"

BattleResultScreens* BattleResultScreens::getInstance() {
  static BattleResultScreens* instance = new BattleResultScreens();
  return instance;
}

engine::Node* BattleResultScreens::showWinDialog(engine::Node* battleScreen,
                                                 EM_WINDIALOG_TYPE kind) {
  WinDialog* dialog = WinDialog::createInstance(kind);
  if (dialog)
    place(battleScreen, dialog);
  return dialog;
}

engine::Node* BattleResultScreens::showFailDialog(engine::Node* battleScreen, bool showAgain) {
  SettlementFailDialog* dialog = SettlementFailDialog::createInstance();
  if (!dialog)
    return nullptr;
  // The replay choice is set before the timeline starts and the dialog is attached, so the entry
  // never shows the wrong state.
  dialog->setShowAgain(showAgain);
  dialog->playTimeLine();
  place(battleScreen, dialog);
  return dialog;
}

engine::Node* BattleResultScreens::showEndlessResult(engine::Node* battleScreen) {
  EndlessResultDialog* dialog = EndlessResultDialog::createInstance();
  if (dialog)
    place(battleScreen, dialog);
  return dialog;
}

// `dialog` must not be null, which the callers check. Both routes use the same z-order, so the
// stacking does not depend on which parent was found.
void BattleResultScreens::place(engine::Node* battleScreen, engine::Node* dialog) {
  if (battleScreen)
    battleScreen->addChild(dialog, kZOrder);
  else
    GameService::getInstance()->addChildToScene(dialog, kZOrder);
}
