/*
 * Turns the battle's requests into dialogs. Victory, failure and endless results are handed on to
 * `BattleResultScreens`, which picks their parent node; the revival offer, buy prompt and power-up
 * popup are built here, configured, and then added through `SceneManager`. If a dialog cannot be
 * made nothing is shown, and only the buy prompt tells its caller so through a callback.
 */
#include "GameUI/Presenter/BattleOutcomeScreens.h"

#include <utility>

#include "GameUI/Layer/Battle/ResurrectionDialog.h"
#include "GameUI/Layer/Tips/PublicDialog.h"
#include "GameUI/Layer/Tips/UpZhanLiDialog.h"
#include "GameUI/Presenter/BattleResultScreens.h"
#include "Util/SceneManager.h"

BattleOutcomeScreens* BattleOutcomeScreens::getInstance() {
  static BattleOutcomeScreens* instance = new BattleOutcomeScreens();
  return instance;
}

// The kind is cast by number, so `WinKind` and `EM_WINDIALOG_TYPE` must keep matching values.
void BattleOutcomeScreens::openWinDialog(engine::Node* battleScreen, WinKind kind) {
  // The dialog is the battle screen's (or the scene's) from here on.
  static_cast<void>(BattleResultScreens::getInstance()->showWinDialog(
      battleScreen, static_cast<EM_WINDIALOG_TYPE>(kind)));
}

void BattleOutcomeScreens::openRevivalOffer(const BattlePurchases::Ticket& ticket,
                                            bool timeVariant) {
  ResurrectionDialog* offer = ResurrectionDialog::createInstance();
  if (!offer)
    return;
  // The ticket and the time variant are set before the offer joins the scene, so it is fully
  // configured when it appears.
  offer->setRequest(ticket);
  if (timeVariant)
    offer->reliveAndAddTime();
  SceneManager::getInstance()->addNodeToScene(ResurrectionDialog::kOverlayName, offer,
                                              engine::Vec2::ZERO);
}

void BattleOutcomeScreens::openFailDialog(engine::Node* battleScreen, bool showAgain) {
  static_cast<void>(BattleResultScreens::getInstance()->showFailDialog(battleScreen, showAgain));
}

void BattleOutcomeScreens::openEndlessResult(engine::Node* battleScreen) {
  // The dialog is the battle screen's (or the scene's) from here on.
  static_cast<void>(BattleResultScreens::getInstance()->showEndlessResult(battleScreen));
}

void BattleOutcomeScreens::openBuyPrompt(BuyPrompt kind, int count, int price,
                                         std::function<void(int)> paid,
                                         std::function<void()> closed) {
  PublicDialog* prompt = PublicDialog::createInstance();
  if (!prompt) {
    // With no prompt nothing else could run `closed`, so it runs at once and a caller waiting for
    // it can go on. `paid` is not called, as nothing was bought. An empty `std::function` throws
    // when called, hence the test.
    if (closed)
      closed();
    return;
  }
  // Every kind but `kBuyGrenades` becomes the blood bag prompt; a further kind would need its own
  // branch.
  const EM_PUBLICDIALOG_TYPE type =
      kind == kBuyGrenades ? EM_PUBLICDIALOG_TYPE_GRENADE : EM_PUBLICDIALOG_TYPE_BLOOD_BAG;
  prompt->showBuy(type, count, price, std::move(paid));
  prompt->setCloseCallback(std::move(closed));
  SceneManager::getInstance()->addNodeToScene(PublicDialog::kOverlayName, prompt,
                                              engine::Vec2::ZERO);
}

engine::Node* BattleOutcomeScreens::openPowerUpPopup(int kind) {
  UpZhanLiDialog* popup = UpZhanLiDialog::createInstance(kind);
  if (popup)
    SceneManager::getInstance()->addNodeToScene(UpZhanLiDialog::kOverlayName, popup,
                                                engine::Vec2::ZERO);
  return popup;
}
