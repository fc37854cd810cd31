// A running battle for enemies (the props' battle of stage 11 with the player's character on the
// ground at x = 100, the view at the map's start): enemies of a kind spawned on the map layer,
// their probes (EnemyProbes.h), the combat words loaded and the enemies' shared sound times
// cleared.
#pragma once

#include <vector>

#include "EnemyProbes.h"
#include "GameUI/Sprite/Effect/GoneDigitalSprite.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Prop/PropFixture.h"
#include "support/TestEnvironment.h"

namespace enemy_testing {

class EnemyFixture : public props_testing::PropFixture {
 protected:
  void SetUp() override {
    PropFixture::SetUp();
    Enemy::deadSoundTime = 0;
    Enemy::underAttackSoundTime = 0;
    EnemyEventProbe::heard().clear();
    GoneDigitalSprite::loadTex();
  }
  void TearDown() override {
    battle->getAddEnemys().clear();
    PropFixture::TearDown();
  }
  // An enemy of the kind at (x, y) on the map layer, facing left as a new life does.
  engine::RefPtr<Enemy> spawn(int kind, float x, float y = kGround) {
    engine::RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
    placement->setId(kind);
    placement->setX(x);
    placement->setY(y);
    engine::RefPtr<Enemy> enemy(Enemy::create(placement.get()));
    if (enemy)
      mapLayer->addChild(enemy.get());
    return enemy;
  }
  static std::vector<ProbeAction*> probes(const Enemy& enemy) {
    std::vector<ProbeAction*> found;
    for (EnemyAction* action : enemy.getActions()) {
      if (auto* probe = dynamic_cast<ProbeAction*>(action))
        found.push_back(probe);
    }
    return found;
  }
};

}  // namespace enemy_testing
