// The world map's panel button and its start, by mode: a story stage (with the recommended-power
// prompt), a PVP fight, an endless run or a VIP boss. A start that is refused starts no battle,
// takes nothing and clears the click guard, so the panel stays usable.
#include <string>

#include "Dao/AnalyticsVocabulary.h"
#include "Dao/CrossInfoDao.h"
#include "Dao/ReadyInfoDao.h"
#include "GameUI/Layer/Map/MapLayer.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/PublicDialog.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Service/DataBase/Finders/CrossInfoFinder.h"
#include "Service/Game/BattleStartCharge.h"
#include "Service/Game/GameService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/LevelPreloader.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace {

constexpr int kMallDiamondPage = 2;
// The text of a stage whose first map is not in the package.
const char* const kMapMissingText = "map_not_ready";

void startBattle() {
  SoundService::getInstance()->pauseBackGroundMuisc();
  GameService::getInstance()->startGame(true);
}

}  // namespace

void MapLayer::onBattle(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  // Only the panel opens: the pre-battle items are spent once, by the start.
  mode_ = EM_MAPLAYER_TIMELINE_READY;
  playTimeLine();
}

void MapLayer::onStart(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  switch (mode_) {
    case EM_MAPLAYER_TIMELINE_PVP:
      startPvp();
      break;
    case EM_MAPLAYER_TIMELINE_ENDLESS:
      startEndless();
      break;
    case EM_MAPLAYER_TIMELINE_VIP_BOSS:
    case EM_MAPLAYER_TIMELINE_VIP_HELL_BOSS:
      startVipBoss();
      break;
    default:
      startStory();
      break;
  }
}

void MapLayer::refuseStart(const char* textKey) {
  if (textKey)
    showText(LanguageService::getInstance()->getInternationString(textKey));
  setClickGuarded(false);
}

// ---- the story stage ----

bool MapLayer::stageMapExists() const {
  const CrossmapInfo* section = GameService::getInstance()->getCrossmapInfo();
  return section && engine::FileUtils::getInstance()->isFileExist(
                        LevelPreloader::mapFileName(section->getMap()));
}

void MapLayer::startStory() {
  const CrossInfo* chosen = selectedCheckPoint_ ? selectedCheckPoint_->getCrossInfo() : nullptr;
  if (!chosen) {
    LOG_WARNING("map: no stage is chosen; nothing starts");
    refuseStart(nullptr);
    return;
  }
  if (!stageMapExists()) {
    LOG_WARNING("map: the map of stage %d is not in the package; nothing starts", chosen->getId());
    refuseStart(kMapMissingText);
    return;
  }
  const CrossInfo* stage = GameService::getInstance()->getCrossInfo();
  if (PlayerService::getInstance()->getPower(false) >= (stage ? stage->getTuiJianZDL() : 0)) {
    startStoryNow();
    return;
  }
  PublicDialog* prompt = PublicDialog::createInstance();
  if (!prompt) {
    refuseStart(nullptr);
    return;
  }
  // The prompt may outlive this screen (its right button starts the battle), so it holds it.
  engine::RefPtr<MapLayer> self(this);
  prompt->showGoto(EM_PUBLICDIALOG_TYPE_POWER, {}, [self] { self->startStoryNow(); });
  prompt->setCloseCallback([self] { self->setClickGuarded(false); });
  prompt->setName(PublicDialog::kOverlayName);
  SceneManager::getInstance()->addNodeToScene(PublicDialog::kOverlayName, prompt,
                                              engine::Vec2(0, 0));
}

void MapLayer::startStoryNow() {
  ReadyInfoDao::getInstance()->setConsumeAllPlayerReady();
  startBattle();
}

// ---- the fixed stages ----

void MapLayer::startPvp() {
  if (!holdFixedStage(kPvpStage))
    return;
  switch (battle_start_charge::chargePvp(GameService::getInstance()->getPvpData())) {
    case battle_start_charge::PvpCharge::kCharged:
      startBattle();
      break;
    case battle_start_charge::PvpCharge::kNoChallengeLeft:
      refuseStart("no_pvp_num");
      break;
    case battle_start_charge::PvpCharge::kNotSaved:
      refuseStart(nullptr);
      break;
  }
}

void MapLayer::startEndless() {
  if (!GameService::getInstance()->showReadyToEndlessMode()) {
    refuseStart(nullptr);
    return;
  }
  ReadyInfoDao::getInstance()->setConsumeAllPlayerReady();
  GameService::getInstance()->startGame(true);
  SoundService::getInstance()->pauseBackGroundMuisc();
  JniService::onEventOneByOne(analytics_event::kMapStart, "time", "0", "", "");
}

void MapLayer::startVipBoss() {
  const bool hell = mode_ == EM_MAPLAYER_TIMELINE_VIP_HELL_BOSS;
  if (costDiamond_ != 0 && !PlayerService::getInstance()->isMoreDiamond(-costDiamond_, true)) {
    // The shortage shows its own message; the mall closes back onto a usable panel.
    engine::RefPtr<MapLayer> self(this);
    MallDialog* mall = MallDialog::showMallDialog(kMallDiamondPage, nullptr, {}, false);
    if (mall)
      mall->setCloseCallback([self] { self->setClickGuarded(false); });
    else
      setClickGuarded(false);
    return;
  }
  if (!holdFixedStage(hell ? kVipHellBossStage : kVipBossStage))
    return;
  if (!battle_start_charge::chargeVipBoss(costDiamond_, !hell)) {
    refuseStart(nullptr);
    return;
  }
  startBattle();
}

bool MapLayer::holdFixedStage(int stageId) {
  CrossInfo* stage = CrossInfoFinder::byId(stageId).record();
  CrossmapInfo* section = CrossInfoDao::getInstance()->findCrossmapInfoByID(stageId * 10);
  if (!stage || !section) {
    LOG_WARNING("map: the fixed stage %d or its first map row is missing; nothing starts", stageId);
    refuseStart(nullptr);
    return false;
  }
  GameService* game = GameService::getInstance();
  game->setCrossInfo(stage);
  game->setCrossmapInfo(section);
  return true;
}
