// The stage-failed dialog read from the package: the entry timeline of the kind and the buttons
// dead until it ends, the offers sold at the prices shown, the stronger gun shown (a tie keeps
// slot 1's), and a lost PVP fight's streak reset and record.
#include "GameUI/Layer/BattleResult/SettlementFailDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/GoodsDao.h"
#include "Dao/PVPDao.h"
#include "Dao/WeaponsDao.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Presenter/BattleResultScreens.h"
#include "Model/Data/PVPDataObj.h"
#include "Model/Data/PVPRecord.h"
#include "Model/Data/Rank.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/Label.h"
#include "tests/GameUI/Layer/BattleResult/BattleResultFixture.h"

namespace {

using EventType = engine::Control::EventType;
using battle_result_testing::Stage;

// Loses a stage and works the fail dialog that follows. lose() plays the stage, opens the dialog
// through BattleResultScreens and runs one frame; press() then fires buttons by their screen-file
// member names, and the results are read back through PlayerService and the DAOs. That stored
// state lasts from one case to the next within a test, so the checks set it first or compare with
// a value taken before the action.
constexpr int kGrenades = 3;

class SettlementFailDialogTest : public battle_result_testing::BattleResultFixture {
 protected:
  SettlementFailDialog* lose(const Stage& stage, bool showAgain) {
    play(stage, 30, 100);
    dialog = dynamic_cast<SettlementFailDialog*>(
        BattleResultScreens::getInstance()->showFailDialog(nullptr, showAgain));
    EXPECT_NE(dialog.get(), nullptr);
    frame();
    return dialog.get();
  }
  // Sends the release event straight to the button, without a touch. The ASSERT leaves press()
  // alone; the calling test goes on after a failure.
  void press(const char* member) {
    auto* button = dynamic_cast<engine::ControlButton*>(dialog->getNodeFromMap(member));
    ASSERT_NE(button, nullptr) << member;
    button->sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
  }
  std::string text(const char* member) const {
    auto* label = dynamic_cast<engine::Label*>(dialog->getNodeFromMap(member));
    return label ? label->getString() : "<none>";
  }
  static int grenades() { return GoodsDao::getInstance()->getPlayerPropsNumById(kGrenades); }
  // A gun that is not found counts as 0 instead of being dereferenced.
  static int dps(int gunId) {
    PlayerWeapons* gun = WeaponsDao::getInstance()->findPlayerWeaponsById(gunId);
    return gun ? gun->getWeaponsDps() : 0;
  }
  static void equip(int first, int second) {
    PlayerService::getInstance()->setEquipmentWeaponId(1, first);
    PlayerService::getInstance()->setEquipmentWeaponId(2, second);
  }

  engine::RefPtr<SettlementFailDialog> dialog;
};

TEST_F(SettlementFailDialogTest, EachKindPlaysItsTimelineAndTheButtonsWaitForItsEnd) {
  struct Case {
    bool showAgain;
    const char* timeline;
  };
  for (const Case& c : {Case{true, "tlFail_1"}, Case{false, "tlFail_vip_1"}}) {
    SCOPED_TRACE(c.timeline);
    // With diamonds in hand, the refused first press cannot be put down to a lack of money.
    ASSERT_TRUE(PlayerService::getInstance()->addDiamond(100, true));
    ASSERT_NE(lose(Stage{}, c.showAgain), nullptr);
    EXPECT_EQ(dialog->getCCBAnimationManager()->getRunningSequenceName(), c.timeline);
    const int before = grenades();
    press("buy_1Control");
    EXPECT_EQ(grenades(), before) << "dead before the timeline ends";
    // Gives the entry timeline enough frames to finish; the next check confirms that it did.
    frames(40);
    EXPECT_EQ(dialog->getCCBAnimationManager()->getLastCompletedSequenceName(), c.timeline);
    EXPECT_EQ(dialog->getNodeFromMap("againControl")->isVisible(), c.showAgain);
    press("buy_1Control");
    // One purchase brings 3 grenades. Had the early press been kept and carried out later, the
    // count would have risen by 6.
    EXPECT_EQ(grenades(), before + 3);
    dialog->removeFromParent();
  }
}

TEST_F(SettlementFailDialogTest, EachOfferShowsThePriceItTakes) {
  // Adds the difference to 100, which may be negative: a player with 130 diamonds gets -30. The
  // later sums then start from exactly 100.
  ASSERT_TRUE(PlayerService::getInstance()->addDiamond(
      100 - PlayerService::getInstance()->getDiamond(), true));
  ASSERT_NE(lose(Stage{}, true), nullptr);
  frames(40);
  // The prices come from the labels, so the test follows whatever the dialog shows. A missing
  // label yields text that std::stoi rejects with an exception, which fails the test.
  const int prices[] = {std::stoi(text("priceLabel1")), std::stoi(text("priceLabel2"))};
  press("buy_1Control");
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 100 - prices[0]);
  press("buy_2Control");
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 100 - prices[0] - prices[1]);
}

