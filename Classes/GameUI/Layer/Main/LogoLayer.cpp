#include "GameUI/Layer/Main/LogoLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>

#include "Dao/CrossInfoDao.h"
#include "Dao/PlayerAchievementDao.h"
#include "Dao/RankList.h"
#include "GameUI/Layer/Main/FirstBgLayer.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/DataBaseFinder.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Trigger/RegisterSevice.h"
#include "Util/SceneManager.h"
#include "Util/StringUtil.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace {

// The distribution variants that show no logo.
[[nodiscard]] bool showsNoLogo(int codeType) {
  return codeType == 3 || codeType == 5;
}

// The seconds of a logo entry's text: 0 when it is missing, negative or not a number, and
// held to the range of a float.
float secondsOf(const std::string& text) {
  char* end = nullptr;
  const double seconds = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || !std::isfinite(seconds) || seconds < 0)
    return 0.0f;
  return static_cast<float>(std::min(seconds, double{std::numeric_limits<float>::max()}));
}

void commitStartUp(SaveTransaction& startUp) {
  if (!startUp.commit())
    LOG_ERROR("the start-up writes of the save file could not be saved");
}

}  // namespace

LogoLayer* LogoLayer::create() {
  LogoLayer* layer = new (std::nothrow) LogoLayer();
  if (!layer) {
    LOG_NOTE("the logo layer could not be made");
    return nullptr;
  }
  layer->autorelease();
  if (!layer->init(0)) {
    LOG_NOTE("the logo layer could not be set up");
    return nullptr;
  }
  return layer;
}

bool LogoLayer::init(int /*unused*/) {
  if (!engine::Layer::init())
    return false;
  setName(kName);
  PropertiesService* properties = PropertiesService::getInstance();
  if (showsNoLogo(properties->getIntDataForKey("code_type"))) {
    scheduleOnce([this](float) { onReplace(); }, 1.0f, "showBg");
    return true;
  }
  count_ = 0;
  items_.clear();
  StringUtil::splitString(properties->getDataForKey("logos"), ";", items_);
  scheduleOnce([this](float) { showBg(); }, 0.0f, "showBg");
  return true;
}

void LogoLayer::onEnter() {
  engine::Layer::onEnter();
  engine::log("logo: the logo scene is shown");
}

void LogoLayer::showBg() {
  if (count_ >= items_.size()) {
    scheduleOnce([this](float) { onReplace(); }, 0.0f, "onReplace");
    return;
  }
  removeAllChildren();
  const std::string& entry = items_[count_];
  const std::size_t comma = entry.find(',');
  const std::string picture = entry.substr(0, comma);
  const float seconds = comma == std::string::npos ? 0.0f : secondsOf(entry.substr(comma + 1));
  if (picture.find(".png") != std::string::npos) {
    if (engine::Sprite* logo = engine::Sprite::create(picture)) {
      logo->setPosition(getContentSize().width / 2, getContentSize().height / 2);
      addChild(logo);
    }
  }
  // Each entry waits under its picture's name; an entry without one under the sequence's key.
  scheduleOnce([this](float) { showBg(); }, seconds,
               picture.empty() ? std::string("showBg") : picture);
  ++count_;
}

void LogoLayer::onReplace() {
  JniService::requestUmengOnlineConfig();
  DataBaseService* dataBase = DataBaseService::getInstance();
  // The start-up steps write the save file in one transaction: one commit, not one a step.
  SaveTransaction startUp(dataBase);
  RankList::getInstance()->inGame();
  if (!dataBase->isUsable()) {
    showFailure(dataBase->getOpenFailure());
    return;
  }
  engine::log("logo: the databases are open");
  RegisterSevice::getInstance()->registerClass();
  // Made now that the databases are open: it adds the achievement rows the save lacks and
  // indexes them.
  static_cast<void>(PlayerAchievementDao::getInstance());
  // A save file fresh from the package is migrated inside the start-up transaction (the
  // package is its backup); any other is backed up from what is committed, so the start-up
  // writes are committed before the migration.
  if (dataBase->checkVersion() && !dataBase->saveHoldsPackagedFile())
    commitStartUp(startUp);
  migrateSave();
  commitStartUp(startUp);
  SoundService::getInstance()->loadSound();
  if (GuideService::getInstance()->checkNeedGuide(nullptr, kFirstGuide, true) && startTutorial()) {
    return;
  }
  showStartScreen();
}

void LogoLayer::showFailure(const std::string& reason) {
  LOG_ERROR("start-up stopped: %s", reason.c_str());
  if (engine::Application* application = engine::Application::getInstance())
    application->reportStartFailure(reason);
  removeAllChildren();
  engine::Label* label = engine::Label::createWithSystemFont(kFailureText, "", 24.0f);
  if (!label)
    return;
  label->setName(kFailureLabelName);
  label->setPosition(getContentSize().width / 2, getContentSize().height / 2);
  addChild(label);
}

void LogoLayer::migrateSave() {
  DataBaseService* dataBase = DataBaseService::getInstance();
  if (dataBase->checkVersion())
    dataBase->upDateVersion();
  const DataBase* row = DataBaseFinder::byId(1).recordOrBlank();
  engine::log("logo: the save file is at version %d", row ? row->getVersion() : -1);
}

bool LogoLayer::startTutorial() {
  CrossInfo* stage = CrossInfoDao::getInstance()->findByb_m_sCross(0, 0, 0);
  if (!stage) {
    LOG_NOTE("the tutorial stage 0-0-0 is missing; the start screen is shown instead");
    GuideService::getInstance()->setGuide(nullptr);
    return false;
  }
  // Only marks the day; a mark that is not saved is logged and set again at the next start.
  static_cast<void>(TimeUtil::todayIsDo("update_activity", true));
  GameService* game = GameService::getInstance();
  game->setCrossInfo(stage);
  game->setCrossmapInfo(CrossInfoDao::getInstance()->findCrossmapInfoByID(stage->getId() * 10));
  engine::log("logo: first run: the tutorial battle of stage 0-0-0 starts");
  game->startGame(false);
  return true;
}

void LogoLayer::showStartScreen() {
  FirstBgLayer* start = FirstBgLayer::createInstance();
  if (!start) {
    showFailure("the start screen could not be read");
    return;
  }
  engine::log("logo: the start screen follows");
  SceneManager::getInstance()->replaceScene(start);
}
