/*
 * Opens each dialog through one helper that plays the click, names the node and adds it to the
 * scene under that same name.
 */
#include "GameUI/Layer/PVP/PvpScreenButtons.h"

#include "GameUI/Layer/Endless/EndlessRewardDialog.h"
#include "GameUI/Layer/Ranking/RankDialog.h"
#include "GameUI/Layer/Rule/RuleDialog.h"
#include "Service/Game/SoundService.h"
#include "Util/MultiColorLabel.h"
#include "Util/SceneManager.h"

namespace pvp_screen_buttons {

namespace {

void addOverlay(const char* name, engine::Node* dialog) {
  SoundService::getInstance()->playEffect("zy_button", false);
  // The sound comes before this check, so a button still clicks when its dialog could not be
  // created.
  if (!dialog)
    return;
  dialog->setName(name);
  SceneManager::getInstance()->addNodeToScene(name, dialog, engine::Vec2::ZERO);
}

}  // namespace

void openHistory() {
  // The dialog is created before addOverlay runs, so its file is read before the click sounds.
  addOverlay(EndlessRewardDialog::kOverlayName,
             EndlessRewardDialog::createInstance(EM_ENDLESSREWARD_DIALOG_TYPE_PVP));
}

void openRules() {
  addOverlay(RuleDialog::kOverlayName, RuleDialog::createInstance(EM_RULEDIALOG_PVP));
}

void openRanking() {
  addOverlay(RankDialog::kOverlayName, RankDialog::createInstance(EM_RANK_DIALOG_PVP));
}

}  // namespace pvp_screen_buttons
