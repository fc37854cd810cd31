/*
 * Builds the screens and nodes a battle needs and, for whole screens, swaps the running scene. The
 * `show...` methods create first and replace afterwards, so a failed creation leaves the current
 * scene running. The `make...` methods only hand back what they built, null included, and the
 * caller has to place it. Section changes use `playSectionSlide`, `coverNewSection` and the scroll
 * accessors, which recognise the battle screen by a cast to `GameLayer` and fall back or do
 * nothing for other nodes.
 */
#include "GameUI/Presenter/BattleScreensPresenter.h"

#include <string>
#include <utility>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Battle/GameLayer.h"
#include "GameUI/Layer/Battle/HRocker.h"
#include "GameUI/Layer/Battle/LoadingLayer.h"
#include "GameUI/Layer/Battle/ScaleMap.h"
#include "GameUI/Layer/Main/FirstBgLayer.h"
#include "GameUI/Layer/Map/MapLayer.h"
#include "GameUI/Layer/PVP/BattleChallengeLayer.h"
#include "GameUI/Layer/Setting/SetDialog.h"
#include "GameUI/Layer/Tips/EnterStageTipsDialog.h"
#include "GameUI/Layer/Vip/VipLayer.h"
#include "GameUI/Layer/WorldBoss/WorldBossLayer.h"
#include "GameUI/Sprite/Effect/GustSprite.h"
#include "GameUI/Sprite/Enemy/Npc.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "GameUI/Sprite/Skill/BigSkill.h"
#include "Service/Game/GameService.h"
#include "Util/SceneManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr float kScreenWidth = 800.0f;
constexpr float kScreenHeight = 480.0f;
constexpr float kPictureStartX = -400.0f;
// A distance, not a target: the picture goes from -400 to -400 - 1200 = -1600, while the cover
// goes from 0 to -800. Both take `kCoverSeconds`, so the picture moves one and a half times as
// fast; after half the time they stand at -1000 and -400.
constexpr float kPictureTravel = -1200.0f;

// Runs the move and then, when given, the callback.
void moveThen(engine::Node* node, float dx, std::function<void()> then) {
  engine::FiniteTimeAction* move =
      engine::MoveBy::create(BattleScreensPresenter::kCoverSeconds, engine::Vec2(dx, 0.0f));
  // An empty callback gets the bare move, so no `CallFunc` is built around a function that cannot
  // be called.
  if (then)
    node->runAction(engine::Sequence::create(move, engine::CallFunc::create(std::move(then))));
  else
    node->runAction(move);
}

}  // namespace

BattleScreensPresenter* BattleScreensPresenter::getInstance() {
  static BattleScreensPresenter* instance = new BattleScreensPresenter();
  return instance;
}

void BattleScreensPresenter::showStartScreen() {
  FirstBgLayer* start = FirstBgLayer::createInstance();
  if (!start) {
    LOG_ERROR("the start screen could not be read");
    return;
  }
  SceneManager::getInstance()->replaceScene(start);
}

void BattleScreensPresenter::showStoryMap() {
  MapLayer* map = MapLayer::createInstance();
  if (!map) {
    LOG_ERROR("the world map could not be read; the battle's scene stays");
    return;
  }
  // Set before the map takes over: the battle's scene is replaced, so going back cannot lead to
  // it.
  map->setIsReturnToMain(true);
  SceneManager::getInstance()->replaceScene(map);
}

void BattleScreensPresenter::showVipScreen() {
  VipLayer* vip = VipLayer::createInstance();
  if (!vip) {
    LOG_ERROR("the VIP screen could not be read; the battle's scene stays");
    return;
  }
  vip->setIsReturnToMain(true);
  SceneManager::getInstance()->replaceScene(vip);
}

void BattleScreensPresenter::showPvpArena() {
  BattleChallengeLayer* arena = BattleChallengeLayer::createInstance();
  if (!arena) {
    LOG_ERROR("the PVP arena could not be read; the battle's scene stays");
    return;
  }
  arena->setIsReturnToMain(true);
  SceneManager::getInstance()->replaceScene(arena);
}

void BattleScreensPresenter::showWorldBossScreen() {
  WorldBossLayer* boss = WorldBossLayer::createInstance();
  if (!boss) {
    LOG_ERROR("the world boss screen could not be read; the battle's scene stays");
    return;
  }
  boss->setIsReturnToMain(true);
  SceneManager::getInstance()->replaceScene(boss);
}

void BattleScreensPresenter::openPauseDialog() {
  engine::Scene* scene = SceneManager::overlayScene();
  // Finds an open pause dialog by the name given below, so pausing twice does not stack two
  // dialogs.
  if (scene && scene->getChildByName(SetDialog::kNodeName))
    return;
  SetDialog* dialog = SetDialog::createInstance();
  if (!dialog) {
    LOG_NOTE("the battle pauses without its pause dialog");
    return;
  }
  dialog->playTimeLine(EM_SETDIALOG_TIMELINE_SUSPEND);
  // Needed by the check above, which looks the dialog up by node name.
  dialog->setName(SetDialog::kNodeName);
  SceneManager::getInstance()->addNodeToScene(SetDialog::kNodeName, dialog, engine::Vec2(0, 0));
}

