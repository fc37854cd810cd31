/*
 * Creates a dialog of the endless mode and puts it over the running scene, with one shared helper
 * for the sound, the name and the placing.
 */
#include "GameUI/Layer/Endless/EndlessHubButtons.h"

#include "GameUI/Layer/Endless/EndlessRewardDialog.h"
#include "GameUI/Layer/Rule/RuleDialog.h"
#include "Service/Game/SoundService.h"
#include "Util/MultiColorLabel.h"
#include "Util/SceneManager.h"

namespace EndlessHubButtons {

namespace {

void addOverlay(const char* name, engine::Node* dialog) {
  // Played before the null test, so the tap is heard even when the dialog could not be made.
  SoundService::getInstance()->playEffect("zy_button", false);
  if (!dialog)
    return;
  dialog->setName(name);
  SceneManager::getInstance()->addNodeToScene(name, dialog, engine::Vec2::ZERO);
}

}  // namespace

void openRewards() {
  addOverlay(EndlessRewardDialog::kOverlayName,
             EndlessRewardDialog::createInstance(EM_ENDLESSREWARD_DIALOG_TYPE_ENDLESS));
}

void openRules() {
  addOverlay(RuleDialog::kOverlayName, RuleDialog::createInstance(EM_RULEDIALOG_ENDLESS));
}

}  // namespace EndlessHubButtons
