// The get-stronger hub the world map offers after a lost battle: at the end of the map's entry
// timeline, while the ui service's flag is set and no tutorial step runs, the hub becomes the
// map's child above everything and the flag is cleared.
#include <gtest/gtest.h>

#include "GameUI/Layer/Map/MapLayer.h"
#include "GameUI/Layer/Tips/EnhancementDialog.h"
#include "MapFixture.h"
#include "Model/Data/Guide.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/UiService.h"
#include "engine/base/RefPtr.h"

namespace {

class MapLayerEnhancementTest : public map_test::MapFixture {
 protected:
  void TearDown() override {
    GuideService::getInstance()->setGuide(nullptr);
    UiService::getInstance()->setEnhancement(false);
    MapFixture::TearDown();
  }
  EnhancementDialog* hub() const {
    for (engine::Node* child : map->getChildren()) {
      if (auto* found = dynamic_cast<EnhancementDialog*>(child))
        return found;
    }
    return nullptr;
  }
};

TEST_F(MapLayerEnhancementTest, AfterALostBattleTheMapShowsTheHubOnce) {
  UiService::getInstance()->setEnhancement(true);

  ASSERT_NE(open(), nullptr);

  ASSERT_NE(hub(), nullptr);
  EXPECT_EQ(hub()->getLocalZOrder(), EnhancementDialog::kZOrder);
  EXPECT_FALSE(UiService::getInstance()->getEnhancement());
  hub()->removeFromParent();
  map->completedAnimationSequenceNamed("TL_1");
  EXPECT_EQ(hub(), nullptr) << "the flag was cleared";
}

TEST_F(MapLayerEnhancementTest, DuringATutorialStepTheHubWaits) {
  UiService::getInstance()->setEnhancement(true);
  engine::RefPtr<Guide> guide = engine::makeRef<Guide>();
  GuideService::getInstance()->setGuide(guide.get());

  ASSERT_NE(open(), nullptr);

  EXPECT_EQ(hub(), nullptr);
  EXPECT_TRUE(UiService::getInstance()->getEnhancement());
}

}  // namespace
