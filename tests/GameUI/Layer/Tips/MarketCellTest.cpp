// The currency strip on a host screen read from a file: its button opens the mall under the
// host, hides the host's top-bar buttons and its own and disables the extra buttons while the
// mall is open, and gives all of them back when the mall closes.
#include "GameUI/Layer/Tips/MarketCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameUI/Layer/Shop/MallDialog.h"
#include "Service/Game/UiService.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/ControlButton.h"

namespace {

// A host screen with its own top-bar buttons and three buttons of its content.
const char* const kHostScreen = R"({"root": {"kind": "Layer", "size": [100, 100],
  "sizeUnit": "percent", "children": [
    {"kind": "ControlButton", "name": "money", "title": "Gold", "preferredSize": [80, 40], "position": [300, 450]},
    {"kind": "ControlButton", "name": "diamond", "title": "Diamonds", "preferredSize": [80, 40], "position": [400, 450]},
    {"kind": "ControlButton", "name": "return", "title": "Back", "preferredSize": [80, 40], "position": [50, 450]},
    {"kind": "ControlButton", "name": "extra1", "title": "A", "preferredSize": [80, 40], "position": [200, 200]},
    {"kind": "ControlButton", "name": "extra2", "title": "B", "preferredSize": [80, 40], "position": [300, 200]},
    {"kind": "ControlButton", "name": "extra3", "title": "C", "preferredSize": [80, 40], "position": [400, 200]}]}})";

// Where the strip lies on the host, and the middle of its button.
const engine::Vec2 kStripAt(600, 420);
const engine::Vec2 kStripButton(655, 444);

class MarketCellTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    writeScreen("MarketHost", kHostScreen);
    host = read("MarketHost.ccbi");
    ASSERT_NE(host, nullptr);
    show(host.get());
    strip = MarketCell::createInstance();
    ASSERT_NE(strip, nullptr);
    strip->setPosition(kStripAt);
    host->addChild(strip.get());
    frame();
  }

  engine::ControlButton* button(const std::string& name) const {
    return dynamic_cast<engine::ControlButton*>(host->getChildByName(name));
  }
  engine::ControlButton* stripButton() const {
    return dynamic_cast<engine::ControlButton*>(strip->getNodeFromMap("diamondsControl2"));
  }
  // Money, diamond, return and the strip's button: shown or not.
  std::vector<bool> topBarShown() const {
    return {button("money")->isVisible(), button("diamond")->isVisible(),
            button("return")->isVisible(), stripButton()->isVisible()};
  }
  std::vector<bool> extrasEnabled() const {
    return {button("extra1")->isEnabled(), button("extra2")->isEnabled(),
            button("extra3")->isEnabled()};
  }
  void give(bool withFirstExtra) {
    strip->setUpNodeBtn(button("money"), button("diamond"), button("return"),
                        withFirstExtra ? button("extra1") : nullptr, button("extra2"),
                        button("extra3"), host.get());
  }
  void tapStrip() {
    director->getEventDispatcher()->dispatchTouchBegan(1, kStripButton);
    director->getEventDispatcher()->dispatchTouchEnded(1, kStripButton);
    frame();
  }
  MallDialog* mall() const {
    return dynamic_cast<MallDialog*>(host->getChildByName(MallDialog::kOverlayName));
  }

  engine::RefPtr<engine::Node> host;
  engine::RefPtr<MarketCell> strip;
};

const std::vector<bool> kAllHidden(4, false);
const std::vector<bool> kAllShown(4, true);

TEST_F(MarketCellTest, TheMallOpenedFromTheStripHidesTheTopBarUntilItCloses) {
  give(true);
  tapStrip();
  ASSERT_NE(mall(), nullptr);
  EXPECT_EQ(mall()->getPage(), MALL_MONTH_CARD);
  EXPECT_EQ(mall()->getLocalZOrder(), MallDialog::kZOrderOnParent);
  EXPECT_EQ(topBarShown(), kAllHidden);
  EXPECT_EQ(extrasEnabled(), std::vector<bool>(3, false));
  EXPECT_EQ(UiService::getInstance()->topBarDepth(), 1u);

  mall()->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  EXPECT_EQ(mall(), nullptr);
  EXPECT_EQ(topBarShown(), kAllShown);
  EXPECT_EQ(extrasEnabled(), std::vector<bool>(3, true));
  EXPECT_EQ(UiService::getInstance()->topBarDepth(), 0u);
}

TEST_F(MarketCellTest, WithoutTheFirstExtraButtonNoExtraIsDisabled) {
  give(false);
  tapStrip();
  ASSERT_NE(mall(), nullptr);
  EXPECT_EQ(topBarShown(), kAllHidden);
  EXPECT_EQ(extrasEnabled(), std::vector<bool>(3, true));
}

TEST_F(MarketCellTest, AHostTornDownWithTheMallOpenLeavesTheStackEmpty) {
  give(false);  // nothing else keeps the strip alive until the mall goes
  tapStrip();
  ASSERT_NE(mall(), nullptr);
  host->removeFromParent();
  strip.reset();
  host.reset();
  frame();
  EXPECT_EQ(UiService::getInstance()->topBarDepth(), 0u);
}

}  // namespace
