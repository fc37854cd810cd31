// The level-up dialog on the sample package: the prices shown and charged, pieces before money,
// the damage figures' levels put back, the close at level 5 and the refusal above it, items it
// does not fill, the offer (its area, its last row, its grant of 2000 gold for every kind, once,
// also after the dialog closed), the opening timeline's lock and refused writes.
//
// Sample gun 10 (mark 1, its pieces are goods 701; 500 gold a step up to level 2, then 20
// diamonds, plus the level's price coefficient); gun 110 has two offer rows; gun 20 none.
#include "GameUI/Layer/Upgrade/UpgradeDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Upgrade/ImprovementFixture.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/UserSkin.h"
#include "Model/Data/Wingman.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/UserSkinService.h"
#include "engine/base/FileUtils.h"
#include "support/TestEnvironment.h"

namespace {

using improvement_test::kUp;

constexpr int kGun = 10;
constexpr int kPieces = 701;
constexpr int kDrone = 301;

// Shared set-up for the level-up tests. A test sets balances, pieces and the item's level, opens
// the dialog, presses through the handlers, and then reads the labels, the stored records or the
// host calls.
class UpgradeDialogTest : public improvement_test::ImprovementFixture {
 protected:
  void SetUp() override {
    ImprovementFixture::SetUp();
    // Drops the host calls recorded so far, so diamondCostReported can't match one made before the
    // test's own press.
    economy_test::clearHostCalls();
  }
  // Opens the dialog over the running scene; with `wait` the opening timeline ends first.
  UpgradeDialog* open(EM_UPGRADEDIALOG_TYPE kind, engine::Ref* item, bool wait = true) {
    dialog = UpgradeDialog::createInstance(kind, item);
    EXPECT_NE(dialog.get(), nullptr);
    if (!dialog)
      return nullptr;
    SceneManager::getInstance()->addNodeToScene(UpgradeDialog::kOverlayName, dialog.get(),
                                                engine::Vec2(0, 0));
    if (wait)
      frames(30);
    return dialog.get();
  }
  // The price is the button's child with tag 2; a missing label gives "", which no price check
  // accepts.
  std::string buttonPrice() const {
    auto* label = dynamic_cast<engine::Label*>(dialog->getUpgradeButton()->getChildByTag(2));
    return label ? label->getString() : "";
  }
  static std::string panelText(engine::Node* panel, int tag) {
    auto* label = dynamic_cast<engine::Label*>(panel->getChildByTag(tag));
    return label ? label->getString() : "";
  }
  // A fraction is possible: callers add it to the base price as a float and cut the sum to a whole
  // number afterwards.
  static float coefficient(int level) {
    return WeaponsDao::getInstance()->getWeaponsPriceCoefficient(level);
  }
  // Grants the wingman, then sets and saves its level on the player's own record. That record is
  // separate from the kind's config data, which is what the dialog is opened with.
  static Wingman* ownDrone(int level) {
    static_cast<void>(GoodsDao::getInstance()->addGoods(kDrone, 1, false));
    Wingman* owned = WingmanDao::getInstance()->findEquieWingman(kDrone);
    EXPECT_NE(owned, nullptr);
    if (owned) {
      owned->setLevel(level);
      EXPECT_TRUE(DataBaseService::getInstance()->saveOrUpdate(owned, true, true));
    }
    return owned;
  }
  // Finds the player's skin 1110 among all skins and sets its level in memory only, without
  // saving. Null when the player has no such skin.
  static UserSkin* ownedSkin(int level) {
    for (ModelBase* record : UserSkinService::getInstance()->getAllSkin()) {
      auto* skin = static_cast<UserSkin*>(record);
      if (skin->getUserSkinId() == 1110) {
        skin->setLevel(level);
        return skin;
      }
    }
    return nullptr;
  }
  // Calls the handler directly, so a press gets through whatever the button looks like and any
  // refusal has to come from the dialog.
  void levelUp() { dialog->onUpgrade_1(nullptr, kUp); }
  // Whether a diamond spending of that reason and amount went to the analytics.
  static bool diamondCostReported(int reason, int amount) {
    // Searches the recorded calls for an event holding both numbers. rfind with position 0 tests
    // for a prefix, and the quotes round the amount keep 20 from matching "200". The reason is
    // matched anywhere in the line.
    for (const std::string& call : economy_test::analytics()) {
      if (call.rfind("onEvent ", 0) == 0 &&
          call.find(std::to_string(reason)) != std::string::npos &&
          call.find("\"" + std::to_string(amount) + "\"") != std::string::npos) {
        return true;
      }
    }
    return false;
  }
  // Asks the scene rather than `dialog`, because the reference held there keeps a closed dialog
  // alive.
  bool isOpen() const { return overlayOf<UpgradeDialog>() != nullptr; }

