// The battle's screens as the battle controller asks for them: the loading screen
// (LoadingLayer), the world map after a story stage (MapLayer), the pause face of SetDialog (added
// to the scene when the scene has none, noted when it cannot be made), the battle scene around a
// new battle screen (GameLayer), the cover a new section slides in under, the scroll of a battle
// screen, the player's character (UserRole), the friendly character (Npc), the big skill's layer
// (BigSkill), the entry banner (EnterStageTipsDialog), the gust (GustSprite), the joystick
// (HRocker) and the minimap (ScaleMap).
//
// The cover of a new section: a black 800 x 480 colour layer at (0, 0) and the section-slide
// picture (the resource key "XINGDE") at (-400, 0), both anchored at their bottom left, on the
// scene at kCoverZOrder; the colour layer moves by (-800, 0) and the picture by (-1200, 0) in
// kCoverSeconds, and at the end of the picture's move the cover's callback runs. Without the
// picture the callback runs when the colour layer's move ends.
//
// One process-wide instance, never destroyed; the start-up registers it as the battle scene
// presenter. GL thread only.
#pragma once

#include "Service/Game/BattleScenePresenter.h"

class BattleScreensPresenter : public BattleScenePresenter {
 public:
  static constexpr int kCoverZOrder = 1000011;
  static constexpr float kCoverSeconds = 1.0f;

  [[nodiscard]] static BattleScreensPresenter* getInstance();

  void showLoadingScreen() override;
  void showStartScreen() override;
  void showStoryMap() override;
  void showVipScreen() override;
  void showPvpArena() override;
  void showWorldBossScreen() override;
  void openPauseDialog() override;
  [[nodiscard]] engine::Scene* makeBattleScene() override;
  void playSectionSlide(engine::Node* battleScreen) override;
  void coverNewSection(engine::Scene* scene, std::function<void()> onUncovered) override;
  ScreenScroll getScreenScroll(engine::Node* battleScreen) override;
  void setScreenScroll(engine::Node* battleScreen, const ScreenScroll& scroll) override;
  [[nodiscard]] engine::Node* makeUserRole() override;
  [[nodiscard]] engine::Node* makeNpc(int x, int y, int enemyId) override;
  [[nodiscard]] engine::Node* makeBigSkill() override;
  [[nodiscard]] engine::Node* makeEnterStageBanner(int kind,
                                                   std::function<void()> onClosed) override;
  [[nodiscard]] engine::Node* makeGust() override;
  [[nodiscard]] engine::Node* makeJoystick(const engine::Vec2& centre, float radius,
                                           engine::Sprite* knob, engine::Sprite* base) override;
  [[nodiscard]] engine::Node* makeMiniMap() override;

 private:
  BattleScreensPresenter() = default;
};