void BattleScreensPresenter::showLoadingScreen() {
  LoadingLayer* loading = LoadingLayer::createInstance();
  if (!loading)
    return;
  loading->setName(LoadingLayer::kClassName);
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(loading);
  engine::Director* director = engine::Director::getInstance();
  // `replaceScene` needs a scene to replace; when there is none yet, `runWithScene` starts the
  // first one.
  if (director->getTopScene())
    director->replaceScene(scene);
  else
    director->runWithScene(scene);
}

engine::Scene* BattleScreensPresenter::makeBattleScene() {
  GameLayer* screen = GameLayer::createInstance();
  if (!screen)
    return nullptr;
  // `coverNewSection` finds the battle screen under this name; without it the new section's screen
  // would not be moved.
  screen->setName(GameLayer::kClassName);
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(screen);
  // Only built here, not run: the caller has to put the scene on the director.
  return scene;
}

void BattleScreensPresenter::playSectionSlide(engine::Node* battleScreen) {
  auto* screen = dynamic_cast<GameLayer*>(battleScreen);
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  // The slide needs both a `GameLayer` and a running scene. If either is missing, its end is
  // reported at once, so the battle does not wait for a slide that never plays.
  if (screen && scene)
    screen->nextAction(scene);
  else
    GameService::getInstance()->sceneActionEnd();
}

// `scene` must not be null. `onUncovered` may be empty; otherwise it is attached to exactly one of
// the two moves, so it runs once whether or not the picture loads.
void BattleScreensPresenter::coverNewSection(engine::Scene* scene,
                                             std::function<void()> onUncovered) {
  engine::LayerColor* cover =
      engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), kScreenWidth, kScreenHeight);
  cover->ignoreAnchorPointForPosition(false);
  cover->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
  cover->setPosition(0.0f, 0.0f);
  scene->addChild(cover, kCoverZOrder);

  const std::string file = DictionaryDao::getInstance()->findInfoPathValue("XINGDE");
  engine::Sprite* picture = engine::Sprite::create(file);
  if (picture) {
    picture->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    picture->setPosition(kPictureStartX, 0.0f);
    scene->addChild(picture, kCoverZOrder);
    // No callback here, because the picture's move carries it; passing it to both would run it
    // twice.
    moveThen(cover, -kScreenWidth, nullptr);
    moveThen(picture, kPictureTravel, std::move(onUncovered));
  } else {
    LOG_NOTE("the section cover's picture %s could not be shown", file.c_str());
    // Without a picture the cover's move is the only one left to carry the callback. It lasts
    // equally long, so the timing stays the same.
    moveThen(cover, -kScreenWidth, std::move(onUncovered));
  }
  // A scene without a child of that name gives null, which the cast passes on, and the move is
  // skipped.
  if (auto* screen = dynamic_cast<GameLayer*>(scene->getChildByName(GameLayer::kClassName)))
    screen->move(0.0f);
}

BattleScenePresenter::ScreenScroll BattleScreensPresenter::getScreenScroll(
    engine::Node* battleScreen) {
  // Stays default-constructed when the node is null or not a `GameLayer`, so the caller cannot
  // tell that case from the values alone.
  ScreenScroll scroll;
  if (const auto* screen = dynamic_cast<const GameLayer*>(battleScreen)) {
    scroll.xDown = screen->getX_down();
    scroll.yDown = screen->getY_down();
    scroll.xUp = screen->getX_up();
  }
  return scroll;
}

void BattleScreensPresenter::setScreenScroll(engine::Node* battleScreen,
                                             const ScreenScroll& scroll) {
  auto* screen = dynamic_cast<GameLayer*>(battleScreen);
  if (!screen)
    return;
  screen->setX_down(scroll.xDown);
  screen->setY_down(scroll.yDown);
  screen->setX_up(scroll.xUp);
  // Storing the values does not shift the front layer, so it is placed at (`xDown`, `yDown`) here;
  // `xUp` is only stored. A screen without a front layer just keeps the values.
  if (engine::Layer* front = screen->getFrontLayer())
    front->setPosition(scroll.xDown, scroll.yDown);
}

engine::Node* BattleScreensPresenter::makeUserRole() {
  return UserRole::create();
}

engine::Node* BattleScreensPresenter::makeNpc(int x, int y, int enemyId) {
  return Npc::create(x, y, enemyId);
}

engine::Node* BattleScreensPresenter::makeBigSkill() {
  return BigSkill::create();
}

engine::Node* BattleScreensPresenter::makeEnterStageBanner(int kind,
                                                           std::function<void()> onClosed) {
  // The kind is cast unchecked, so callers must pass a value of `EM_ENTERSTAGE_TYPE`.
  EnterStageTipsDialog* banner =
      EnterStageTipsDialog::createInstance(static_cast<EM_ENTERSTAGE_TYPE>(kind));
  // If the banner cannot be made, `onClosed` is dropped without being run; the caller has to go on
  // by itself when it gets null.
  if (banner && onClosed)
    banner->setCloseCallback(std::move(onClosed));
  return banner;
}

engine::Node* BattleScreensPresenter::makeGust() {
  return GustSprite::create();
}

// The centre, radius and both sprites go to `HRocker` unchecked, and the result still has to be
// added to a parent by the caller.
engine::Node* BattleScreensPresenter::makeJoystick(const engine::Vec2& centre, float radius,
                                                   engine::Sprite* knob, engine::Sprite* base) {
  return HRocker::HRockerWithCenter(centre, radius, knob, base);
}

engine::Node* BattleScreensPresenter::makeMiniMap() {
  return ScaleMap::create();
}