  // Holds the dialog past its closing so a test can still read it; a test that needs it really
  // gone must reset this.
  engine::RefPtr<UpgradeDialog> dialog;
};

// `base` is the price before the level's coefficient, and `diamonds` picks the currency that has
// to pay it.
struct PriceCase {
  const char* name;
  int level;
  bool diamonds;
  int base;
};

class UpgradeWeaponPriceTest : public UpgradeDialogTest,
                               public ::testing::WithParamInterface<PriceCase> {};

TEST_P(UpgradeWeaponPriceTest, AGunPaysGoldUpToLevelTwoAndDiamondsFromThree) {
  const PriceCase& c = GetParam();
  const int price = static_cast<int>(static_cast<float>(c.base) + coefficient(c.level));
  // Both balances lie far above the price, so a charge to the wrong currency shows as a drop in
  // that balance instead of a refusal.
  setBalances(100000, 1000);
  setGoods(kPieces, 100);
  PlayerWeapons* gun = ownedWeapon(kGun, c.level, 0);
  open(EM_UPGRADEDIALOG_TYPE_WEAPON, gun);
  EXPECT_EQ(buttonPrice(), std::to_string(price));
  levelUp();
  EXPECT_EQ(gun->getLevel(), c.level + 1);
  EXPECT_EQ(gold(), c.diamonds ? 100000 : 100000 - price);
  EXPECT_EQ(diamonds(), c.diamonds ? 1000 - price : 1000);
  // The reason is built from level and gun: level 3 of gun 10 gives 400000 + 3000 + 10 = 403010.
  // The gold row expects no such report.
  EXPECT_EQ(diamondCostReported(400000 + 1000 * c.level + kGun, price), c.diamonds);
}

// The two levels on either side of the change of currency.
INSTANTIATE_TEST_SUITE_P(Levels, UpgradeWeaponPriceTest,
                         ::testing::Values(PriceCase{"LevelTwoGold", 2, false, 500},
                                           PriceCase{"LevelThreeDiamonds", 3, true, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeDialogTest, AWingmansShownPriceIsTheOneCharged) {
  ownDrone(2);
  WingmanInfo* drone = WingmanDao::getInstance()->findWingmanData(kDrone);
  const int modulus = DictionaryDao::getInstance()->findInfoIntValue(
      "wingmanPriceModulus" + std::to_string(drone->getQualityType()));
  // The 2 is the wingman's level set above, multiplied by the modulus of its quality type and
  // added to the kind's own price.
  const int price = drone->getUpPrice() + 2 * modulus;
  // The 7 spare gold must be left at the end, so charging more or less than the price shown would
  // be noticed.
  setBalances(price + 7, 0);
  // Opened with the kind's config data; the dialog has to find the player's own wingman, whose
  // level rises below.
  open(EM_UPGRADEDIALOG_TYPE_WINGMAN, drone);
  EXPECT_EQ(buttonPrice(), std::to_string(price));
  levelUp();
  EXPECT_EQ(WingmanDao::getInstance()->findEquieWingman(kDrone)->getLevel(), 3);
  EXPECT_EQ(gold(), 7);
}

TEST_F(UpgradeDialogTest, ASkinPriceAboveTenThousandIsWrittenInTenThousands) {
  // Raises the price in the table before the skin service is asked for it, so that the service and
  // the dialog both work from the new figure.
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "UPDATE UserSkinInfo SET upLevelPrice = 25000 WHERE id = 1110", false, true, false));
  UserSkin* skin = ownedSkin(0);
  ASSERT_NE(skin, nullptr);
  const int price = UserSkinService::getInstance()->getUserSkinStar(1110);
  // Makes sure the case is the one meant: without a price above 10000 the short form would not be
  // under test.
  ASSERT_GT(price, 10000);
  open(EM_UPGRADEDIALOG_TYPE_SKIN, skin);
  char expected[32];
  // %g drops trailing zeros, so a price of 25000 would read "2.5w" and 30000 "3w".
  std::snprintf(expected, sizeof expected, "%gw", price / 10000.0);
  EXPECT_EQ(buttonPrice(), expected);
}

TEST_F(UpgradeDialogTest, TooFewPiecesAndTooLittleMoneyShowOnlyThePiecesMessage) {
  // Both are short, yet only one answer may appear: the missing pieces are reported and the mall
  // stays shut.
  setBalances(0, 0);
  setGoods(kPieces, 0);
  PlayerWeapons* gun = ownedWeapon(kGun, 1, 0);
  open(EM_UPGRADEDIALOG_TYPE_WEAPON, gun);
  levelUp();
  EXPECT_EQ(toast(), text("no_piece"));
  EXPECT_EQ(mallPage(), 0);
  EXPECT_EQ(gun->getLevel(), 1);
}

TEST_F(UpgradeDialogTest, TheFiguresAreComputedWithTheLevelsPutBack) {
  PlayerWeapons* gun = ownedWeapon(kGun, 1, 2);
  // Taken before the dialog opens, as the reference for its figures at level 1 and strengthen
  // level 2.
  const int now = gun->getWeaponsDps();
  open(EM_UPGRADEDIALOG_TYPE_WEAPON, gun);
  // Opening may compute figures for another level, but the player's own record must come out with
  // the levels it went in with.
  EXPECT_EQ(gun->getLevel(), 1);
  EXPECT_EQ(gun->getSSLevel(), 2);
  EXPECT_EQ(panelText(dialog->getUpgradePanel(1), 1), std::to_string(now));
  EXPECT_EQ(panelText(dialog->getUpgradePanel(2), 1), std::to_string(now));
  // Works out the expected gain the same way, by raising the level for one reading and putting it
  // back. The second panel repeats the present figure and adds the difference to level 5.
  gun->setLevel(5);
  const int atFive = gun->getWeaponsDps();
  gun->setLevel(1);
  EXPECT_EQ(panelText(dialog->getUpgradePanel(2), 2), "   +  " + std::to_string(atFive - now));
}

TEST_F(UpgradeDialogTest, TheStepToLevelFiveClosesTheDialogAndLevelFiveIsRefused) {
  // No gold at all: the step from level 4 is paid in diamonds, so it must succeed without any.
  setBalances(0, 1000);
  setGoods(kPieces, 100);
  PlayerWeapons* gun = ownedWeapon(kGun, 4, 0);
  open(EM_UPGRADEDIALOG_TYPE_WEAPON, gun);
  levelUp();
  EXPECT_EQ(gun->getLevel(), 5);
  // The dialog is looked for one frame after the step, which gives its removal time to take
  // effect.
  frame();
  EXPECT_FALSE(isOpen());
  // Noted after the first step, so the check below covers only the refused press at level 5.
  const int diamondsLeft = diamonds();
  open(EM_UPGRADEDIALOG_TYPE_WEAPON, gun);
  levelUp();
  EXPECT_EQ(toast(), text("weapon_level_max"));
  EXPECT_EQ(gun->getLevel(), 5);
  EXPECT_EQ(diamonds(), diamondsLeft);
}

TEST_F(UpgradeDialogTest, AnUnownedOrWrongKindItemFillsNothing) {
  PlayerWeapons* locked = WeaponsDao::getInstance()->findPlayerWeaponsById(20);
  // Confirms the sample's gun 20 is not owned (status 0), since the case would prove nothing with
  // an owned one.
  ASSERT_EQ(locked->getStatus(), 0);
  open(EM_UPGRADEDIALOG_TYPE_WEAPON, locked);
  EXPECT_EQ(dialog->getItem(), nullptr);
  open(EM_UPGRADEDIALOG_TYPE_WINGMAN, WingmanDao::getInstance()->findWingmanData(kDrone));
  EXPECT_EQ(dialog->getItem(), nullptr) << "a wingman kind not owned";
  // Nothing of the wingman may be drawn either: its base node is missing from the first panel.
  EXPECT_EQ(dialog->getNodeFromMap("gun_1Node")->getChildByName("wingmanBase1"), nullptr);
  // The weapon is owned, so it is turned away for its type alone.
  open(EM_UPGRADEDIALOG_TYPE_SKIN, ownedWeapon(kGun, 1, 0));
  EXPECT_EQ(dialog->getItem(), nullptr) << "a weapon is no skin";
  const int goldBefore = gold();
  // A press without an item must do no harm: it goes through the handler with nothing to level and
  // costs no gold.
  levelUp();
  EXPECT_EQ(gold(), goldBefore);
}

TEST_F(UpgradeDialogTest, AnItemWithoutAnOfferRowShowsNoOffer) {
  open(EM_UPGRADEDIALOG_TYPE_WEAPON, ownedWeapon(20, 0, 0));
  EXPECT_EQ(dialog->getGiftBagInfo(), nullptr);
  EXPECT_FALSE(dialog->getOfferButton()->isVisible());
  EXPECT_FALSE(dialog->getPriceLabel()->isVisible());
  dialog->onUpgrade_2(nullptr, kUp);
  // The fixture set -1 before the test, so finding it unchanged shows that pressing the missing
  // offer started no purchase.
  EXPECT_EQ(JniService::payType, -1);
}

TEST_F(UpgradeDialogTest, TheLastOfferRowOfTheItemWins) {
  // Added before the dialog opens, behind the gun's two sample rows. The id read back below is
  // this row's gift_id, 6101, not its row id 4999.
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "INSERT INTO TriggerGiftBagInfo (id, gift_id, dec, weaponid, isshow, billingId, "
      "check_next, morvek) VALUES (4999, 6101, 'LATER', 110, 1, 13, 0, 0)",
      false, true, false));
  open(EM_UPGRADEDIALOG_TYPE_WEAPON, ownedWeapon(110, 0, 0));
  ASSERT_NE(dialog->getGiftBagInfo(), nullptr);
  EXPECT_EQ(dialog->getGiftBagInfo()->getId(), 6101);
  EXPECT_TRUE(dialog->getOfferButton()->isVisible());
}

