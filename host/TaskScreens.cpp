/*
 * Makes one of a fixed set of screens from its name, filling the cards with sample values. A card
 * or dialog is handed back through `overlay`, while the world boss entry is only run and leaves
 * `overlay` alone. The returning-player dialog needs saved state as well, so its absence is
 * written to the save before the dialog is made.
 */
#include "TaskScreens.h"

#include <cstdint>

#include "Dao/DictionaryDao.h"
#include "Dao/PlayerReturnTaskDao.h"
#include "GameUI/Layer/ReturnTask/ReturnDialog.h"
#include "GameUI/Layer/Share/GiftShareDialog.h"
#include "GameUI/Layer/Share/ShareEndlessLayer.h"
#include "GameUI/Layer/Share/SharePVPLayer.h"
#include "GameUI/Layer/Share/ShareUpPowerLayer.h"
#include "GameUI/Layer/Share/ShareVictoryLayer.h"
#include "GameUI/Layer/Share/ShareWorldBossLayer.h"
#include "GameUI/Layer/WorldBoss/WorldBossLayer.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace {

constexpr int kGiftChapter = 1;
// How long the player was away: 3 days, 5 hours and a bit.
constexpr int64_t kAwaySeconds = 3 * 86400 + 5 * 3600 + 600;

// The returning-player programme opened the game's way, as after a long absence.
void comeBackAfterAWhile() {
  const int64_t now = TimeUtil::gameSeconds();
  DictionaryDao* save = DictionaryDao::getInstance();
  const int trigger = save->findInfoIntValue("returnTriggerTime");
  // The longer of the two times is taken, so the absence is never shorter than the saved trigger
  // time. `kAwaySeconds` is 277800: a trigger of 259200 gives 277800, one of 604800 gives 604800.
  const int64_t away = kAwaySeconds > trigger ? kAwaySeconds : trigger;
  // A refused save is only logged; the check below and the dialog still follow.
  if (!save->setValue(now - away, "return_time", true))
    LOG_WARNING("gallery: the time away is not saved");
  // The check gets the same `now` the saved time was counted from, so exactly `away` seconds lie
  // between them.
  PlayerReturnTaskDao::getInstance()->checkReturnTaskOpen(now);
}

}  // namespace

namespace task_screens {

bool knows(const std::string& name) {
  return name == "ShareEndlessLayer" || name == "SharePVPLayer" || name == "ShareUpPowerLayer" ||
         name == "ShareVictoryLayer" || name == "ShareWorldBossLayer" || name == "WorldBossLayer" ||
         name == "GiftShareDialog" || name == "ReturnDialog";
}

bool open(const std::string& name, engine::RefPtr<engine::Node>* overlay) {
  if (name == "WorldBossLayer") {
    // True here says only that the entry was run, so the caller must be ready for an `overlay`
    // that is still empty.
    WorldBossLayer::addLayerWithNet();
    return true;
  }
  if (name == "ShareEndlessLayer") {
    if (ShareEndlessLayer* card = ShareEndlessLayer::createInstance()) {
      card->initWithData("4321");
      *overlay = card;
    }
  } else if (name == "SharePVPLayer") {
    if (SharePVPLayer* card = SharePVPLayer::createInstance()) {
      card->initWithData(DictionaryDao::getInstance()->findStringValue("myName"), 120, 87);
      *overlay = card;
    }
  } else if (name == "ShareUpPowerLayer") {
    if (ShareUpPowerLayer* card = ShareUpPowerLayer::createInstance()) {
      card->initWithData("56", "31");
      *overlay = card;
    }
  } else if (name == "ShareVictoryLayer") {
    if (ShareVictoryLayer* card = ShareVictoryLayer::createInstance()) {
      card->initWithData(1, 3);
      *overlay = card;
    }
  } else if (name == "ShareWorldBossLayer") {
    *overlay = ShareWorldBossLayer::createInstance();
  } else if (name == "GiftShareDialog") {
    if (GiftShareDialog* offer = GiftShareDialog::createInstance()) {
      offer->initWithInfo(kGiftChapter);
      *overlay = offer;
    }
  } else if (name == "ReturnDialog") {
    comeBackAfterAWhile();
    *overlay = ReturnDialog::createInstance(1);
  }
  // `overlay` should come in empty: when a share card with data cannot be created, the pointer is
  // left as it was and decides this answer.
  return *overlay != nullptr;
}

}  // namespace task_screens
