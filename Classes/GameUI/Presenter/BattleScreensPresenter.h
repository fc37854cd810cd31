// The battle's screens as the battle controller asks for them: the loading screen
// (LoadingLayer), the battle scene around a new battle screen (GameLayer), the player's
// character (UserRole), the friendly character (Npc), the big skill's layer (BigSkill), the
// entry banner (EnterStageTipsDialog) and the gust (GustSprite).
//
// One process-wide instance, never destroyed; the start-up registers it as the battle scene
// presenter. GL thread only.
#pragma once

#include "Service/Game/BattleScenePresenter.h"

class BattleScreensPresenter : public BattleScenePresenter {
 public:
  static BattleScreensPresenter* getInstance();

  void showLoadingScreen() override;
  engine::Scene* makeBattleScene() override;
  void playSectionSlide(engine::Node* battleScreen) override;
  engine::Node* makeUserRole() override;
  engine::Node* makeNpc(int x, int y, int enemyId) override;
  engine::Node* makeBigSkill() override;
  engine::Node* makeEnterStageBanner(int kind) override;
  engine::Node* makeGust() override;

 private:
  BattleScreensPresenter() = default;
};
