// The lobby's rules beside its buttons' plain paths: a gift offer that opens no dialog lets the
// area's screen open, the variants without offers ("code_type" 3 and 6), the mail button's
// property, the PVP lock closing again, and the later tutorial guides by their stage rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameUI/Layer/Main/LobbyScene.h"
#include "GameUI/Layer/Main/MainLayer.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GiftDialogPresenter.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/UiService.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/support/RunningScene.h"
#include "support/SavedState.h"
#include "support/TestEnvironment.h"
#include "support/WritableProperties.h"

namespace {

using testing_support::setSavedInt;

// Opens a gift pack as a plain node on the scene when `opens` is set, else answers none.
class PackRecorder : public GiftDialogPresenter {
 public:
  explicit PackRecorder(engine::Scene* scene) : scene_(scene) {}
  engine::Node* openGiftDialog(const GiftDialogRequest& request) override {
    requests.push_back(request.kind);
    if (!opens)
      return nullptr;
    engine::Node* pack = engine::Node::create();
    scene_->addChild(pack);
    return pack;
  }
  engine::Node* openTryGiftDialog(TriggerGiftBagInfo*, int) override { return nullptr; }
  void hideDialog(engine::Node*) override {}
  void reenterDialog(engine::Node*) override {}
  void openScreen(EM_AFTER_GOTO_LAYER, int) override {}

  bool opens = true;
  std::vector<int> requests;

 private:
  engine::Scene* scene_;
};

class MainLayerRulesTest : public lobby_test::LobbyScene {
 protected:
  void TearDown() override {
    UiService::getInstance()->setGiftDialogPresenter(nullptr);
    RunningScene::TearDown();
  }

  // The stage's row, replacing one the new save has (stage 1-1-1 is open from the start).
  static void addStage(int b, int m, int s, int stars) {
    const std::string where = " WHERE bcrossId = " + std::to_string(b) +
                              " AND mcrossId = " + std::to_string(m) +
                              " AND scrossId = " + std::to_string(s);
    ASSERT_TRUE(DataBaseService::getInstance()->execSql("DELETE FROM PlayerCross" + where, false,
                                                        false, false));
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(
        "INSERT INTO PlayerCross (bcrossId, mcrossId, scrossId, starCount, isShare) VALUES (" +
            std::to_string(b) + ", " + std::to_string(m) + ", " + std::to_string(s) + ", " +
            std::to_string(stars) + ", 0)",
        false, false, false));
  }

  bool lockShown(const char* control) const {
    engine::Node* button = lobby_->getNodeFromMap(control);
    engine::Node* lock = button ? button->getChildByTag(MainLayer::kLockTag) : nullptr;
    return lock && lock->isVisible();
  }
  std::size_t scenes() const { return director->getSceneCount(); }
};

