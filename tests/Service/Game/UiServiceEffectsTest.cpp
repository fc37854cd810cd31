// The shared effects: the grey look in the drawn picture, the weapon reveal armature reused
// by its tag, button backgrounds, currency glows, a progress bar in a sprite's place, the float
// motion started once, and button label outlines.
#include <gtest/gtest.h>

#include <string>

#include "Service/Game/UiService.h"
#include "engine/armature/Armature.h"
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

// The reference colour that drawnAt reads back while a node built on red.png is not greyed.
const Color4B kRed(255, 0, 0, 255);
// Pure red under the usual luma weight of 0.299 gives 255 x 0.299 = 76.2, stored as 76 in each
// colour channel, while alpha stays 255.
const Color4B kRedAsGrey(76, 76, 76, 255);

// Runs the service against a live scene. SetUp writes a plain red image, the tests build buttons
// and sprites from it, and drawnAt renders the scene, so a colour effect is judged by the
// resulting pixels and not by a flag alone.
class UiServiceEffectsTest : public engine_testing::RunningScene {
 protected:
  // The base class sets up first, then the test image is written. A failed write is a fatal
  // assertion here, so the test body is not run without its image.
  void SetUp() override {
    RunningScene::SetUp();
    std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    // The writable folder goes to the front so that "red.png" resolves to the image written below.
    // The paths already set stay behind it.
    paths.insert(paths.begin(), testing_support::writableDir());
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    ASSERT_TRUE(engine::PngCodec::writeFile(engine::Image(20, 20, kRed),
                                            testing_support::writableDir() + "red.png"));
  }
  // A button with a red background for each state, 20 x 20 at (50, 50).
  ControlButton* redButton() {
    // The button starts with one background, then setControlButtonBG fills in the states. The
    // preferred size matches the 20 x 20 image.
    ControlButton* button = ControlButton::create(engine::Scale9Sprite::create("red.png"));
    UiService::getInstance()->setControlButtonBG(button, "red.png");
    button->setPreferredSize(engine::Size(20, 20));
    button->setPosition(50, 50);
    return show(button);
  }
  // The colour at the world point in a picture of the running scene.
  Color4B drawnAt(int x, int y) {
    // At scale 1 the picture has one pixel for each world unit, so x and y must stay within 0 to
    // 99.
    engine::Image picture = engine::NodeRenderer(engine::Size(100, 100), 1.0f).render(scene);
    // Image rows count down from the top while world y counts up, hence the flip: world y 50 is
    // row 49 and world y 20 is row 79.
    return picture.getPixel(x, 99 - y);
  }
  // The service is a singleton, so whatever it remembers outlives a single test in the same
  // process.
  UiService* ui = UiService::getInstance();
};

// The second argument of setNodeToGray means "normal look": false greys the node and true restores
// it.
TEST_F(UiServiceEffectsTest, GreyButtonAndSpriteShowGreyInThePictureAndComeBack) {
  ControlButton* button = redButton();
  engine::Sprite* sprite = show(engine::Sprite::create("red.png"));
  sprite->setPosition(20, 20);
  // Proves that the button is drawn in red first, so the grey seen later is a real change.
  EXPECT_EQ(drawnAt(50, 50), kRed);

  ui->setNodeToGray(button, false);
  ui->setNodeToGray(sprite, false);
  EXPECT_EQ(drawnAt(50, 50), kRedAsGrey);
  EXPECT_EQ(drawnAt(20, 20), kRedAsGrey);
  // The picture shows the button in its current state, so the backgrounds of the other states are
  // checked through their flag.
  for (State state : {State::DISABLED, State::NORMAL, State::HIGH_LIGHTED})
    EXPECT_TRUE(button->getBackgroundSpriteForState(state)->isGrayscale());
  // The selected background is not one of the greyed states.
  EXPECT_FALSE(button->getBackgroundSpriteForState(State::SELECTED)->isGrayscale());

  ui->setNodeToGray(button, true);
  ui->setNodeToGray(sprite, true);
  EXPECT_EQ(drawnAt(50, 50), kRed);
  EXPECT_EQ(drawnAt(20, 20), kRed);
  // A null node and a node that is neither button nor sprite must be tolerated. There is nothing
  // to compare: returning normally is the pass.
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
  // The image is the same but the sprite objects differ. A sprite shared between two states would
  // carry a change made for one state, such as greying, into the other.
  EXPECT_NE(button->getBackgroundSpriteForState(State::NORMAL),
            button->getBackgroundSpriteForState(State::DISABLED));
  // Capturing starts after the button is built, so only the two refused calls below can supply the
  // message.
  testing_support::LogCapture log;
  ui->setControlButtonBG(button, "");
  ui->setControlButtonBG(nullptr, "red.png");
  EXPECT_TRUE(log.contains("no button or no image"));
}

