// The lobby's face: the player's gold, diamonds and VIP level, the area locks that follow the
// save values, and the red dots; the shown-only notifications stop once the lobby leaves.
#include "GameUI/Layer/Main/MainLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/PlayerLoginDao.h"
#include "Dao/VipDao.h"
#include "Dao/WeaponsDao.h"
#include "GameUI/Layer/Main/LobbyScene.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "Service/Game/PlayerService.h"
#include "Service/Language/LanguageService.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "support/SavedState.h"
#include "support/TestEnvironment.h"

namespace {

using testing_support::setSavedInt;

// Checks an open lobby through its named nodes and tagged children. Each test starts with the
// lobby already shown, so a saved value changed in the test body reaches the screen only when a
// notice makes the lobby read it again. The tests therefore change a value, post the notice and
// look at the nodes, in places also looking before the notice to show that nothing moved early.
class MainLayerTest : public lobby_test::LobbyScene {
 protected:
  // The base set-up comes first because the lobby is opened on what it prepares. A fatal failure
  // here keeps the test body from running with no lobby.
  void SetUp() override {
    LobbyScene::SetUp();
    ASSERT_NO_FATAL_FAILURE(openLobby());
  }

  // A missing node or one of another type gives a marker text naming the member, so the comparison
  // fails readably instead of following a null pointer.
  std::string labelText(const std::string& member) const {
    auto* label = dynamic_cast<engine::Label*>(lobby_->getNodeFromMap(member));
    return label ? label->getString() : "<no label " + member + ">";
  }
  std::string vipDigits() const {
    auto* vipNode = lobby_->getNodeFromMap("vipNode");
    // Requiring exactly one child also catches old digits left beside the new ones after a change.
    if (!vipNode || vipNode->getChildrenCount() != 1)
      return "<no VIP digits>";
    auto* digits = dynamic_cast<engine::Label*>(vipNode->getChildren().front());
    return digits ? digits->getString() : "<no VIP digits>";
  }
  bool childShown(const std::string& control, int tag) const {
    engine::Node* button = lobby_->getNodeFromMap(control);
    // A missing button or child records a failure as well as answering false, so an EXPECT_FALSE
    // on the result cannot pass just because the child is absent.
    engine::Node* child = button ? button->getChildByTag(tag) : nullptr;
    EXPECT_NE(child, nullptr) << control << " has no child " << tag;
    return child && child->isVisible();
  }
  static void post(const char* name) {
    engine::NotificationCenter::getInstance()->postNotification(name, nullptr);
  }
};

TEST_F(MainLayerTest, ShowsTheGoldDiamondsAndVipLevelAndFollowsTheirNotices) {
  EXPECT_EQ(labelText("moneyLabel"), "1000");
  EXPECT_EQ(labelText("diamondsLabel"), "1000");
  EXPECT_EQ(vipDigits(), "0");

  setSavedInt("BuyCount", 1000000);
  // The expected level is computed from the save, so the test needs only a level above 0, not a
  // particular number.
  const int level = VipDao::getInstance()->findMyVipLevel();
  ASSERT_GT(level, 0) << "the sample package has a VIP level for a large payment";
  EXPECT_EQ(vipDigits(), "0") << "the digits change on the notice, not before";
  post("update_vip_level");
  EXPECT_EQ(vipDigits(), std::to_string(level));
}

TEST_F(MainLayerTest, TheLocksFollowTheSaveValuesOnCheckFunction) {
  const struct {
    const char* control;
    const char* key;
  } areas[] = {{"heroControl", "isSkinOpen"},
               {"treasureControl", "isWingmanOpen"},
               {"endlessControl", "isEndlessOpen"},
               {"battleControl", "isPvpOpen"}};
  for (const auto& area : areas) EXPECT_TRUE(childShown(area.control, MainLayer::kLockTag));
  for (const auto& area : areas) setSavedInt(area.key, 1);
  // The saved values are already 1 here, yet the locks still show: writing a value alone does not
  // redraw them.
  for (const auto& area : areas) EXPECT_TRUE(childShown(area.control, MainLayer::kLockTag));
  post("check_function");
  for (const auto& area : areas)
    EXPECT_FALSE(childShown(area.control, MainLayer::kLockTag)) << area.key;
  EXPECT_FALSE(childShown("taskControl", MainLayer::kLockTag)) << "tasks are always open";
}

TEST_F(MainLayerTest, TheWeaponDotFollowsCheckTipsOnlyWhileTheLobbyIsShown) {
  ASSERT_TRUE(childShown("weaponControl", MainLayer::kTipsTag)) << "a gun is affordable";
  // Both flags are cleared so that neither a gun nor a knife gives the dot a reason to stay.
  WeaponsDao::getInstance()->setIsBuyGunTipsShow(false);
  WeaponsDao::getInstance()->setIsBuyKnifeTipsShow(false);
  post("check_tips");
  EXPECT_FALSE(childShown("weaponControl", MainLayer::kTipsTag));

  // The fixture's pointer keeps the lobby alive off the scene, so its nodes can still be read
  // below.
  lobby_->removeFromParent();
  // The flag goes back on so that a lobby still listening would show the dot; with the flag off, a
  // hidden dot would prove nothing.
  WeaponsDao::getInstance()->setIsBuyGunTipsShow(true);
  post("check_tips");
  EXPECT_FALSE(childShown("weaponControl", MainLayer::kTipsTag)) << "the lobby is not shown";
  // The new save holds 1000 gold, so adding 5 must read 1005.
  ASSERT_TRUE(PlayerService::getInstance()->addMoney(5, true));
  EXPECT_EQ(labelText("moneyLabel"), "1005") << "the labels still follow while it lives";
}

TEST_F(MainLayerTest, ANewPlayersLobbyShowsTheDotsOfWhatWaitsAtTheStart) {
  EXPECT_TRUE(PlayerLoginDao::getInstance()->canGetToday());
  EXPECT_TRUE(childShown("activityControl", MainLayer::kTipsTag)) << "today's sign-in waits";
  EXPECT_FALSE(childShown("taskControl", MainLayer::kTipsTag)) << "no task is done yet";
  EXPECT_FALSE(childShown("achievementControl", MainLayer::kTipsTag));
  EXPECT_FALSE(childShown("treasureControl", MainLayer::kTipsTag)) << "no box is held";
}

// The arena button while the arena is locked shows its toast, once for two quick taps.
TEST_F(MainLayerTest, TheLockedArenaButtonShowsItsToast) {
  setSavedInt("isPvpOpen", 0);
  post("check_function");
  auto* arena = dynamic_cast<engine::ControlButton*>(lobby_->getNodeFromMap("battleControl"));
  ASSERT_NE(arena, nullptr);
  PopUpDialog* toast = PopUpDialog::getInstance();
  ASSERT_NE(toast, nullptr);
  // Sending the event through the control tests the button's connection to its handler, which a
  // direct call would skip.
  arena->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(toast->getParent(), scene);
  EXPECT_EQ(toast->getText(), LanguageService::getInstance()->getInternationString("not_open4"));
  // Removing the toast makes a second showing detectable: its parent stays null only if the next
  // tap opens nothing.
  toast->destroy();
  arena->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(toast->getParent(), nullptr) << "the second tap falls within the click guard";
  // These frames outlast the click guard, so the third tap must show the toast again.
  frames(10);
  arena->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(toast->getParent(), scene);
  toast->destroy();
}

}  // namespace
