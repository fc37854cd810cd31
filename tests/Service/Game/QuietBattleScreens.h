// A battle scene presenter that shows nothing and makes nothing: every call does nothing or
// answers null. A test's presenter derives from it and overrides only the calls it watches.
#pragma once

#include <functional>

#include "Service/Game/BattleScenePresenter.h"

class QuietBattleScreens : public BattleScenePresenter {
 public:
  void showLoadingScreen() override {}
  void showStartScreen() override {}
  void showStoryMap() override {}
  void showVipScreen() override {}
  void showPvpArena() override {}
  void showWorldBossScreen() override {}
  void openPauseDialog() override {}
  engine::Scene* makeBattleScene() override { return nullptr; }
  void playSectionSlide(engine::Node* /*battleScreen*/) override {}
  void coverNewSection(engine::Scene* /*scene*/, std::function<void()> /*onUncovered*/) override {}
  ScreenScroll getScreenScroll(engine::Node* /*battleScreen*/) override { return {}; }
  void setScreenScroll(engine::Node* /*battleScreen*/, const ScreenScroll& /*scroll*/) override {}
  engine::Node* makeUserRole() override { return nullptr; }
  engine::Node* makeNpc(int /*x*/, int /*y*/, int /*enemyId*/) override { return nullptr; }
  engine::Node* makeBigSkill() override { return nullptr; }
  engine::Node* makeEnterStageBanner(int /*kind*/, std::function<void()> /*onClosed*/) override {
    return nullptr;
  }
  engine::Node* makeGust() override { return nullptr; }
  engine::Node* makeJoystick(const engine::Vec2& /*centre*/, float /*radius*/,
                             engine::Sprite* /*knob*/, engine::Sprite* /*base*/) override {
    return nullptr;
  }
  engine::Node* makeMiniMap() override { return nullptr; }
};
