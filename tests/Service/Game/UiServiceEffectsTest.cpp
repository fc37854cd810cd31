// The shared effects: the grey look in the drawn picture, the weapon reveal node reused by
// its tag, button backgrounds, currency glows, a progress bar in a sprite's place, the float
// motion started once, and button label outlines.
#include <gtest/gtest.h>

#include <string>

#include "Service/Game/UiService.h"
#include "engine/base/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/NodeRenderer.h"
#include "engine/render/PngCodec.h"
#include "engine/scene/Node.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Sprite.h"
#include "support/TestEnvironment.h"

namespace {

using engine::Color4B;
using engine::ControlButton;
using engine::Node;
using State = engine::Control::State;

const Color4B kRed(255, 0, 0, 255);
const Color4B kRedAsGrey(76, 76, 76, 255);

class UiServiceEffectsTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    paths.insert(paths.begin(), testing_support::writableDir());
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    ASSERT_TRUE(engine::PngCodec::writeFile(engine::Image(20, 20, kRed),
                                            testing_support::writableDir() + "red.png"));
  }
  // A button with a red background for each state, 20 x 20 at (50, 50).
  ControlButton* redButton() {
    ControlButton* button = ControlButton::create(engine::Scale9Sprite::create("red.png"));
    UiService::getInstance()->setControlButtonBG(button, "red.png");
    button->setPreferredSize(engine::Size(20, 20));
    button->setPosition(50, 50);
    return show(button);
  }
  // The colour at the world point in a picture of the running scene.
  Color4B drawnAt(int x, int y) {
    engine::Image picture = engine::NodeRenderer(engine::Size(100, 100), 1.0f).render(scene);
    return picture.getPixel(x, 99 - y);
  }
  UiService* ui = UiService::getInstance();
};

TEST_F(UiServiceEffectsTest, GreyButtonAndSpriteShowGreyInThePictureAndComeBack) {
  ControlButton* button = redButton();
  engine::Sprite* sprite = show(engine::Sprite::create("red.png"));
  sprite->setPosition(20, 20);
  EXPECT_EQ(drawnAt(50, 50), kRed);

  ui->setNodeToGray(button, false);
  ui->setNodeToGray(sprite, false);
  EXPECT_EQ(drawnAt(50, 50), kRedAsGrey);
  EXPECT_EQ(drawnAt(20, 20), kRedAsGrey);
  for (State state : {State::DISABLED, State::NORMAL, State::HIGH_LIGHTED})
    EXPECT_TRUE(button->getBackgroundSpriteForState(state)->isGrayscale());
  // The selected background is not one of the greyed states.
  EXPECT_FALSE(button->getBackgroundSpriteForState(State::SELECTED)->isGrayscale());

  ui->setNodeToGray(button, true);
  ui->setNodeToGray(sprite, true);
  EXPECT_EQ(drawnAt(50, 50), kRed);
  EXPECT_EQ(drawnAt(20, 20), kRed);
  ui->setNodeToGray(nullptr, false);
  ui->setNodeToGray(Node::create(), false);
}

TEST_F(UiServiceEffectsTest, ButtonBackgroundsOfEveryStateComeFromTheImage) {
  ControlButton* button = redButton();
  for (State state : {State::NORMAL, State::HIGH_LIGHTED, State::SELECTED, State::DISABLED}) {
    engine::Scale9Sprite* background = button->getBackgroundSpriteForState(state);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getResourceName(), "red.png");
  }
  EXPECT_NE(button->getBackgroundSpriteForState(State::NORMAL),
            button->getBackgroundSpriteForState(State::DISABLED));
  testing_support::LogCapture log;
  ui->setControlButtonBG(button, "");
  ui->setControlButtonBG(nullptr, "red.png");
  EXPECT_TRUE(log.contains("no button or no image"));
}

TEST_F(UiServiceEffectsTest, WeaponRevealNamesTheArmatureByKindAndStageAndIsReused) {
  const struct {
    int weaponId;
    int level;
    bool gun;
    const char* armature;
    const char* file;  // the armature file read for it
  } cases[] = {
      {12, 2, true, "wuqi_qiang_12_1",
       "armature/UIWeapon/wuqi_qiang_12/wuqi_qiang_12_1.ExportJson"},
      {12, 3, true, "wuqi_qiang_12_2",
       "armature/UIWeapon/wuqi_qiang_12/wuqi_qiang_12_2.ExportJson"},
      {12, 4, true, "wuqi_qiang_12_2", "armature/UIWeapon/wuqi_qiang_12/wuqi_qiang_12_2.plist"},
      {12, 5, true, "wuqi_qiang_12_3", "armature/UIWeapon/wuqi_qiang_12/wuqi_qiang_12_gx.plist"},
      {30, 9, false, "wuqi_jinzhan_30",
       "armature/UIWeapon/wuqi_jinzhan_30/wuqi_jinzhan_30.ExportJson"},
  };
  Node* holder = show(Node::create());
  Node* first = nullptr;
  for (const auto& c : cases) {
    testing_support::LogCapture log;
    Node* shown = ui->showWeaponAnimation(holder, c.weaponId, c.level, c.gun);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getName(), c.armature);
    EXPECT_EQ(shown->getTag(), UiService::kWeaponAnimationTag);
    // The sample package has no weapon armatures: each missing file is a note.
    EXPECT_TRUE(log.contains(c.file)) << c.file;
    if (!first)
      first = shown;
    EXPECT_EQ(shown, first);
  }
  EXPECT_EQ(holder->getChildrenCount(), 1u);
  EXPECT_EQ(ui->showWeaponAnimation(nullptr, 12, 1, true), nullptr);
}

