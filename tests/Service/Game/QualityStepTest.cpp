// The quality steps of skins and wingmen on the sample rows: which items have a next quality,
// what a step costs and takes, that a refused write takes nothing, the re-equip of the worn
// wingman and the world message's last-digit rule.
//
// Sample items: skin family 1110 (1110 -> 1111 for 200 diamonds and 10 souls 1191, 1111 ->
// 1112), skin 1120 not owned; wingman 301 -> 302 (20 debris, 100 diamonds) up to 305, wingman
// 321 of another kind.
#include "Service/Game/QualityStep.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/WingmanDao.h"
#include "Model/Config/UserSkinInfo.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/UserSkin.h"
#include "Model/Data/Wingman.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Game/WorldMessageManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/support/RunningScene.h"
#include "support/SavedState.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::analyticsReceived;
using economy_test::saveInt;
using testing_support::setDiamonds;
using Outcome = QualityStep::Outcome;

constexpr int kSouls = 1191;
constexpr int kDebris = QualityStep::kDebrisGoodsId;

// On a running scene, as in the game: a raised wingman's news line goes onto it.
class QualityStepTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    // Comes after the scene is set up, so host calls made during that step do not count as the
    // test's own.
    economy_test::clearHostCalls();
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  static void setGoods(int goodsId, int count) {
    GoodsDao* goods = GoodsDao::getInstance();
    // setPlayerProps adds a difference, so the wanted count is reached by subtracting what is
    // held. The returned count is dropped on purpose.
    static_cast<void>(
        goods->setPlayerProps(goodsId, count - goods->getPlayerPropsNumById(goodsId), true));
  }
  static int goods(int goodsId) { return GoodsDao::getInstance()->getPlayerPropsNumById(goodsId); }
  static int diamonds() { return PlayerService::getInstance()->getDiamond(); }
  static UserSkin* skin(int skinId) {
    return UserSkinService::getInstance()->getUserSkinState(skinId);
  }
  // Looks up by row id, because a quality step rewrites userSkinId in place and a search by the
  // old skin id would find nothing.
  static int storedSkinId(int rowId) {
    return saveInt("SELECT userSkinId FROM UserSkin WHERE id = " + std::to_string(rowId));
  }
  static void ownWingman(int wingmanId) {
    // The answer lists what was granted; a count of 1 for this id confirms that the wingman is
    // really owned.
    ASSERT_EQ(GoodsDao::getInstance()->addGoods(wingmanId, 1, false).count(wingmanId), 1u);
  }

  economy_test::HostAnalytics reported;
};

// One attempt to raise a skin: the configuration and purse set up for it, then the outcome and
// cost expected.
struct SkinCase {
  const char* what;
  int upQualityId;  // the "upQualityId" of skin 1110 for the case (1111 in the sample)
  int skinId;
  int diamonds, souls;
  Outcome outcome;
  int nextId;  // the cost's next id, 0 for none
};

TEST_F(QualityStepTest, ASkinStepsOnlyToItsFamilysNextQualityAndChargesOnlyThen) {
  // The successful case must come last, because it turns row 1 from 1110 into 1111 and the cases
  // before it need 1110. It pays from a surplus, 250 - 200 = 50 diamonds and 12 - 10 = 2 souls,
  // which shows that the price is taken and not the whole purse.
  const SkinCase cases[] = {
      {"a next id of another family", 1120, 1110, 200, 10, Outcome::kNoNextQuality, 0},
      {"the family's next row but upQualityId 0", 0, 1110, 200, 10, Outcome::kNoNextQuality, 0},
      {"a diamond short", 1111, 1110, 199, 10, Outcome::kShortOfDiamonds, 1111},
      {"a soul short", 1111, 1110, 200, 9, Outcome::kShortOfGoods, 1111},
      {"not owned", 1121, 1120, 5000, 100, Outcome::kNoNextQuality, 1121},
      {"the family's next quality", 1111, 1110, 250, 12, Outcome::kRaised, 1111},
  };
  // Changing this shared row affects lookups outside the test as well; the last case sets it back
  // to the sample's 1111.
  UserSkinInfo* first = UserSkinService::getInstance()->getSkinInfo(1110);
  for (const SkinCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The cached configuration row is the one every lookup answers.
    first->setUpQualityId(c.upQualityId);
    setDiamonds(c.diamonds);
    setGoods(kSouls, c.souls);
    // The cost is answered without regard to ownership: skin 1120 names 1121 as its next id, yet
    // raising it is refused because it is not owned.
    EXPECT_EQ(QualityStep::ofSkin(*skin(c.skinId)).nextId, c.nextId);
    EXPECT_EQ(QualityStep::raiseSkin(skin(c.skinId)), c.outcome);
    const bool raised = c.outcome == Outcome::kRaised;
    EXPECT_EQ(diamonds(), raised ? 50 : c.diamonds);
    EXPECT_EQ(goods(kSouls), raised ? 2 : c.souls);
    // Row 1 holds the skin of family 1110 and row 2 holds 1120.
    EXPECT_EQ(storedSkinId(c.skinId == 1110 ? 1 : 2), raised ? c.nextId : c.skinId);
  }
  // The new quality begins at level 0.
  EXPECT_EQ(skin(1111)->getLevel(), 0);
  EXPECT_TRUE(analyticsReceived("onEvent 601110 \"200\" 3"));
  EXPECT_TRUE(analyticsReceived("onEventNew 162000 \"skin_qualityyup,1111,,\""));
}

