#include "GameUI/Layer/Main/FirstBgLayer.h"

#include "Dao/PVPDao.h"
#include "Dao/PlayerAchievementDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "Dao/WorldBossDao.h"
#include "GameUI/Layer/Main/MainLayer.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/WorldMessageManager.h"
#include "Util/SceneManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Sprite.h"

// Above the last bound (90 %) a step has no work and the bar does not move on.
const FirstBgLayer::PreloadStep FirstBgLayer::kPreloadSteps[] = {
    {20.0f, 30.0f, nullptr, nullptr},
    {30.0f, 40.0f, "gun", &FirstBgLayer::afterGunStep},
    {40.0f, 60.0f, "knife", &FirstBgLayer::afterKnifeStep},
    {60.0f, 70.0f, "wingman", nullptr},
    {70.0f, 80.0f, "role skin", nullptr},
    {80.0f, 90.0f, "lobby and lobby prop", nullptr},
    {90.0f, 100.0f, "festival role", nullptr},
};

const FirstBgLayer::Members& FirstBgLayer::members() {
  static const Members table = {{"upNode", &FirstBgLayer::upNode_},
                                {"middleNode", &FirstBgLayer::middleNode_},
                                {"armatureNode", &FirstBgLayer::armatureNode_},
                                {"spriteNode", &FirstBgLayer::spriteNode_},
                                {"codeNode", &FirstBgLayer::codeNode_}};
  return table;
}

FirstBgLayer::~FirstBgLayer() {
  if (bar_)
    bar_->stopAllActions();
}

bool FirstBgLayer::init() {
  if (!CCBLayer::init())
    return false;
  setName(kName);
  setClickGuarded(true);
  SoundService::getInstance()->playBackgroundMusic(kTitleTrack, true);
  SoundService::getInstance()->playEffect(kOpeningEffect, false);
  addTouchListener();
  return true;
}

void FirstBgLayer::onEnter() {
  CCBLayer::onEnter();
  engine::log("start: the start screen is shown");
  JniService::onUMPage(true, kAnalyticsPage);
}

void FirstBgLayer::onExit() {
  CCBLayer::onExit();
  SoundService::getInstance()->stopAllEffect();
  JniService::onUMPage(false, kAnalyticsPage);
}

void FirstBgLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService* screen = UiService::getInstance();
  screen->nodeScaleAdjust(armatureNode_.get(), false);
  screen->nodeScaleAdjust(upNode_.get(), false);
  screen->nodeScaleAdjustWithWidth(middleNode_.get());
  screen->nodeScaleAdjustWithWidth(codeNode_.get());
  if (codeNode_ && PropertiesService::getInstance()->getIntDataForKey("banzhu") != 0)
    codeNode_->setVisible(true);
  engine::log("start: the title and logo armatures are skipped (no armatures yet)");
  buildProgressBar();
  setData(WeaponsDao::getInstance()->findAllPlayerGun(false));
  runAction(kFirstTarget);
  JniService::requestAllInterstitial();
  // Made during loading, when no earlier screen made it: it adds and indexes the achievement
  // rows.
  static_cast<void>(PlayerAchievementDao::getInstance());
}

void FirstBgLayer::buildProgressBar() {
  engine::ProgressTimer* bar = engine::ProgressTimer::create(engine::Sprite::create(kBarImage));
  if (!bar) {
    LOG_NOTE("the start screen's progress bar could not be made from %s", kBarImage);
    return;
  }
  bar->setType(engine::ProgressTimer::Type::BAR);
  bar->setMidpoint(engine::Vec2(0, 0));
  bar->setBarChangeRate(engine::Vec2(1, 0));
  bar->setPercentage(kStartPercentage);
  if (spriteNode_) {
    spriteNode_->addChild(bar);
  } else {
    LOG_NOTE("the start screen has no spriteNode; its bar lies on the layer");
    addChild(bar);
  }
  bar_ = bar;
}

float FirstBgLayer::getPercentage() const {
  return bar_ ? bar_->getPercentage() : -1.0f;
}

void FirstBgLayer::runAction(float percentage) {
  if (!bar_) {
    // Without a bar there is nothing to wait for: the screen is ready at once.
    finishLoading();
    return;
  }
  bar_->stopAllActions();
  bar_->runAction(engine::Sequence::create(engine::ProgressTo::create(kStepSeconds, percentage),
                                           engine::CallFunc::create([this] { startLoad(); })));
}

void FirstBgLayer::startLoad() {
  if (getPercentage() == kFullPercentage) {
    finishLoading();
    return;
  }
  loadRes();
}

void FirstBgLayer::loadRes() {
  const float percentage = getPercentage();
  for (const PreloadStep& step : kPreloadSteps) {
    if (percentage > step.bound)
      continue;
    if (step.skippedArmatures) {
      engine::log("start: %d %%: the %s armatures are skipped (no armatures yet)",
                  static_cast<int>(step.bound), step.skippedArmatures);
    }
    if (step.work)
      (this->*step.work)();
    runAction(step.next);
    return;
  }
}

void FirstBgLayer::afterGunStep() {
  setData(WeaponsDao::getInstance()->findAllPlayerKnife(false));
  UiService::getInstance()->checkPVPUpdate();
  UiService::getInstance()->setTimeNetSuccess();
}

void FirstBgLayer::afterKnifeStep() {
  setData(WingmanDao::getInstance()->findAllKindOfWingman());
}

void FirstBgLayer::finishLoading() {
  if (engine::CCBAnimationManager* timelines = getCCBAnimationManager())
    timelines->runAnimationsForSequenceNamed(kIntoTimeline);
  // Skins left from an earlier list are logged when not reset; the next list draws its own.
  static_cast<void>(PVPDao::getInstance()->resetSkin());
  setClickGuarded(false);
  engine::log("start: loading is done; a touch opens the lobby");
}

void FirstBgLayer::addTouchListener() {
  engine::EventListenerTouchOneByOne* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [this](engine::Touch*, engine::Event*) {
    openLobby();
    return true;
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      touches, this);
}

void FirstBgLayer::openLobby() {
  if (isClickGuarded())
    return;
  setClickGuarded(true);
  MainLayer* lobby = MainLayer::createInstance();
  if (!lobby) {
    // Logged by createInstance; the lock is cleared so that a later touch may try again.
    setClickGuarded(false);
    return;
  }
  lobby->setIsShowGift(true);
  engine::log("start: the lobby opens");
  SceneManager::getInstance()->replaceScene(lobby);
  WorldMessageManager::getInstance()->openWorldMessage();
  WorldBossDao::getInstance()->openWorldBossMessage();
}