// `properties` holds lines put in front of the packaged property file; empty text leaves that file
// as it is.
struct PriceTextCase {
  const char* name;
  const char* properties;
  const char* shown;
};

class UpgradePriceTextTest : public UpgradeDialogTest,
                             public ::testing::WithParamInterface<PriceTextCase> {};

TEST_P(UpgradePriceTextTest, TheOfferPriceFillsNeedRmbOrShowsThePriceMarkAlone) {
  // Before the first read of the properties: these lines go before the packaged ones.
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::string folder = testing_support::writableDir() + "Resources/";
  ASSERT_TRUE(files->createDirectory(folder));
  ASSERT_TRUE(
      files->writeStringToFile(std::string(GetParam().properties) +
                                   files->getStringFromFile(std::string(GRIMWARDEN_PACKAGE_DIR) +
                                                            "/Resources/property.properties"),
                               folder + "property.properties"));
  // The writable folders come before the packaged one, so the copy just written is found first.
  // All this has to be done before the dialog asks for a property.
  files->setSearchPaths(
      {testing_support::writableDir(), testing_support::writableDir() + "Resources", "Resources/"});
  open(EM_UPGRADEDIALOG_TYPE_WEAPON, ownedWeapon(kGun, 1, 0));
  EXPECT_EQ(dialog->getPriceLabel()->getString(), GetParam().shown);
}