TEST_F(QualityStepTest, ARefusedSkinStepTakesNothing) {
  setDiamonds(200);
  setGoods(kSouls, 10);
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("not saved");
  // Only the skin's own table refuses. Diamonds and souls live in other tables that still accept
  // writes, so they stay whole only if the step is saved or dropped as a unit.
  write_fixtures::refuseWrites("UserSkin");
  EXPECT_EQ(QualityStep::raiseSkin(skin(1110)), Outcome::kNotSaved);
  write_fixtures::allowWrites("UserSkin");
  EXPECT_EQ(diamonds(), 200);
  // Memory and the stored row are checked separately, here and for the souls, since either could
  // keep the charge alone.
  EXPECT_EQ(saveInt("SELECT value FROM NavicatDictionary WHERE key = 'medal'"), 200);
  EXPECT_EQ(goods(kSouls), 10);
  EXPECT_EQ(saveInt("SELECT num FROM PlayerProps WHERE id = 1191"), 10);
  EXPECT_EQ(storedSkinId(1), 1110);
  // The skin object in memory must also still be 1110, or the screen would show a quality that the
  // save does not have.
  EXPECT_EQ(skin(1110)->getUserSkinId(), 1110);
}

// The owned step and the equipped wingman are set apart, so a step can be raised while another
// wingman fills the slot.
struct WingmanCase {
  const char* what;
  int owned;     // the step owned, 0 for none
  int equipped;  // the wingman equipped
  int stepped;   // the step raised
  int diamonds, debris;
  Outcome outcome;
};

TEST_F(QualityStepTest, AWingmanStepMovesItsRowAndKeepsTheEquippedOneEquipped) {
  // The purse holds the exact price, 100 diamonds and 20 debris, or one unit less of one of them.
  // With both short by one in different rows, the outcome tells which was missing.
  const WingmanCase cases[] = {
      {"a kind not owned", 0, 0, 301, 1000, 100, Outcome::kNoNextQuality},
      {"the last step", 305, 305, 305, 1000, 100, Outcome::kNoNextQuality},
      {"a diamond short", 301, 301, 301, 99, 20, Outcome::kShortOfDiamonds},
      {"debris short", 301, 301, 301, 100, 19, Outcome::kShortOfGoods},
      {"equipped: stays equipped under 302", 301, 301, 301, 100, 20, Outcome::kRaised},
      {"another equipped: the slot stays", 301, 321, 301, 100, 20, Outcome::kRaised},
  };
  PlayerService* player = PlayerService::getInstance();
  for (const WingmanCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting from an empty table keeps a 302 raised in one case from being counted in the next.
    economy_test::runSave("DELETE FROM Wingman");
    if (c.owned)
      ownWingman(c.owned);
    // Wingman 321 has to be owned as well to be equipped beside 301; in the other cases the
    // equipped one is the owned one, or there is none.
    if (c.equipped == 321)
      ownWingman(321);
    player->setEquipmentWingmanid(c.equipped);
    setDiamonds(c.diamonds);
    setGoods(kDebris, c.debris);
    EXPECT_EQ(QualityStep::raiseWingman(c.stepped), c.outcome);
    const bool raised = c.outcome == Outcome::kRaised;
    EXPECT_EQ(diamonds(), raised ? 0 : c.diamonds);
    EXPECT_EQ(goods(kDebris), raised ? 0 : c.debris);
    EXPECT_EQ(saveInt("SELECT COUNT(*) FROM Wingman WHERE wingmanInfo_id = 302"), raised ? 1 : 0);
    if (raised) {
      EXPECT_EQ(saveInt("SELECT Level FROM Wingman WHERE wingmanInfo_id = 302"), 0);
      // The old row must be gone, as the step moves the wingman; keeping it would leave the player
      // with both 301 and 302.
      EXPECT_EQ(saveInt("SELECT COUNT(*) FROM Wingman WHERE wingmanInfo_id = 301"), 0);
    }
    // The slot follows the step just when the raised wingman was in it: 301 becomes 302, while 321
    // stays.
    const int expectedSlot = raised && c.equipped == 301 ? 302 : c.equipped;
    EXPECT_EQ(player->getEquipmentWingmanId(), expectedSlot);
  }
  EXPECT_TRUE(analyticsReceived("onEvent 510301 \"100\" 3"));
  EXPECT_TRUE(analyticsReceived("onEventNew 152000 \"wingman_qualityup,302,,\""));
}