TEST_F(MainLayerRulesTest, AWeaponOfferThatOpensNoDialogLetsTheArmouryOpen) {
  PackRecorder packs(scene);
  UiService::getInstance()->setGiftDialogPresenter(&packs);
  openLobby();
  lobby_->onWeapon(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  ASSERT_FALSE(packs.requests.empty()) << "the first weapon click offers a pack";
  EXPECT_EQ(scenes(), 1u) << "the pack shows instead of the armoury";

  director->popToRootScene();
  lobby_->setClickGuarded(false);
  packs.opens = false;
  packs.requests.clear();
  // Every fifth click offers again; the four between are drawn at random.
  for (int click = 0; click < 5 && packs.requests.empty(); ++click) {
    lobby_->setClickGuarded(false);
    lobby_->onWeapon(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    frame();
    if (packs.requests.empty()) {
      director->popToRootScene();
      frame();
    }
  }
  ASSERT_FALSE(packs.requests.empty());
  EXPECT_EQ(scenes(), 2u) << "no pack dialog: the armoury opens";
}

// The variants without offers, "code_type" 3 and 6.
class MainLayerPlainVariantTest : public MainLayerRulesTest,
                                  public ::testing::WithParamInterface<const char*> {};

TEST_P(MainLayerPlainVariantTest, TheLockedEndlessShowsOnlyItsToastAndTheMallItsGold) {
  ASSERT_TRUE(testing_support::writeProperties(std::string("code_type=") + GetParam() + "\n"));
  setSavedInt("isEndlessOpen", 0);
  openLobby();
  lobby_->onEndless(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  EXPECT_EQ(scenes(), 1u) << "no VIP screen";
  frames(10);
  testing_support::LogCapture log;
  lobby_->onMall(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  EXPECT_NE(scene->getChildByName("ShopDialog"), nullptr);
  EXPECT_TRUE(log.contains("MallDialog opened (page 1"));
}

INSTANTIATE_TEST_SUITE_P(CodeTypes, MainLayerPlainVariantTest, ::testing::Values("3", "6"),
                         [](const auto& info) { return std::string("CodeType") + info.param; });

TEST_F(MainLayerRulesTest, ShowMailZeroHidesTheMailButton) {
  ASSERT_TRUE(testing_support::writeProperties("show_mail=0\n"));
  openLobby();
  engine::Node* mail = lobby_->getNodeFromMap("mailControl");
  ASSERT_NE(mail, nullptr);
  EXPECT_FALSE(mail->isVisible());
}

TEST_F(MainLayerRulesTest, TheArenaLocksAgainWhenItsSaveValueGoesBackToZero) {
  setSavedInt("isPvpOpen", 1);
  openLobby();
  EXPECT_FALSE(lockShown("battleControl"));
  setSavedInt("isPvpOpen", 0);
  engine::NotificationCenter::getInstance()->postNotification("check_function");
  EXPECT_TRUE(lockShown("battleControl"));
}

// Each later guide starts when its finished stage has stars and its next stage is open without.
struct GuideCase {
  const char* name;
  int done[3];
  int next[3];
  int guide;  // the guide that runs after the entry; 0: none
};

void PrintTo(const GuideCase& c, std::ostream* out) {
  *out << c.name;
}

class MainLayerGuideTest : public MainLayerRulesTest,
                           public ::testing::WithParamInterface<GuideCase> {};

TEST_P(MainLayerGuideTest, StartsByItsStageRows) {
  const GuideCase& c = GetParam();
  // The later guides' save rows, at their first step.
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "INSERT OR IGNORE INTO Guide (id, guideIndex, talkinfoid) VALUES (2, 0, 0), (3, 0, 0), "
      "(4, 0, 0)",
      false, false, false));
  addStage(c.done[0], c.done[1], c.done[2], 1);
  addStage(c.next[0], c.next[1], c.next[2], 0);
  lobby_ = MainLayer::createInstance();
  ASSERT_NE(lobby_, nullptr);
  show(lobby_.get());
  // The guide starts with the entry hook; its own steps may end it soon after (the sample
  // package gives guides 3 and 4 no steps), but the battle button's hand is gone for good.
  testing_support::LogCapture log;
  GuideService* guides = GuideService::getInstance();
  bool ran = false;
  for (int frame = 0; frame < kEntryFrames; ++frame) {
    this->frame();
    ran = ran || (c.guide != 0 && guides->isGuiding(c.guide, -1));
  }
  engine::Node* plot = lobby_->getNodeFromMap("plotControl");
  ASSERT_NE(plot, nullptr);
  const bool handShown = plot->getParent()->getChildByName(MainLayer::kHandName) != nullptr;
  if (c.guide == 0) {
    EXPECT_FALSE(guides->isGuiding(-1, -1));
    EXPECT_TRUE(handShown);
    return;
  }
  EXPECT_TRUE(ran || log.contains("guide " + std::to_string(c.guide) + " has no step"));
  EXPECT_FALSE(handShown) << "a guide that starts takes the battle button's hand away";
}

INSTANTIATE_TEST_SUITE_P(Guides, MainLayerGuideTest,
                         ::testing::Values(GuideCase{"Weapons", {1, 1, 1}, {1, 2, 1}, 2},
                                           GuideCase{"Wingmen", {1, 3, 1}, {1, 4, 1}, 3},
                                           GuideCase{"Skins", {1, 5, 1}, {2, 1, 1}, 4},
                                           GuideCase{"NextStageNotOpen", {1, 1, 1}, {1, 3, 1}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
