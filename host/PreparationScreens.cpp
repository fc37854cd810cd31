/*
 * Opens a battle preparation screen from a gallery name whose digit is the screen's kind. `open`
 * first puts in place what the kind needs, a story stage or a PVP opponent, and then lets the UI
 * service show the screen as after a gift pack; the world boss kind is created and pushed here
 * instead. The choices go into the shared game service and the dictionary, so they outlast the
 * call.
 */
#include "PreparationScreens.h"

#include <algorithm>
#include <iterator>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Battle/ReadyLayer.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Data/PVPDataObj.h"
#include "Service/DataBase/Finders/CrossInfoFinder.h"
#include "Service/DataBase/Finders/CrossmapInfoFinder.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GiftDialogPresenter.h"
#include "Service/Game/UiService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"

namespace preparation_screens {

namespace {

constexpr const char* kSpentPvp = "ReadyLayer5Spent";
constexpr int kStoryStage = 11;
constexpr int kSectionsPerStage = 10;

// Both records are looked up before either is set, so a missing one leaves the game's current
// choice as it was. The map's id is the stage's times ten: 11 gives 110.
[[nodiscard]] bool chooseStory() {
  CrossInfo* stage = CrossInfoFinder::byId(kStoryStage).record();
  CrossmapInfo* map = CrossmapInfoFinder::byId(kStoryStage * kSectionsPerStage).record();
  if (!stage || !map)
    return false;
  GameService::getInstance()->setCrossInfo(stage);
  GameService::getInstance()->setCrossmapInfo(map);
  return true;
}

void choosePvp() {
  engine::RefPtr<PVPDataObj> opponent(PVPDataObj::create());
  GameService::getInstance()->setPvpData(opponent.get());
}

// Copies the allowed number of fights into the count of used ones, which puts the count at its
// limit.
[[nodiscard]] bool useUpPvpFights() {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  return dictionary->setValue(dictionary->findInfoIntValue("pvp_max_change_num"), "pvp_change_num",
                              true);
}

// The scene count grows when the screen was pushed.
[[nodiscard]] bool afterGiftPack(int kind) {
  engine::Director* director = engine::Director::getInstance();
  const auto scenes = director->getSceneCount();
  UiService* ui = UiService::getInstance();
  // The kind is turned into a target by its distance from the story kind: story gives
  // AFTER_GOTO_READY_1, the kind two above it AFTER_GOTO_READY_1 + 2. This needs both enums to run
  // in the same order without gaps.
  ui->setCloseAndGotoLayer(
      static_cast<EM_AFTER_GOTO_LAYER>(AFTER_GOTO_READY_1 + kind - READYLAYER_STORY));
  ui->showAfterLayer();
  return director->getSceneCount() > scenes;
}

}  // namespace

bool knows(const std::string& name) {
  static const char* const kNames[] = {"ReadyLayer1", "ReadyLayer2", "ReadyLayer3", "ReadyLayer4",
                                       "ReadyLayer5", kSpentPvp,     "ReadyLayer6"};
  return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

bool open(const std::string& name) {
  if (!knows(name))
    return false;
  // `knows` has passed, so a digit surely follows the ten letters of the prefix. "ReadyLayer5" and
  // "ReadyLayer5Spent" both give 5, and the second therefore gets its opponent too.
  const int kind = name[std::string("ReadyLayer").size()] - '0';
  bool ready = true;
  if (kind == READYLAYER_STORY)
    ready = chooseStory();
  if (kind == READYLAYER_PVP)
    choosePvp();
  if (name == kSpentPvp)
    ready = useUpPvpFights();
  // A failed preparation skips both branches and falls through to the warning.
  if (ready && kind != READYLAYER_WORLD_BOSS) {
    ready = afterGiftPack(kind);
  } else if (ready) {
    ReadyLayer* screen = ReadyLayer::createInstance(kind);
    if (screen)
      SceneManager::getInstance()->pushScene(screen);
    ready = screen != nullptr;
  }
  if (!ready)
    LOG_WARNING("host: the preparation screen %s could not be opened", name.c_str());
  return ready;
}

}  // namespace preparation_screens
