// A steady battle on the real battle screen, as the HUD's allocation test and the battle
// frame's benchmark play it: the heads-up display read from its file with its joystick, fire
// button and minimap, the stage's overlays and panels built, a hard-mode story stage (so the
// poison timer runs) with a goal of 10 kills, and the boss bar standing at 4000 of 5000 after
// a hit. The section's map holds only ground, so that what is measured is the screen's own
// work. Each frame the character reports its bullets, as it does while it holds a gun, and
// the director runs one loop: the scene's schedules and actions, then the autorelease drain.
//
// Header-only (the benchmark programs do not link the test support); needs the sample
// package's databases open and the writable folder the map is written to. GL thread only.
#pragma once

#include <string>

#include "GameUI/Layer/Battle/GameLayer.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Util/GameClock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/MapBattle.h"

namespace hud_battle {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kGroundMap = 95;
constexpr const char* kGroundMapText = R"(<?xml version="1.0" encoding="UTF-8"?>
<map orientation="orthogonal" width="40" height="15" tilewidth="32" tileheight="32">
 <objectgroup name="collisionShape">
  <object x="0" y="416" width="1280" height="64"><properties>
   <property name="id" value="1"/><property name="type" value="0"/>
  </properties></object>
 </objectgroup>
 <objectgroup name="obstacles"/>
 <objectgroup name="role"><object name="0" x="160" y="416"/></objectgroup>
</map>
)";

// The battle, started when made and ended when destroyed; `ready` tells whether it could be
// set up.
class Battle {
 public:
  explicit Battle(const std::string& writableDir) : effectsWereMuted_(SoundService::effectMute) {
    // Sound effects are off, as a player may set them: a sound started is the audio engine's
    // to allocate.
    SoundService::effectMute = false;
    GameClock::setFixedMillis(1000000);
    director_ = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("hud");
    view->setFrameSize(800, 480);
    view->setDesignResolutionSize(800, 480, engine::ResolutionPolicy::EXACT_FIT);
    director_->setOpenGLView(view);
    scene_ = engine::Scene::create();
    director_->runWithScene(scene_.get());
    director_->mainLoop(0.0f);
    ready_ = writeGroundMap(writableDir) && start();
  }
  ~Battle() {
    scene_->removeAllChildren();
    GameService* game = GameService::getInstance();
    game->destroy(true);
    game->setUserRole(nullptr);
    game->setGameModel(0);
    SoundService::effectMute = effectsWereMuted_;
  }
  Battle(const Battle&) = delete;
  Battle& operator=(const Battle&) = delete;

  bool ready() const { return ready_; }
  GameLayer* screen() const { return screen_; }
  // One frame of the steady fight.
  void frame() {
    screen_->changeBullet(12, 30);
    director_->mainLoop(kFrame);
  }

 private:
  static bool writeGroundMap(const std::string& writableDir) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({writableDir, "Resources/"});
    return files->createDirectory(writableDir + "map") &&
           files->writeStringToFile(kGroundMapText,
                                    writableDir + "map/map_" + std::to_string(kGroundMap) + ".tmx");
  }
  bool start() {
    GameService* game = GameService::getInstance();
    stage_ = map_battle::makeStage(11, 1, CROSS_TYPE_STORY);
    stage_->setTargetNum(10);
    stage_->setWinDesc("WIN_KILL");
    game->setCrossInfo(stage_.get());
    game->setGameModel(1);
    section_ = engine::makeRef<CrossmapInfo>();
    section_->setId(9500);
    section_->setMap(kGroundMap);
    section_->setCenterGround(1);
    section_->setSound("bj_chapter1");
    game->setCrossmapInfo(section_.get());
    role_ = UserRole::create();
    game->setUserRole(role_.get());
    screen_ = GameLayer::createInstance();
    if (!screen_)
      return false;
    scene_->addChild(screen_);
    game->startGame(false);
    game->dataLoaded(1.0f);
    screen_->initArmature();
    screen_->addBossHp(5000.0f, 4000.0f, -1000.0f);
    return game->getGameing();
  }

  bool effectsWereMuted_;
  bool ready_ = false;
  engine::Director* director_ = nullptr;
  engine::RefPtr<engine::Scene> scene_;
  engine::RefPtr<CrossInfo> stage_;
  engine::RefPtr<CrossmapInfo> section_;
  engine::RefPtr<UserRole> role_;
  GameLayer* screen_ = nullptr;
};

}  // namespace hud_battle
