// The icon cell read from the package on its own and embedded by its class name in another
// screen file.
#include "GameUI/Layer/Tips/ItemCell.h"

#include <gtest/gtest.h>

#include "GameUI/Layer/CCBLayerLoader.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace {

// Builds the icon cell two ways, straight from its own factory and nested in another screen, and
// looks up its parts by member name. The nested case needs the cell's loader in the node library
// before the outer screen is read.
class ItemCellTest : public engine_testing::ScreenFileFixture {};

TEST_F(ItemCellTest, ShowsThePictureOfThePathOnItsIcon) {
  ItemCell* cell = ItemCell::createInstance();
  ASSERT_NE(cell, nullptr);
  cell->initWithData("ui/props/stone_0.png", 12, true);
  auto* icon = dynamic_cast<engine::Sprite*>(cell->getNodeFromMap("itemSprite"));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->getResourceName(), "ui/props/stone_0.png");
  auto* amount = dynamic_cast<engine::Label*>(cell->getNodeFromMap("amountLabel"));
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->getString(), "") << "the amount is not shown";
  EXPECT_NE(cell->getNodeFromMap("itemFrameSprite"), nullptr);
}

TEST_F(ItemCellTest, AScreenEmbedsItByItsClassName) {
  writeScreen("EndlessStub", R"({"root": {"kind": "Layer",
      "children": [{"kind": "File", "file": "ccb/ItemCell.ccbi", "tag": 7}]}})");
  // Registered before the read, because the loader for the class name is needed while the nested
  // file is being built.
  library->registerNodeLoader(ItemCell::kClassName, CCBLayerLoader<ItemCell>::loader());
  engine::Node* screen = read("EndlessStub.ccbi");
  ASSERT_NE(screen, nullptr);
  // The tag 7 stands on the embedding entry, so finding the cell by it shows that the tag lands on
  // the cell itself and not on a wrapper.
  auto* cell = dynamic_cast<ItemCell*>(screen->getChildByTag(7));
  ASSERT_NE(cell, nullptr);
  EXPECT_NE(cell->getNodeFromMap("itemSprite"), nullptr);
}

}  // namespace
