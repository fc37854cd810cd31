// What the tests of the fighting and supporting wingmen share beside the wingman battle: the
// sounds the battle asks to play (the sample package lacks most of their files, whose starts are
// refused), a plain wingman standing at a point, and ways to keep its picture busy or let the
// running movement come to its end.
#pragma once

#include <string>
#include <vector>

#include "GameUI/Sprite/Wingman/WingmanBattle.h"
#include "engine/audio/AudioEngine.h"

namespace wingman_test {

class DecoratorBattleTest : public WingmanBattleTest {
 protected:
  static constexpr int kRifleman = 1001;

  void SetUp() override {
    WingmanBattleTest::SetUp();
    engine::AudioEngine::getInstance()->setListener([this](const engine::AudioEvent& event) {
      if (event.kind == engine::AudioEventKind::Started ||
          event.kind == engine::AudioEventKind::Refused)
        sounds.push_back(event.path);
    });
  }
  void TearDown() override {
    engine::AudioEngine::getInstance()->setListener(nullptr);
    WingmanBattleTest::TearDown();
  }

  // The plain wingman standing at (x, y) on the battle's map.
  engine::RefPtr<WingmanBase> standingWingman(float x, float y) {
    engine::RefPtr<WingmanBase> wingman = plainWingman();
    if (wingman) {
      wingman->setX(x);
      wingman->setY(y);
      wingman->setPosition(x, y);
    }
    return wingman;
  }
  // A rifleman (kind 1001, whose armature has bodies to hit) centred at that point in the
  // battle's enemies, its bodies posed, with health enough for many hits.
  engine::RefPtr<Enemy> toughEnemyAt(float x, float y) {
    engine::RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
    placement->setId(kRifleman);
    placement->setX(x);
    placement->setY(y);
    engine::RefPtr<Enemy> enemy(Enemy::create(placement.get()));
    if (!enemy || !enemy->getArmature())
      return nullptr;
    const engine::Rect box = enemy->getBoundingBox();
    const engine::Vec2 shift(x - box.getMidX(), y - box.getMidY());
    enemy->setX(enemy->getX() + shift.x);
    enemy->setY(enemy->getY() + shift.y);
    enemy->setPosition(enemy->getPosition() + shift);
    enemy->getArmature()->advance(kFrame);
    enemy->setMaxHp(1000000);
    enemy->setHp(1000000);
    game()->getEnemys().pushBack(enemy.get());
    return enemy;
  }
  // Runs the picture until its running movement is over and any request may replace it.
  static void finishMovement(WingmanBase& wingman) {
    for (int i = 0; i < 600 && wingman.getPlaybackNeeds() != 0; ++i)
      wingman.getMain()->advance(kFrame);
  }
  // Keeps the picture busy with an action of the highest priority.
  static void keepBusy(WingmanBase& wingman) { ASSERT_TRUE(wingman.playAnimation("dance", 9, 9)); }
  int timesPlayed(const std::string& name) const {
    int count = 0;
    for (const std::string& path : sounds) count += path.find(name) != std::string::npos ? 1 : 0;
    return count;
  }

  std::vector<std::string> sounds;
};

}  // namespace wingman_test
