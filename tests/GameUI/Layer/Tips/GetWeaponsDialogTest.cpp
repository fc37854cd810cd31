// The reveal read from the package: it closes when its opening timeline ends, queued goods
// follow in a goods dialog whose closing leads to the screen after, and a wingman is shown at
// its configured scale.
#include "GameUI/Layer/Tips/GetWeaponsDialog.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "Service/Game/GiftDialogPresenter.h"
#include "Service/Game/UiService.h"
#include "Util/SceneManager.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/RefPtr.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/Sprite.h"
#include "support/TestEnvironment.h"

namespace {

// Records the screens the UI service opens after a gift pack or a goods dialog.
class ScreenRecorder : public GiftDialogPresenter {
 public:
  // The three calls for gift dialogs do nothing, since these tests follow just the screen opened
  // at the end.
  engine::Node* openGiftDialog(const GiftDialogRequest&) override { return nullptr; }
  engine::Node* openTryGiftDialog(TriggerGiftBagInfo*, int) override { return nullptr; }
  void hideDialog(engine::Node*) override {}
  void reenterDialog(engine::Node*) override {}
  void openScreen(EM_AFTER_GOTO_LAYER screen, int) override { screens.push_back(screen); }

  std::vector<EM_AFTER_GOTO_LAYER> screens;
};

// Follows a reveal through to the screen after it. SetUp names that screen in advance, so a test
// can tell from the recorder whether and when the service opened it.
class GetWeaponsDialogTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    UiService::getInstance()->setGiftDialogPresenter(&recorder);
    UiService::getInstance()->setCloseAndGotoLayer(AFTER_GOTO_WEAPON);
  }
  // The recorder is a member and dies with the test, while the service lives on and would keep a
  // dangling pointer.
  void TearDown() override { UiService::getInstance()->setGiftDialogPresenter(nullptr); }

  // ASSERT macros need a function that returns void, so this one records the failure with EXPECT
  // and returns null; callers assert on the result.
  GetWeaponsDialog* addReveal(const std::map<int, int>& queued) {
    GetWeaponsDialog* reveal = GetWeaponsDialog::createInstance();
    EXPECT_NE(reveal, nullptr);
    if (!reveal)
      return nullptr;
    reveal->setAfterShowItem(queued);
    SceneManager::getInstance()->addNodeToScene(GetWeaponsDialog::kOverlayName, reveal,
                                                engine::Vec2(0, 0));
    return reveal;
  }
  // The only child of the scene as a T; null when the scene holds something else.
  template <typename T>
  T* onlyChild() const {
    // A wrong number of children is recorded as a failure here, but a child of another type just
    // gives null, so callers must check the result.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    return scene->getChildrenCount() == 1 ? dynamic_cast<T*>(scene->getChildren().front())
                                          : nullptr;
  }
  // Adding a half rounds to the nearest frame, because a plain cast would cut a product just below
  // a whole number. 1.4 s gives 84 frames.
  void runSeconds(float seconds) { frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  ScreenRecorder recorder;
};

TEST_F(GetWeaponsDialogTest, TheRevealThenTheQueuedGoodsThenTheScreenAfter) {
  GetWeaponsDialog* reveal = addReveal({{2, 50}, {1, 800}});
  ASSERT_NE(reveal, nullptr);
  EXPECT_EQ(reveal->getLocalZOrder(), 90);
  // 84 frames stop short of the 90 that 1.5 s takes; the 12 frames further down bring it to 96,
  // just past the end.
  runSeconds(1.4f);
  EXPECT_EQ(onlyChild<GetWeaponsDialog>(), reveal) << "the reveal lasts its 1.5 s timeline";

  runSeconds(0.2f);
  GetDialog* goods = onlyChild<GetDialog>();
  ASSERT_NE(goods, nullptr) << "the goods follow at the end of the reveal";
  EXPECT_EQ(goods->getGoods(), (std::map<int, int>{{1, 800}, {2, 50}}));
  // The reveal has closed by now, but opening the screen here would put it under or over a dialog
  // that is still waiting for its button.
  EXPECT_TRUE(recorder.screens.empty()) << "the screen after waits for the goods dialog";

  goods->onDetermine(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  // Gives the close callback of the goods dialog the frame it runs in. The comparison then also
  // proves that the screen was opened once and not twice.
  frame();
  EXPECT_EQ(recorder.screens, std::vector<EM_AFTER_GOTO_LAYER>{AFTER_GOTO_WEAPON});
}

TEST_F(GetWeaponsDialogTest, WithoutQueuedGoodsTheRevealOnlyCloses) {
  ASSERT_NE(addReveal({}), nullptr);
  runSeconds(2.0f);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  // SetUp did name a screen to follow, yet without a goods dialog to close nothing leads to it.
  EXPECT_TRUE(recorder.screens.empty());
}

TEST_F(GetWeaponsDialogTest, TheQueueGivenLastIsTheOneShown) {
  GetWeaponsDialog* reveal = addReveal({{1, 1}});
  ASSERT_NE(reveal, nullptr);
  // Set while the reveal is already in the scene. The new queue replaces the old one and is not
  // merged with it, so goods 1 must not appear.
  reveal->setAfterShowItem({{501, 2}});
  runSeconds(1.6f);
  GetDialog* goods = onlyChild<GetDialog>();
  ASSERT_NE(goods, nullptr);
  EXPECT_EQ(goods->getGoods(), (std::map<int, int>{{501, 2}}));
}

TEST_F(GetWeaponsDialogTest, AWingmanIsShownIdlingAtItsScaleOverAHundredTimesTwoAndAHalf) {
  // The configured scale is divided by 100 and multiplied by 2.5: 100 gives 2.5, and 90 gives 0.9
  // * 2.5 = 2.25.
  const struct {
    int wingmanId;
    float scale;
  } cases[] = {{301, 2.5f}, {331, 2.25f}};  // configured scales 100 and 90
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wingmanId);
    // A new reveal for each case, so the one child expected below can only be the wingman just
    // shown.
    GetWeaponsDialog* reveal = addReveal({});
    ASSERT_NE(reveal, nullptr);
    reveal->showWingman(c.wingmanId);
    ASSERT_EQ(reveal->getGunNode()->getChildrenCount(), 1u);
    auto* wingman = dynamic_cast<WingmanBase*>(reveal->getGunNode()->getChildren().front());
    ASSERT_NE(wingman, nullptr);
    EXPECT_FLOAT_EQ(wingman->getScaleX(), c.scale);
    EXPECT_FLOAT_EQ(wingman->getScaleY(), c.scale);
    ASSERT_NE(wingman->getMain(), nullptr);
    EXPECT_EQ(wingman->getMain()->getAnimation()->getCurrentMovementID(), "wait_3");
  }
  GetWeaponsDialog* unknown = addReveal({});
  ASSERT_NE(unknown, nullptr);
  unknown->showWingman(399);
  EXPECT_EQ(unknown->getGunNode()->getChildrenCount(), 0u) << "no row, nothing shown";
}

