#include "EndlessScreens.h"

#include <map>

#include "Dao/PVPDao.h"
#include "GameUI/Layer/BattleResult/HiddenResultDialog.h"
#include "GameUI/Layer/BattleResult/WorldBossResultDialog.h"
#include "GameUI/Layer/Endless/EndlessLayerNew.h"
#include "GameUI/Layer/Endless/EndlessRewardDialog.h"
#include "Model/Data/PVPRecord.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace endless_screens {

namespace {

// One fight of the sample history and the revenge state it ends in.
struct Fight {
  const char* name;
  int power;
  int skinId;
  int rankChange;
  int isAttack;
  int revengeStatus;
};

constexpr Fight kFights[] = {{"Brannoc", 1800, 1110, 12, 1, 0},
                             {"Iselde Varr", 2600, 1120, 0, 1, 0},
                             {"Quill", 2100, 1110, -7, 0, 0},
                             {"Marrow Tenn", 1500, 1130, 0, 0, 0},
                             {"Ostrava", 2300, 1110, -3, 0, 1}};

constexpr int kHiddenKills = 12;
const std::map<int, int> kHiddenGoods = {{1, 1200}, {2, 30}, {3, 2}};

bool writeFights() {
  PVPDao* pvp = PVPDao::getInstance();
  for (const Fight& fight : kFights) {
    if (!pvp->savePVPRecord(fight.name, fight.power, "ui/Weapon/Weapom_Hero_1.png", fight.skinId,
                            fight.rankChange, fight.isAttack))
      return false;
  }
  const ModelArray history = pvp->getPVPRecord();
  for (ModelBase* row : history) {
    auto* record = static_cast<PVPRecord*>(row);
    for (const Fight& fight : kFights) {
      if (record->getName() == fight.name && fight.revengeStatus != 0 &&
          !pvp->saveRecordStatus(record, fight.revengeStatus))
        return false;
    }
  }
  return true;
}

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

bool open(const std::string& name, engine::RefPtr<engine::Node>* overlay) {
  if (name == "EndlessLayerNew")
    return pushHub();
  if (name == "EndlessRewardDialog1") {
    if (!writeFights()) {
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