TEST_F(UiServiceEffectsTest, CurrencyGlowsGoOnTheSpritesGiven) {
  engine::Sprite* gold = show(engine::Sprite::create("red.png"));
  engine::Sprite* diamond = show(engine::Sprite::create("red.png"));
  ui->addGoldDiamondLight(gold, nullptr);
  ui->addGoldDiamondLight(nullptr, diamond);
  ASSERT_EQ(gold->getChildrenCount(), 1u);
  ASSERT_EQ(diamond->getChildrenCount(), 1u);
  EXPECT_EQ(gold->getChildren()[0]->getName(), "FKqian_fg");
  EXPECT_EQ(diamond->getChildren()[0]->getName(), "FKzhuan_fg");
}

TEST_F(UiServiceEffectsTest, ProgressBarTakesTheSpritesPlace) {
  Node* parent = show(Node::create());
  parent->addChild(Node::create(), 1);
  engine::Sprite* sprite = engine::Sprite::create("red.png");
  sprite->setAnchorPoint(engine::Vec2(0, 0.5f));
  sprite->setPosition(30, 40);
  parent->addChild(sprite, 3);
  parent->addChild(Node::create(), 5);

  engine::ProgressTimer* bar = ui->createProgressTimerWithCCBSprite(
      sprite, engine::ProgressTimer::Type::BAR, engine::Vec2(0, 0.5f), engine::Vec2(1, 0), 40);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getParent(), parent);
  EXPECT_EQ(sprite->getParent(), nullptr);
  EXPECT_EQ(bar->getSprite(), sprite);
  EXPECT_EQ(bar->getLocalZOrder(), 3);
  EXPECT_EQ(parent->getChildren()[1], bar);
  EXPECT_EQ(bar->getPosition(), engine::Vec2(30, 40));
  EXPECT_EQ(bar->getAnchorPoint(), engine::Vec2(0, 0.5f));
  EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::BAR);
  EXPECT_EQ(bar->getMidpoint(), engine::Vec2(0, 0.5f));
  EXPECT_EQ(bar->getBarChangeRate(), engine::Vec2(1, 0));
  EXPECT_FLOAT_EQ(bar->getPercentage(), 40.0f);
  frame();  // the sprite lives on in the bar after the autorelease pool drains
  EXPECT_EQ(bar->getSprite()->getResourceName(), "red.png");

  testing_support::LogCapture log;
  EXPECT_EQ(ui->createProgressTimerWithCCBSprite(nullptr, engine::ProgressTimer::Type::BAR,
                                                 engine::Vec2(), engine::Vec2(), 0),
            nullptr);
}

TEST_F(UiServiceEffectsTest, FloatMotionStartsOnceAndReturnsAfterTwoSeconds) {
  Node* node = show(Node::create());
  node->setPosition(100, 100);
  ui->runFloatAction(node);
  ui->runFloatAction(node);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  ASSERT_NE(node->getActionByTag(UiService::kFloatActionTag), nullptr);
  frames(30, 1.0f / 60.0f);
  EXPECT_NEAR(node->getPositionY(), 110.0f, 1e-3f);
  frames(60, 1.0f / 60.0f);
  EXPECT_NEAR(node->getPositionY(), 90.0f, 1e-3f);
  frames(30, 1.0f / 60.0f);
  EXPECT_NEAR(node->getPositionY(), 100.0f, 1e-3f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  ui->runFloatAction(nullptr);
}

TEST_F(UiServiceEffectsTest, ButtonLabelsGetABlackOutlineAndComeToTheFront) {
  ControlButton* button = redButton();
  engine::Label* behind = engine::Label::createWithSystemFont("x", "Arial", 12);
  button->addChild(behind, -2);
  engine::Label* front = engine::Label::createWithSystemFont("y", "Arial", 12);
  button->addChild(front, 4);
  Node* plain = Node::create();
  button->addChild(plain, -3);

  ui->setLabelOutLine(button);
  for (engine::Label* label : {behind, front, button->getTitleLabel()}) {
    EXPECT_EQ(label->getOutlineWidth(), 2);
    EXPECT_EQ(label->getOutlineColor(), Color4B(0, 0, 0, 255));
  }
  EXPECT_EQ(behind->getLocalZOrder(), 1);
  EXPECT_EQ(front->getLocalZOrder(), 4);
  EXPECT_EQ(plain->getLocalZOrder(), -3);
  ui->setLabelOutLine(nullptr);
}

}  // namespace