TEST_F(GetWeaponsDialogTest, TheWingmanGoesWithTheClosedReveal) {
  GetWeaponsDialog* reveal = addReveal({});
  ASSERT_NE(reveal, nullptr);
  reveal->showWingman(331);
  ASSERT_EQ(reveal->getGunNode()->getChildrenCount(), 1u);
  // Taken before the reveal goes, as otherwise the wingman could be freed and there would be no
  // count left to read.
  const engine::RefPtr<engine::Node> held(reveal->getGunNode()->getChildren().front());

  reveal->removeFromParent();
  frame();

  EXPECT_EQ(held->getReferenceCount(), 1u) << "only this test still holds the wingman";
}

// Wingman 331's armature made missing: its figure cannot be made.
class GetWeaponsDialogUnmadeWingmanTest : public GetWeaponsDialogTest {
 protected:
  // The change to the row and the announced error both have to come before showWingman, which
  // reads the row and runs into the missing file.
  void SetUp() override {
    GetWeaponsDialogTest::SetUp();
    economy_test::runConfig(
        "UPDATE WingmanInfo SET resourceName = 'no_such_wingman' WHERE id = 331");
    testing_support::expectErrorLog("armature/wingman/no_such_wingman.ExportJson not found");
  }
};

TEST_F(GetWeaponsDialogUnmadeWingmanTest, ItsGoodsPictureStandsForIt) {
  GetWeaponsDialog* reveal = addReveal({});
  ASSERT_NE(reveal, nullptr);
  reveal->showWingman(331);
  ASSERT_EQ(reveal->getGunNode()->getChildrenCount(), 1u);
  // The picture takes the place and the scale of the figure: 90 / 100 * 2.5 = 2.25.
  auto* picture = dynamic_cast<engine::Sprite*>(reveal->getGunNode()->getChildren().front());
  ASSERT_NE(picture, nullptr);
  EXPECT_FLOAT_EQ(picture->getScaleX(), 2.25f);
}

TEST_F(GetWeaponsDialogUnmadeWingmanTest, WithoutItsGoodsRowNothingIsShown) {
  // With the armature missing as well, this removes the last thing that could stand for the
  // wingman, so the gun node has to stay empty.
  economy_test::runConfig("DELETE FROM GoodsInfo WHERE id = 331");
  GetWeaponsDialog* reveal = addReveal({});
  ASSERT_NE(reveal, nullptr);
  testing_support::LogCapture log;
  reveal->showWingman(331);
  EXPECT_EQ(reveal->getGunNode()->getChildrenCount(), 0u);
  EXPECT_TRUE(log.contains("the reveal: goods 331 has no catalogue row"));
}

TEST_F(GetWeaponsDialogTest, AWeaponIsRevealedAsAGunOrByTypeThreeAsAKnife) {
  // Types 1 and 2 both give a gun, whose armature name ends in _1; type 3 gives a knife, named
  // without that ending.
  const struct {
    int weaponId;
    int weaponType;
    const char* armature;
  } cases[] = {
      {110, 2, "wuqi_qiang_110_1"}, {10, 1, "wuqi_qiang_10_1"}, {211, 3, "wuqi_jinzhan_211"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weaponId);
    GetWeaponsDialog* reveal = addReveal({});
    ASSERT_NE(reveal, nullptr);
    reveal->showWeapon(c.weaponId, c.weaponType);
    // Found by the tag the UI service gives weapon animations, so a plain picture put in the same
    // place would not pass.
    auto* weapon = dynamic_cast<engine::Armature*>(
        reveal->getGunNode()->getChildByTag(UiService::kWeaponAnimationTag));
    ASSERT_NE(weapon, nullptr) << "the reveal is an armature";
    EXPECT_EQ(weapon->getName(), c.armature);
    // No frame has run since the call, so the animation must be started by showWeapon itself.
    EXPECT_TRUE(weapon->getAnimation()->isPlaying());
  }
}

}  // namespace
