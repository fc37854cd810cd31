// The world map's skin buttons by the skin in use: level up below level 5, quality up from
// level 5 of a skin that can still rise, neither for a skin not owned; the level-up button at
// level 5 only tells so, below it opens the level-up dialog.
#include <gtest/gtest.h>

#include <string>

#include "GameUI/Layer/Map/MapFixture.h"
#include "GameUI/Layer/Upgrade/UpgradeDialog.h"
#include "Util/SceneManager.h"

namespace {

struct SkinCase {
  const char* name;
  int level;
  int state;
  bool upStar;
  bool upgrade;
};

class MapLayerSkinTest : public map_test::MapFixture,
                         public ::testing::WithParamInterface<SkinCase> {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    // Before the skin service first reads the save.
    economy_test::runSave("UPDATE UserSkin SET level = " + std::to_string(GetParam().level) +
                          ", state = " + std::to_string(GetParam().state) +
                          " WHERE userSkinId = 1110");
  }
  static engine::Node* upgradeDialog() {
    return SceneManager::overlayScene()->getChildByName(UpgradeDialog::kOverlayName);
  }
};

TEST_P(MapLayerSkinTest, TheSkinButtonsFollowTheSkinInUse) {
  ASSERT_NE(open(), nullptr);
  tapBattle();
  EXPECT_EQ(member("upStarControl")->isVisible(), GetParam().upStar);
  EXPECT_EQ(member("upgradeControl")->isVisible(), GetParam().upgrade);
  if (GetParam().state == 0)
    return;
  map->onUpStar(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frames(2);
  const bool top = GetParam().level >= 5;
  EXPECT_EQ(upgradeDialog() != nullptr, !top);
  if (top) {
    EXPECT_EQ(toast(), LanguageService::getInstance()->getInternationString("skin_level_max"));
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, MapLayerSkinTest,
                         ::testing::Values(SkinCase{"LevelThree", 3, 1, true, false},
                                           SkinCase{"LevelFive", 5, 1, false, true},
                                           SkinCase{"NotOwned", 3, 0, false, false}),
                         [](const ::testing::TestParamInfo<SkinCase>& info) {
                           return info.param.name;
                         });

}  // namespace
