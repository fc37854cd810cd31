/*
 * Fills the screen once its layout is bound and picks one of two ways by asking the database
 * whether a migration is pending. Without one, the version is brought up to date at once and a tip
 * is shown; with one, that work is left to a delayed static step that touches no member of the
 * screen. The progress bar is built before the choice and runs either way.
 */
#include "GameUI/Layer/Battle/LoadingLayer.h"

#include "Dao/DictionaryDao.h"
#include "Dao/RandomRows.h"
#include "GameUI/Layer/Main/LogoLayer.h"
#include "Model/Config/TipsInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/actions/ProgressTo.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/ui/Sprite.h"

namespace {

// The migration step waits on a target of its own: a screen that leaves the scene takes its
// scheduled work with it, and this step must run whatever became of the screen.
const char kMigrationTarget = 0;
const char* const kMigrationKey = "LoadingLayer::startLoad";

// The scheduler wants a plain void pointer as its target. Only the address matters, so the
// constant behind the cast is never written.
[[nodiscard]] void* migrationTarget() {
  return const_cast<char*>(&kMigrationTarget);
}

}  // namespace

// The table is built once and shared by all instances, since it holds pointers to members and not
// to objects.
const LoadingLayer::Members& LoadingLayer::members() {
  static const Members table = {{"bjScale9", &LoadingLayer::bjScale9_},
                                {"downNode", &LoadingLayer::downNode_},
                                {"spriteNode", &LoadingLayer::spriteNode_},
                                {"wenzikuang", &LoadingLayer::wenzikuang_}};
  return table;
}

void LoadingLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService* screen = UiService::getInstance();
  screen->nodeScaleAdjust(bjScale9_.get(), false);
  screen->nodeScaleAdjust(downNode_.get(), true);
  buildProgressBar();
  DataBaseService* dataBase = DataBaseService::getInstance();
  // True means a migration is pending. The early return keeps upDateVersion from running here, so
  // it runs only after startLoad has ended the battle.
  if (dataBase->checkVersion()) {
    engine::Director::getInstance()->getScheduler()->scheduleOnce(
        &LoadingLayer::startLoad, migrationTarget(), kMigrationDelay, kMigrationKey);
    showMigrationText();
    return;
  }
  dataBase->upDateVersion();
  showRandomTip();
}

void LoadingLayer::buildProgressBar() {
  engine::ProgressTimer* bar = engine::ProgressTimer::create(engine::Sprite::create(kBarImage));
  if (!bar) {
    LOG_NOTE("the loading screen's bar could not be made from %s", kBarImage);
    return;
  }
  bar->setType(engine::ProgressTimer::Type::BAR);
  bar->setMidpoint(engine::Vec2(0, 0));
  bar->setBarChangeRate(engine::Vec2(1, 0));
  bar->setPercentage(0.0f);
  bar->runAction(engine::ProgressTo::create(kFillSeconds, 100.0f));
  if (spriteNode_) {
    spriteNode_->addChild(bar);
  } else {
    LOG_NOTE("the loading screen has no spriteNode; its bar lies on the layer");
    addChild(bar);
  }
  bar_ = bar;
}

// While the fill action is still running it sets the percentage itself, so a value given during
// that time is soon overwritten.
void LoadingLayer::setPercentage(float percentage) {
  if (bar_)
    bar_->setPercentage(percentage);
}

float LoadingLayer::getPercentage() const {
  return bar_ ? bar_->getPercentage() : -1.0f;
}

void LoadingLayer::showMigrationText() {
  if (wenzikuang_)
    wenzikuang_->setString(DictionaryDao::getInstance()->findInfoStringValue(kMigrationTextKey));
}

void LoadingLayer::showRandomTip() {
  const ModelArray tips = DataBaseService::getInstance()->findAll(TipsInfo::CLAZZ);
  auto* tip = static_cast<TipsInfo*>(RandomRows::pickOne(tips));
  if (tip && wenzikuang_)
    wenzikuang_->setString(LanguageService::getInstance()->getInternationString(tip->getTips()));
}

void LoadingLayer::startLoad(float /*elapsed*/) {
  engine::log("loading: the save database is migrated; the game starts again at the logo");
  GameService* game = GameService::getInstance();
  // The battle goes first, so its queued writes reach the save before the migration and not after
  // it.
  game->destroy(true);
  DataBaseService::getInstance()->upDateVersion();
  // Made here, once the migrated save is open, when no earlier screen made it.
  static_cast<void>(PlayerService::getInstance());
  LogoLayer* logo = LogoLayer::create();
  // The migration is already done by this point; a failure here only leaves the running scene in
  // place.
  if (!logo) {
    LOG_ERROR("the logo screen could not be made after the migration");
    return;
  }
  SceneManager::getInstance()->replaceScene(logo);
}