TEST_F(QualityStepTest, ARefusedWingmanStepTakesNothingAndKeepsTheSlot) {
  ownWingman(301);
  PlayerService* player = PlayerService::getInstance();
  player->setEquipmentWingmanid(301);
  setDiamonds(100);
  setGoods(kDebris, 20);
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("not saved");
  // The refusal hits the wingman's row while the tables of the price still accept writes, so the
  // checks show that the charge is undone with it.
  write_fixtures::refuseWrites("Wingman");
  EXPECT_EQ(QualityStep::raiseWingman(301), Outcome::kNotSaved);
  write_fixtures::allowWrites("Wingman");
  EXPECT_EQ(diamonds(), 100);
  EXPECT_EQ(goods(kDebris), 20);
  EXPECT_EQ(saveInt("SELECT num FROM PlayerProps WHERE id = 7"), 20);
  EXPECT_EQ(saveInt("SELECT COUNT(*) FROM Wingman WHERE wingmanInfo_id = 301"), 1);
  // The slot must not run ahead to 302, a wingman the player would not own.
  EXPECT_EQ(player->getEquipmentWingmanId(), 301);
}

// A world message names the new step when its goods row is one the messages name (type 5); the
// banner that shows it is made with the first line.
class QualityStepAnnounceTest : public engine_testing::RunningScene {};

struct AnnounceCase {
  const char* what;
  bool skin;
  int from;
  bool announced;
};

TEST_F(QualityStepAnnounceTest, TheWorldMessageFollowsTheLastDigitRuleOfEachKind) {
  // For skins the new id must end in 1 (1111), for wingmen in 2 (302). Wingman 321 ends in 1 and
  // stays silent, which shows that the two kinds do not share one rule.
  const AnnounceCase cases[] = {
      {"a skin step to x1", true, 1110, true},
      {"a wingman step to x2", false, 301, true},
      {"a wingman step to x1", false, 320, false},
  };
  // Wingman step 320 of kind 321, and the new steps' goods rows made nameable.
  economy_test::runConfig(
      "INSERT INTO WingmanInfo SELECT 320, name, qualityType, price, resourceName, "
      "battleWaitAnimation, simpleWaitAnimation, complexWaitAnimation, debrisNumber, c_desc, "
      "natureDesc, first_order, end_order, upPrice, uplevePrice, upzdl, publicResource, "
      "isZhiliao, scale FROM WingmanInfo WHERE id = 321");
  economy_test::runConfig(
      "INSERT INTO GoodsInfo SELECT 1111, goodsName, need_num, medel_need, type, goodPath, "
      "desc, power, level FROM GoodsInfo WHERE id = 1110");
  // All three new steps get type 5, including 321, so its silence comes from the digit rule and
  // not from its goods row.
  economy_test::runConfig("UPDATE GoodsInfo SET type = 5 WHERE id IN (1111, 302, 321)");
  WorldMessageManager* messages = WorldMessageManager::getInstance();
  PlayerService* player = PlayerService::getInstance();
  GoodsDao* goods = GoodsDao::getInstance();
  for (const AnnounceCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Closes the banner of the case before, so a layer found after the step belongs to this case.
    messages->closeWorldMessage();
    // Far more diamonds than a step costs, so no case can fail for lack of them.
    ASSERT_TRUE(player->addDiamond(5000, true));
    static_cast<void>(goods->setPlayerProps(c.skin ? kSouls : kDebris, 100, true));
    if (c.skin) {
      ASSERT_EQ(QualityStep::raiseSkin(UserSkinService::getInstance()->getUserSkinState(c.from)),
                Outcome::kRaised);
    } else {
      economy_test::runSave("DELETE FROM Wingman");
      ASSERT_EQ(goods->addGoods(c.from, 1, false).count(c.from), 1u);
      ASSERT_EQ(QualityStep::raiseWingman(c.from), Outcome::kRaised);
    }
    // The layer is created with the first message, so its presence tells whether the step was
    // announced.
    EXPECT_EQ(messages->getMessageLayer() != nullptr, c.announced);
  }
  // Closed once more so that no banner is left over when the test ends.
  messages->closeWorldMessage();
}

}  // namespace