// For guns the armature name ends in a stage. The rows fit (level + 1) / 2 in whole numbers: level
// 2 gives 1, levels 3 and 4 give 2, level 5 gives 3. The weapon that is not a gun has no stage in
// its name, so its level 9 leaves no trace there.
TEST_F(UiServiceEffectsTest, WeaponRevealShowsTheArmatureOfKindAndStageReusingTag101) {
  const struct {
    int weaponId;
    int level;
    bool gun;
    const char* armature;
    bool sameAsBefore;  // the tag-101 armature of the case before is reused
  } cases[] = {
      {10, 2, true, "wuqi_qiang_10_1", false}, {10, 2, true, "wuqi_qiang_10_1", true},
      {10, 3, true, "wuqi_qiang_10_2", false}, {10, 4, true, "wuqi_qiang_10_2", true},
      {10, 5, true, "wuqi_qiang_10_3", false}, {210, 9, false, "wuqi_jinzhan_210", false},
  };
  Node* holder = show(Node::create());
  // Null before the first case, which therefore counts as not reused.
  Node* before = nullptr;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.armature);
    engine::Armature* shown = ui->showWeaponAnimation(holder, c.weaponId, c.level, c.gun);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getName(), c.armature);
    EXPECT_EQ(holder->getChildByTag(UiService::kWeaponAnimationTag), shown);
    // A single child means that a change of armature removes the earlier one and does not stack a
    // second on top.
    EXPECT_EQ(holder->getChildrenCount(), 1u);
    // Pointer equality shows reuse. Level 4 keeps the object made for level 3 because both levels
    // map to the same name.
    EXPECT_EQ(shown == before, c.sameAsBefore);
    // The first movement plays, looping as its file says.
    EXPECT_TRUE(shown->getAnimation()->isPlaying());
    EXPECT_EQ(shown->getAnimation()->getCurrentMovementID(), "play");
    before = shown;
  }
  EXPECT_EQ(ui->showWeaponAnimation(nullptr, 10, 1, true), nullptr);
}

// Weapon 10 is put on show first so that the failed request for weapon 12 has something to remove.
// A failure gives back null and leaves the holder empty.
TEST_F(UiServiceEffectsTest, AWeaponRevealThePackageLacksIsNotedAndTakesTheOldOneAway) {
  Node* holder = show(Node::create());
  ASSERT_NE(ui->showWeaponAnimation(holder, 10, 1, true), nullptr);
  testing_support::LogCapture log;
  EXPECT_EQ(ui->showWeaponAnimation(holder, 12, 3, true), nullptr);
  // Level 3 is stage 2, hence the "_2" in the file name. The "_gx" plist is named by weapon alone,
  // without a stage.
  EXPECT_TRUE(log.contains("armature/UIWeapon/wuqi_qiang_12/wuqi_qiang_12_2.ExportJson"));
  EXPECT_TRUE(log.contains("armature/UIWeapon/wuqi_qiang_12/wuqi_qiang_12_gx.plist"));
  EXPECT_EQ(holder->getChildrenCount(), 0u) << "no other weapon stays on show";
  // The holder is already empty here. This path has no stage either, because the weapon is not a
  // gun.
  EXPECT_EQ(ui->showWeaponAnimation(holder, 30, 1, false), nullptr);
  EXPECT_TRUE(log.contains("armature/UIWeapon/wuqi_jinzhan_30/wuqi_jinzhan_30.ExportJson"));
}

