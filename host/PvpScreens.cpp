/*
 * Prepares and opens the PVP screens by gallery name. The set-up writes to the save and tells
 * listeners, two names push a scene, and the last builds a list of ranking rows for the caller to
 * place. Only that list is left in `overlay`; the other names answer by their result alone.
 */
#include "PvpScreens.h"

#include <vector>

#include "SampleFights.h"

#include "Dao/DictionaryDao.h"
#include "Dao/PVPDao.h"
#include "Dao/RankDao.h"
#include "GameUI/Layer/PVP/BattleChallengeLayer.h"
#include "GameUI/Layer/PVP/PVPLayer.h"
#include "GameUI/Layer/Ranking/RankCell.h"
#include "Model/Data/Rank.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"

namespace pvp_screens {

namespace {

// The sample history: every kind of fight and every revenge state.
const std::vector<sample_fights::Fight> kFights = {
    {"Brannoc", 1800, 1110, 12, 1, 0}, {"Iselde Varr", 2600, 1120, 0, 1, 0},
    {"Quill", 2100, 1110, -7, 0, 0},   {"Harrow Dane", 1900, 1160, -4, 0, -1},
    {"Ostrava", 2300, 1110, -3, 0, 1}, {"Marrow Tenn", 1500, 1120, 0, 0, 0}};

// The notification the lobby reads its area locks again on.
constexpr const char* kCheckFunction = "check_function";
constexpr int kTopRows = 3;
// A row's y is the list's top less one height for each line down to it: the first stands at 450 -
// 85 = 365, the fifth at 450 - 425 = 25.
constexpr float kRowHeight = 85.0f;
constexpr float kListLeft = 64.0f;
constexpr float kListTop = 450.0f;

// Opens the arena as the win of stage 2-5 does (the lobby's lock follows at once) and writes
// the sample history.
bool setUp() {
  // The open flag is written first, and if that fails no fights are written. If the fights fail,
  // the flag stays set but no notification goes out.
  if (!DictionaryDao::getInstance()->setValue(1, PVPDao::kOpenKey, true) ||
      !sample_fights::write(kFights)) {
    LOG_WARNING("gallery: the arena could not be opened over sample fights");
    return false;
  }
  // Posted only after both writes, so that whoever reads the state again on it finds the new
  // values.
  engine::NotificationCenter::getInstance()->postNotification(kCheckFunction);
  return true;
}

bool pushArena() {
  BattleChallengeLayer* arena = BattleChallengeLayer::createInstance();
  if (!arena)
    return false;
  SceneManager::getInstance()->pushScene(arena);
  return true;
}

bool pushThreeOpponents() {
  PVPLayer* screen = PVPLayer::createInstance();
  if (!screen)
    return false;
  SceneManager::getInstance()->pushScene(screen);
  return true;
}

// Adds one row at the list's `index`-th line: a ladder row, the gap (null), or the player's.
bool addRow(engine::Node* list, int index, Rank* row, int myPlace) {
  RankCell* cell = RankCell::createInstance();
  if (!cell)
    return false;
  // A place above 0 marks the player's own row, and it is given to the cell before the data.
  // Ladder and gap rows pass 0 and skip this.
  if (myPlace > 0)
    cell->initMyRank(myPlace, true);
  cell->initWithData(row, false);
  cell->setPosition(engine::Vec2(kListLeft, kListTop - kRowHeight * static_cast<float>(index + 1)));
  list->addChild(cell);
  return true;
}

// Builds the rows from top to bottom on a half-transparent black layer; a single row that cannot
// be made gives up the whole list.
engine::Node* rankList() {
  engine::LayerColor* list = engine::LayerColor::create(engine::Color4B(0, 0, 0, 180));
  const ModelArray top = RankDao::getInstance()->findPVPRankByRank(kTopRows);
  int index = 0;
  for (ModelBase* row : top) {
    if (!addRow(list, index++, dynamic_cast<Rank*>(row), 0))
      return nullptr;
  }
  Rank* mine = RankDao::getInstance()->findMyRankInfo();
  if (!addRow(list, index++, nullptr, 0) ||
      !addRow(list, index, mine, PVPDao::getInstance()->getMyPVPRank()))
    return nullptr;
  return list;
}

}  // namespace

bool knows(const std::string& name) {
  return name == "PvpSetUp" || name == "BattleChallengeLayer" || name == "PVPLayer" ||
         name == "RankCells";
}

// Any name not matched above the last step gets the ranking list, so `knows` has to be asked
// first.
bool open(const std::string& name, engine::RefPtr<engine::Node>* overlay) {
  if (name == "PvpSetUp")
    return setUp();
  if (name == "BattleChallengeLayer")
    return pushArena();
  if (name == "PVPLayer")
    return pushThreeOpponents();
  *overlay = rankList();
  return *overlay != nullptr;
}

}  // namespace pvp_screens
