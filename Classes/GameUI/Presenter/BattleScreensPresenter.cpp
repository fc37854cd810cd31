#include "GameUI/Presenter/BattleScreensPresenter.h"

#include "GameUI/Layer/Battle/GameLayer.h"
#include "GameUI/Layer/Battle/LoadingLayer.h"
#include "GameUI/Layer/Tips/EnterStageTipsDialog.h"
#include "GameUI/Sprite/Effect/GustSprite.h"
#include "GameUI/Sprite/Enemy/Npc.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "GameUI/Sprite/Skill/BigSkill.h"
#include "Service/Game/GameService.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

BattleScreensPresenter* BattleScreensPresenter::getInstance() {
  static BattleScreensPresenter* instance = new BattleScreensPresenter();
  return instance;
}

void BattleScreensPresenter::showLoadingScreen() {
  LoadingLayer* loading = LoadingLayer::createInstance();
  if (!loading)
    return;
  loading->setName(LoadingLayer::kClassName);
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(loading);
  engine::Director* director = engine::Director::getInstance();
  if (director->getTopScene())
    director->replaceScene(scene);
  else
    director->runWithScene(scene);
}

engine::Scene* BattleScreensPresenter::makeBattleScene() {
  GameLayer* screen = GameLayer::createInstance();
  if (!screen)
    return nullptr;
  screen->setName(GameLayer::kClassName);
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(screen);
  return scene;
}

void BattleScreensPresenter::playSectionSlide(engine::Node* battleScreen) {
  auto* screen = dynamic_cast<GameLayer*>(battleScreen);
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (screen && scene)
    screen->nextAction(scene);
  else
    GameService::getInstance()->sceneActionEnd();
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

engine::Node* BattleScreensPresenter::makeEnterStageBanner(int kind) {
  return EnterStageTipsDialog::createInstance(static_cast<EM_ENTERSTAGE_TYPE>(kind));
}

engine::Node* BattleScreensPresenter::makeGust() {
  return GustSprite::create();
}
