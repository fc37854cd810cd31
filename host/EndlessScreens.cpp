/*
 * Answers gallery names with screens: the hub is pushed as a scene and leaves the caller's overlay
 * alone, while the three dialogs are made into `overlay`. Names are matched twice, in `knows` and
 * in `open`, so a new one has to go into both.
 */
#include "EndlessScreens.h"

#include <map>
#include <vector>

#include "SampleFights.h"

#include "GameUI/Layer/BattleResult/HiddenResultDialog.h"
#include "GameUI/Layer/BattleResult/WorldBossResultDialog.h"
#include "GameUI/Layer/Endless/EndlessLayerNew.h"
#include "GameUI/Layer/Endless/EndlessRewardDialog.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace endless_screens {

namespace {

// In order: a won attack, a lost one, a defence that cost 7 places with its revenge open, a held
// defence and an avenged one.
const std::vector<sample_fights::Fight> kFights = {{"Brannoc", 1800, 1110, 12, 1, 0},
                                                   {"Iselde Varr", 2600, 1120, 0, 1, 0},
                                                   {"Quill", 2100, 1110, -7, 0, 0},
                                                   {"Marrow Tenn", 1500, 1130, 0, 0, 0},
                                                   {"Ostrava", 2300, 1110, -3, 0, 1}};

constexpr int kHiddenKills = 12;
const std::map<int, int> kHiddenGoods = {{1, 1200}, {2, 30}, {3, 2}};

bool pushHub() {
  EndlessLayerNew* hub = EndlessLayerNew::createInstance();
  if (!hub)
    return false;
  SceneManager::getInstance()->pushScene(hub);
  return true;
}

}  // namespace

bool knows(const std::string& name) {
  return name == "EndlessLayerNew" || name == "EndlessRewardDialog1" ||
         name == "WorldBossResultDialog" || name == "SpecialResultDialog";
}

// An unlisted name leaves `overlay` as it was and the answer then tells what it already held, so
// `knows` has to be asked first.
bool open(const std::string& name, engine::RefPtr<engine::Node>* overlay) {
  if (name == "EndlessLayerNew")
    return pushHub();
  if (name == "EndlessRewardDialog1") {
    // The fights are written before the dialog is made, since it shows what the record holds.
    if (!sample_fights::write(kFights)) {
      LOG_WARNING("gallery: the sample PVP fights could not be written");
      return false;
    }
    *overlay = EndlessRewardDialog::createInstance(EM_ENDLESSREWARD_DIALOG_TYPE_PVP);
  } else if (name == "WorldBossResultDialog") {
    *overlay = WorldBossResultDialog::createInstance();
  } else if (name == "SpecialResultDialog") {
    *overlay = SpecialResultDialog::createInstance(kHiddenKills, kHiddenGoods);
  }
  return *overlay != nullptr;
}

}  // namespace endless_screens
