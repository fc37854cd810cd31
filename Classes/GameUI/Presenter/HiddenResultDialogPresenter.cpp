/*
 * Builds the hidden-section result dialog from the kill count and the goods, then names it and
 * adds it to the scene under that same name.
 */
#include "GameUI/Presenter/HiddenResultDialogPresenter.h"

#include <utility>

#include "GameUI/Layer/BattleResult/HiddenResultDialog.h"
#include "Util/SceneManager.h"

HiddenResultDialogPresenter* HiddenResultDialogPresenter::getInstance() {
  static HiddenResultDialogPresenter* instance = new HiddenResultDialogPresenter();
  return instance;
}

void HiddenResultDialogPresenter::presentHiddenResult(int killedEnemies, std::map<int, int> goods) {
  // The goods are moved into this call, so the parameter must not be read after it.
  SpecialResultDialog* dialog =
      SpecialResultDialog::createInstance(killedEnemies, std::move(goods));
  if (!dialog)
    return;
  dialog->setName(SpecialResultDialog::kOverlayName);
  SceneManager::getInstance()->addNodeToScene(SpecialResultDialog::kOverlayName, dialog,
                                              engine::Vec2::ZERO);
}
