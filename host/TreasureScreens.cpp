/*
 * Makes the notice band or the treasure hub by name. The band needs nothing from the save, but the
 * hub is made only after `prepareSave` has written the features, boxes, diamonds and draw count it
 * is to show. The steps of that set-up are chained through one flag, so the first refusal skips
 * the remaining writes and no hub is made.
 */
#include "TreasureScreens.h"

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/PlayerTreasureDao.h"
#include "GameUI/Layer/Treasure/TreasureLayer.h"
#include "GameUI/Layer/Treasure/TryPlayLayer.h"
#include "Model/Data/PlayerTreasure.h"
#include "Service/Game/PlayerService.h"
#include "engine/base/Log.h"

namespace treasure_screens {

namespace {

constexpr int kClosedBox = 810;
constexpr int kReadyBox = 811;
constexpr int kReadySlot = 2;
// Enough diamonds for a few draws, and one draw short of the first roulette chest's ten.
constexpr int kDiamonds = 200;
constexpr int kWeekDraws = 9;

// Opens both features, fills slots 1 and 2 and readies the roulette; false (logged) when the
// save refuses.
bool prepareSave() {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  PlayerTreasureDao* boxes = PlayerTreasureDao::getInstance();
  // The writes already done when a later one refuses are not taken back here.
  bool saved = dictionary->setValue(1, "isWingmanOpen", true) &&
               dictionary->setValue(1, "isBoxOpen", true) && boxes->addTreasure(kClosedBox) &&
               boxes->addTreasure(kReadyBox);
  // The goods count of each box is set to 1 besides its slot, and only an answer of 1 passes as
  // success.
  for (int box : {kClosedBox, kReadyBox})
    saved = saved && GoodsDao::getInstance()->setPlayerProps(box, 1, true) == 1;
  saved = saved && PlayerService::getInstance()->addDiamond(kDiamonds, true) &&
          dictionary->setValue(kWeekDraws, "roulette_num", true);
  for (ModelBase* row : boxes->getAllPlayerTreasure()) {
    auto* slot = static_cast<PlayerTreasure*>(row);
    if (saved && slot->getId() == kReadySlot) {
      // The box is opened first, then its time is moved by minus its own full opening time, which
      // makes it ready without a wait.
      saved =
          boxes->openTreasure(slot) && boxes->addTreasureTime(slot, -boxes->openSeconds(kReadyBox));
    }
  }
  if (!saved)
    LOG_WARNING("host: the treasure hub's save could not be prepared");
  return saved;
}

}  // namespace

bool knows(const std::string& name) {
  return name == "TreasureLayer" || name == "TryPlayLayer";
}

bool open(const std::string& name, engine::RefPtr<engine::Node>* shown) {
  if (name == "TryPlayLayer") {
    engine::RefPtr<TryPlayLayer> band(TryPlayLayer::create());
    if (band)
      band->resetPosition();
    *shown = band.get();
    return *shown != nullptr;
  }
  if (!prepareSave())
    return false;
  *shown = TreasureLayer::createInstance(TreasureLayer::kWingmanTab);
  return *shown != nullptr;
}

}  // namespace treasure_screens