// Without an added line the price fills a sentence; with code_type 5 the label shows the bare
// price.
INSTANTIATE_TEST_SUITE_P(CodeTypes, UpgradePriceTextTest,
                         ::testing::Values(PriceTextCase{"Price", "", "Buy for $1.99"},
                                           PriceTextCase{"PriceMark", "code_type=5\n", "$1.99"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OfferCase {
  const char* name;
  EM_UPGRADEDIALOG_TYPE kind;
};

// Runs the same purchase for each kind of item; item() prepares it at level 1, and level() reads
// the level again from the stored records.
class UpgradeOfferTest : public UpgradeDialogTest, public ::testing::WithParamInterface<OfferCase> {
 protected:
  engine::Ref* item() {
    switch (GetParam().kind) {
      case EM_UPGRADEDIALOG_TYPE_WEAPON:
        return ownedWeapon(kGun, 1, 0);
      case EM_UPGRADEDIALOG_TYPE_SKIN:
        return ownedSkin(1);
      case EM_UPGRADEDIALOG_TYPE_WINGMAN:
        // Ownership and the item passed are two things here: the player's wingman is created
        // first, then the kind's config data is handed to the dialog.
        ownDrone(1);
        return WingmanDao::getInstance()->findWingmanData(kDrone);
    }
    return nullptr;
  }
  // Looks the item up afresh instead of asking the dialog, which is gone when the grant arrives. A
  // missing skin gives -1, which can't equal the level 5 expected.
  int level() const {
    switch (GetParam().kind) {
      case EM_UPGRADEDIALOG_TYPE_WEAPON:
        return WeaponsDao::getInstance()->findPlayerWeaponsById(kGun)->getLevel();
      case EM_UPGRADEDIALOG_TYPE_SKIN:
        return ownedSkinLevel();
      case EM_UPGRADEDIALOG_TYPE_WINGMAN:
        return WingmanDao::getInstance()->findEquieWingman(kDrone)->getLevel();
    }
    return -1;
  }
  // Reads without changing anything; ownedSkin would set the level and so hide what the purchase
  // did.
  static int ownedSkinLevel() {
    for (ModelBase* record : UserSkinService::getInstance()->getAllSkin()) {
      if (static_cast<UserSkin*>(record)->getUserSkinId() == 1110)
        return static_cast<UserSkin*>(record)->getLevel();
    }
    return -1;
  }
};

TEST_P(UpgradeOfferTest, TheOfferGrantsTwoThousandGoldAndLevelFiveOnceEvenAfterTheDialogClosed) {
  setBalances(100, 0);
  open(GetParam().kind, item());
  ASSERT_NE(dialog->getGiftBagInfo(), nullptr);
  // Only starts the purchase. The gold and the level are granted once paySucceeds delivers the
  // answer.
  dialog->onUpgrade_2(nullptr, kUp);
  EXPECT_EQ(JniService::payType, UpgradeDialog::kOfferPayType);
  engine::NotificationCenter::getInstance()->postNotification("reorder_update");
  frame();
  EXPECT_FALSE(isOpen()) << "an order delivered closes the dialog";
  // Gives up the test's own reference, so that the answer comes when the test no longer keeps the
  // dialog alive and the grant can't lean on it.
  dialog.reset();
  frame();
  // Copied before the answer arrives, so that the same callback can be called a second time by
  // hand.
  const JniService::Callback success = JniService::successFc;
  paySucceeds();
  // 100 gold held plus the 2000 granted.
  EXPECT_EQ(gold(), 2100);
  EXPECT_EQ(level(), 5);
  ASSERT_TRUE(success);
  success();  // a second answer of the same purchase grants nothing more
  EXPECT_EQ(gold(), 2100);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UpgradeOfferTest,
                         ::testing::Values(OfferCase{"Weapon", EM_UPGRADEDIALOG_TYPE_WEAPON},
                                           OfferCase{"Skin", EM_UPGRADEDIALOG_TYPE_SKIN},
                                           OfferCase{"Wingman", EM_UPGRADEDIALOG_TYPE_WINGMAN}),
                         [](const auto& info) { return std::string(info.param.name); });

// The lock is tried in two languages, and the language is set before the dialog is built.
struct LockCase {
  const char* name;
  int language;
};

class UpgradeLockTest : public UpgradeDialogTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(UpgradeLockTest, TheButtonsAreDeadUntilTheOpeningTimelineEnds) {
  LanguageService::getInstance()->setLanguage(GetParam().language);
  setBalances(10000, 0);
  setGoods(kPieces, 100);
  PlayerWeapons* gun = ownedWeapon(kGun, 0, 0);
  // Opened without waiting, so after the single frame below the timeline is still running and both
  // the press and the close must be ignored.
  open(EM_UPGRADEDIALOG_TYPE_WEAPON, gun, false);
  frame();
  levelUp();
  dialog->onClose(nullptr, kUp);
  EXPECT_EQ(gun->getLevel(), 0);
  EXPECT_TRUE(isOpen());
  frames(30);
  EXPECT_FALSE(dialog->isClickLocked());
  // The same press that did nothing before now works with the same gold and pieces, so only the
  // lock had held it back.
  levelUp();
  EXPECT_EQ(gun->getLevel(), 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, UpgradeLockTest,
                         ::testing::Values(LockCase{"Chinese", 1}, LockCase{"English", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// `table` names the one database table that refuses writes while the step is tried.
struct RefusedCase {
  const char* name;
  EM_UPGRADEDIALOG_TYPE kind;
  const char* table;
};

class UpgradeRefusedTest : public UpgradeDialogTest,
                           public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(UpgradeRefusedTest, ARefusedWriteTakesNothingAndPostsNothing) {
  const RefusedCase& c = GetParam();
  setBalances(100000, 1000);
  setGoods(kPieces, 100);
  engine::Ref* item = nullptr;
  // Everything is saved before writes are refused, as ownedWeapon and the balances themselves need
  // the database.
  if (c.kind == EM_UPGRADEDIALOG_TYPE_WEAPON)
    item = ownedWeapon(kGun, 1, 0);
  else
    item = ownedSkin(1);
  open(c.kind, item);
  // Counting starts once the dialog is open, so posts from the preparation are left out. Both
  // names add to the one postCount, so a post of either kind fails the test.
  countPosts("weapon_update");
  countPosts("skin_update");
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("is not saved");
  // Refused for the length of the press only. Only the item's own table is blocked, so gold or
  // pieces already taken for the step have to be given back.
  write_fixtures::refuseWrites(c.table);
  levelUp();
  write_fixtures::allowWrites(c.table);
  EXPECT_EQ(gold(), 100000);
  // Memory and database are compared separately, since undoing only one of them would leave the
  // two apart.
  EXPECT_EQ(savedGold(), 100000);
  EXPECT_EQ(goods(kPieces), 100);
  EXPECT_EQ(postCount, 0);
  // Any other toast is accepted; only the success message must not appear.
  EXPECT_NE(toast(), text("RELATEDTIPS1"));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, UpgradeRefusedTest,
    ::testing::Values(RefusedCase{"Weapon", EM_UPGRADEDIALOG_TYPE_WEAPON, "PlayerWeapons"},
                      RefusedCase{"Skin", EM_UPGRADEDIALOG_TYPE_SKIN, "UserSkin"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