// Each call passes one sprite and one null, so one child on each sprite shows that a missing
// partner neither blocks the other glow nor adds a second one.
TEST_F(UiServiceEffectsTest, CurrencyGlowsGoOnTheSpritesGiven) {
  engine::Sprite* gold = show(engine::Sprite::create("red.png"));
  engine::Sprite* diamond = show(engine::Sprite::create("red.png"));
  ui->addGoldDiamondLight(gold, nullptr);
  ui->addGoldDiamondLight(nullptr, diamond);
  // These counts must be fatal assertions, since the loop below takes the first child without
  // checking that it exists.
  ASSERT_EQ(gold->getChildrenCount(), 1u);
  ASSERT_EQ(diamond->getChildrenCount(), 1u);
  const struct {
    engine::Sprite* sprite;
    const char* armature;
  } glows[] = {{gold, "FKqian_fg"}, {diamond, "FKzhuan_fg"}};
  for (const auto& glow : glows) {
    // The cast gives null if the child is some other kind of node, and the assertion after it
    // stops the test before the pointer is used.
    auto* armature = dynamic_cast<engine::Armature*>(glow.sprite->getChildren()[0]);
    ASSERT_NE(armature, nullptr) << glow.armature;
    EXPECT_EQ(armature->getName(), glow.armature);
    EXPECT_TRUE(armature->getAnimation()->isPlaying()) << glow.armature;
  }
}

TEST_F(UiServiceEffectsTest, ProgressBarTakesTheSpritesPlace) {
  Node* parent = show(Node::create());
  // Siblings of order 1 and 5 surround the sprite of order 3, so the test can tell whether the bar
  // lands in the same slot or merely at the end.
  parent->addChild(Node::create(), 1);
  engine::Sprite* sprite = engine::Sprite::create("red.png");
  // An anchor away from the centre makes a bar that kept its own default anchor fail the
  // comparison below.
  sprite->setAnchorPoint(engine::Vec2(0, 0.5f));
  sprite->setPosition(30, 40);
  parent->addChild(sprite, 3);
  parent->addChild(Node::create(), 5);

  // The last arguments are midpoint, change rate and percentage. Midpoint (0, 0.5) with rate (1,
  // 0) fills from the left edge in width only, so 40 percent of the 20-wide image shows 8 units.
  engine::ProgressTimer* bar = ui->createProgressTimerWithCCBSprite(
      sprite, engine::ProgressTimer::Type::BAR, engine::Vec2(0, 0.5f), engine::Vec2(1, 0), 40);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getParent(), parent);
  // The sprite leaves the scene tree and lives on as the bar's picture.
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

// The motion is 10 units up in 0.5 s, 20 down in the next second and 10 up in the last 0.5 s. The
// second call finds the tagged action and adds none, so the count stays at one.
TEST_F(UiServiceEffectsTest, FloatMotionStartsOnceAndReturnsAfterTwoSeconds) {
  Node* node = show(Node::create());
  node->setPosition(100, 100);
  ui->runFloatAction(node);
  ui->runFloatAction(node);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  ASSERT_NE(node->getActionByTag(UiService::kFloatActionTag), nullptr);
  // 30 frames of 1/60 s make 0.5 s, the top of the motion. The tolerance absorbs rounding from
  // summing the frame steps.
  frames(30, 1.0f / 60.0f);
  EXPECT_NEAR(node->getPositionY(), 110.0f, 1e-3f);
  frames(60, 1.0f / 60.0f);
  EXPECT_NEAR(node->getPositionY(), 90.0f, 1e-3f);
  frames(30, 1.0f / 60.0f);
  EXPECT_NEAR(node->getPositionY(), 100.0f, 1e-3f);
  // The action is still running after a full two-second cycle, so the motion repeats.
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  ui->runFloatAction(nullptr);
}

// Labels are outlined and lifted, other children are left alone. The three children cover a label
// below the button's level, one well above it and a plain node.
TEST_F(UiServiceEffectsTest, ButtonLabelsGetABlackOutlineAndComeToTheFront) {
  ControlButton* button = redButton();
  engine::Label* behind = engine::Label::createWithSystemFont("x", "Arial", 12);
  button->addChild(behind, -2);
  engine::Label* front = engine::Label::createWithSystemFont("y", "Arial", 12);
  button->addChild(front, 4);
  Node* plain = Node::create();
  button->addChild(plain, -3);

  ui->setLabelOutLine(button);
  // The button's own title label must be reached as well, not just the labels added as children.
  for (engine::Label* label : {behind, front, button->getTitleLabel()}) {
    EXPECT_EQ(label->getOutlineWidth(), 2);
    EXPECT_EQ(label->getOutlineColor(), Color4B(0, 0, 0, 255));
  }
  // The label at -2 is raised to 1, while the one at 4 keeps its higher order and the plain node
  // stays at -3.
  EXPECT_EQ(behind->getLocalZOrder(), 1);
  EXPECT_EQ(front->getLocalZOrder(), 4);
  EXPECT_EQ(plain->getLocalZOrder(), -3);
  ui->setLabelOutLine(nullptr);
}

}  // namespace