TEST_F(SettlementFailDialogTest, TheStrongerGunIsShownATieKeepsSlotOne) {
  ASSERT_TRUE(PlayerService::getInstance()->addDiamond(0, true));
  // Which gun is weaker is worked out from their dps, so the cases do not depend on the weapon
  // data. If both were equal, the strict check below would stop the test, since no case could then
  // tell the slots apart.
  const int weak = dps(10) <= dps(110) ? 10 : 110;
  const int strong = weak == 10 ? 110 : 10;
  ASSERT_LT(dps(weak), dps(strong));
  struct Case {
    int first, second;
    int slot;
  };
  // Slot 2 wins in just one case, where its gun is strictly stronger. With the same gun in both
  // slots, or with id 0 in slot 2, slot 1 is shown.
  const Case cases[] = {{weak, 0, 1}, {weak, weak, 1}, {weak, strong, 2}, {strong, weak, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.second));
    equip(c.first, c.second);
    ASSERT_NE(lose(Stage{}, true), nullptr);
    EXPECT_EQ(dialog->getGunSlot(), c.slot);
    ASSERT_NE(dialog->getGun(), nullptr);
    EXPECT_EQ(dialog->getGun()->getId(), c.slot == 1 ? c.first : c.second);
    dialog->removeFromParent();
  }
}

TEST_F(SettlementFailDialogTest, APvpLossResetsTheStreakAndRecordsTheFightUnlessARevenge) {
  const ModelArray rows = PVPDao::getInstance()->getNPCData(PVPDao::getInstance()->getMyPVPRank());
  ASSERT_FALSE(rows.empty());
  engine::RefPtr<PVPDataObj> opponent(PVPDataObj::create());
  opponent->setRankInfo(dynamic_cast<Rank*>(rows.at(0)));
  GameService::getInstance()->setPvpData(opponent.get());
  const Stage pvp{100, 100, 1, 300, 150, 3000, 0, 0};
  // The current streak of 6 is below the best of 8, so the test can tell the two apart: the loss
  // must bring the first to 0 and leave the second at 8.
  save(6, "last_win");
  save(8, "max_last_win");
  // Asks the DAO anew on each call, so the same lambda gives the count before and after a fight.
  const auto records = [] { return PVPDao::getInstance()->getPVPRecord().size(); };
  const auto before = records();
  ASSERT_NE(lose(pvp, false), nullptr);
  EXPECT_EQ(saved("last_win"), 0);
  EXPECT_EQ(saved("max_last_win"), 8);
  EXPECT_EQ(records(), before + 1);
  dialog->removeFromParent();

  // The same opponent now carries a revenge record, so this loss must leave the count at the one
  // record the first loss added.
  opponent->setRevengeInfo(engine::makeRef<PVPRecord>().get());
  ASSERT_NE(lose(pvp, false), nullptr);
  EXPECT_EQ(records(), before + 1) << "a lost revenge writes no record";
}

TEST_F(SettlementFailDialogTest, AnEquipMessageShowsWhileTheDialogIsOpenOnly) {
  ASSERT_NE(lose(Stage{}, true), nullptr);
  engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
  std::string equipped = "Desert hawk equipped";
  // The event carries a pointer to the string, so the string has to live through the dispatch.
  events->dispatchCustomEvent("showEquiped", &equipped);
  EXPECT_EQ(PopUpDialog::getInstance()->getText(), equipped);
  dialog->removeFromParent();
  std::string later = "Commando equipped";
  events->dispatchCustomEvent("showEquiped", &later);
  // PopUpDialog is one shared object that keeps its last text, so the unchanged text shows that
  // the second event had no effect.
  EXPECT_EQ(PopUpDialog::getInstance()->getText(), equipped) << "the dialog no longer listens";
}

}  // namespace
