// The weapon details page on the sample package: the lock each item shows, the buttons by
// ownership, level and quality, browsing with its arrows and gift offers, the strengthen level's
// place, the video labels, a skin bought in place, the refresh after a quality step, and the
// child dialogs' close on the top-bar stack.
//
// Sample items: gun 10 (owned), 11 (chapter 1), 20 (chapter 3, early 1500 diamonds), 21
// (sign-in 150), 22 (VIP 3), 23 (event), 24 (other reward), 132; wingmen 301 -> 302, 421 (-105),
// 411 (-100), 401 (-50); skins 1110 (owned) and 1120 (600 diamonds).
#include "GameUI/Layer/Weapon/Weapon_detailsLayer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Weapon/GiftRecorder.h"
#include "Model/Data/Wingman.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "Util/IdNotification.h"
#include "Util/MultiColorLabel.h"
#include "Util/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/Label.h"
#include "support/TestEnvironment.h"

namespace {

// Opens the details page on short lists of real dao rows and checks its nodes after each step. The
// usual path is to prepare the save or the rows, call open(), which fills the page and pushes it
// as a scene, call the page's button handlers directly, and end with closePage(). Data has to be
// ready before open(), because the page reads it in initView; later changes reach it through a
// notice that carries an id. Presenters set on UiService point at local recorders and are cleared
// before those end.
constexpr int kEnglish = 2;
// The event passed to the page's handlers, which the tests call directly with a null sender.
constexpr auto kUp = engine::Control::EventType::TOUCH_UP_INSIDE;

std::string text(const std::string& key) {
  return LanguageService::getInstance()->getInternationString(key);
}

class WeaponDetailsLayerTest : public engine_testing::ScreenFileFixture {
 protected:
  // No page is made here, unlike in the card tests, because most cases change the save first and
  // several open more than one page.
  void SetUp() override {
    ScreenFileFixture::SetUp();
    LanguageService::getInstance()->setLanguage(kEnglish);
  }
  // Fills the page before it becomes the running scene. The function returns a value, so it cannot
  // use ASSERT; it reports with EXPECT and returns null, and callers stop on that with ASSERT_NE.
  Weapon_detailsLayer* open(const ModelArray& items, int index = 0) {
    page = Weapon_detailsLayer::createInstance();
    EXPECT_NE(page.get(), nullptr);
    if (!page)
      return nullptr;
    page->initView(items, index);
    SceneManager::getInstance()->pushScene(page.get());
    frames(20);  // the kind's timeline ends and lets go of the click guard
    return page.get();
  }
  // The order of the ids is the order of browsing, and the index given to open() counts from 0.
  static ModelArray weapons(std::initializer_list<int> ids) {
    ModelArray list;
    for (int id : ids) list.pushBack(WeaponsDao::getInstance()->findPlayerWeaponsById(id));
    return list;
  }
  static ModelArray wingmen(std::initializer_list<int> ids) {
    ModelArray list;
    for (int id : ids) list.pushBack(WingmanDao::getInstance()->findWingmanData(id));
    return list;
  }
  static ModelArray skins(std::initializer_list<int> ids) {
    ModelArray list;
    for (int id : ids) list.pushBack(UserSkinService::getInstance()->getUserSkinState(id));
    return list;
  }
  bool visible(const char* member) const { return page->getNodeFromMap(member)->isVisible(); }
  // A node that is not an engine::Label reads as an empty string.
  std::string labelOf(const char* member) const {
    auto* label = dynamic_cast<engine::Label*>(page->getNodeFromMap(member));
    return label ? label->getString() : "";
  }
  // The upgrade button's title is its child with tag 1, not a named member of the page.
  std::string upgradeTitle() const {
    auto* title =
        dynamic_cast<engine::Label*>(page->getNodeFromMap("upgradeControl")->getChildByTag(1));
    return title ? title->getString() : "";
  }
  // The frames let the director finish the scene change while `page` still holds the object; the
  // test's own reference goes last.
  void closePage() {
    director->popScene();
    frames(2);
    page.reset();
  }

  engine::RefPtr<Weapon_detailsLayer> page;
};

// One item and what the page shows for it. The lock kinds are numbered like the card's lock
// states, but the page spreads them over three places: the lock node for a chapter, the exclusive
// node for VIP, and the get-way label for rewards.
struct LockCase {
  const char* what;
  bool wingman;
  int id;
  int chapter;  // the furthest chapter reached
  int lockKind;
  bool lockNode, vipSign, getWay;
  std::string getWayText;
};

TEST_F(WeaponDetailsLayerTest, EachItemShowsTheLockOfItsKind) {
  // Gun 20 of chapter 3 is locked while 3 is the furthest chapter and open at 4. Wingman 421 at
  // -105 is a sign-in reward for day 105 - 100 = 5; -100 and -50 carry no lock. An empty text is
  // not compared.
  const LockCase cases[] = {
      {"owned gun", false, 10, 1, 0, false, false, false, ""},
      {"chapter passed", false, 20, 4, 0, false, false, false, ""},
      {"chapter at the furthest", false, 20, 3, 1, true, false, false, ""},
      {"sign-in 150", false, 21, 1, 3, false, false, true, ""},
      {"VIP 3", false, 22, 1, 2, false, true, false, ""},
      {"event", false, 23, 1, 4, false, false, true, text("sign_gethd1")},
      {"other reward", false, 24, 1, 5, false, false, true, text("sign_getxb1")},
      {"wingman -105", true, 421, 1, 3, false, false, true,
       ConfigFormat::format(text("sign_get1"), 256, 5)},
      {"wingman -100", true, 411, 1, 0, false, false, false, ""},
      {"wingman -50", true, 401, 1, 0, false, false, false, ""},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Progress is cleared for each row. Otherwise chapter 4 from the second row would remain the
    // furthest, and gun 20 would show no lock in the third.
    economy_test::runSave("DELETE FROM PlayerCross");
    economy_test::runSave(
        "INSERT INTO PlayerCross (bcrossId, mcrossId, scrossId, starCount, isShare) VALUES (" +
        std::to_string(c.chapter) + ", 1, 1, 0, 0)");
    ASSERT_NE(open(c.wingman ? wingmen({c.id}) : weapons({c.id})), nullptr);
    EXPECT_EQ(page->getLockKind(), c.lockKind);
    EXPECT_EQ(visible("lockNode"), c.lockNode);
    EXPECT_EQ(visible("exclusiveNode"), c.vipSign);
    EXPECT_EQ(page->getGetWayLabel()->isVisible(), c.getWay);
    if (!c.getWayText.empty()) {
      EXPECT_EQ(page->getGetWayLabel()->getText(), c.getWayText);
    }
    if (c.getWay) {
      EXPECT_FALSE(visible("buyControl")) << "a reward is not sold";
    }
    closePage();
  }
}

// The buttons expected for an owned item at a given level. A null title goes with a hidden upgrade
// button, whose text does not matter.
struct ButtonCase {
  const char* what;
  int kind;  // 0 gun 10, 1 wingman 301, 2 skin 1110
  int level;
  int step;  // the wingman's or skin's quality step (the last digit of its id)
  bool upgrade, quality, strengthen;
  const char* title;
};

TEST_F(WeaponDetailsLayerTest, TheButtonsFollowOwnershipLevelAndQuality) {
  // Level 5 is the top for all three kinds, yet the outcome differs: a gun keeps the upgrade
  // button with the "level_max" title, while a wingman swaps it for the quality button until
  // quality 5 is reached as well. Strengthening is for guns alone.
  const ButtonCase cases[] = {
      {"gun below 5", 0, 4, 0, true, false, true, "levelup"},
      {"gun at 5", 0, 5, 0, true, false, true, "level_max"},
      {"wingman below 5", 1, 4, 1, true, false, false, "levelup"},
      {"wingman at 5, quality 1", 1, 5, 1, false, true, false, nullptr},
      {"wingman at 5, quality 5", 1, 5, 5, true, false, false, "level_max"},
      {"skin below 5", 2, 3, 0, true, false, false, "levelup"},
  };
  // Makes the wingman owned, so that the updates below have a row to change.
  ASSERT_EQ(GoodsDao::getInstance()->addGoods(301, 1, false).count(301), 1u);
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.what);
    ModelArray items;
    if (c.kind == 0) {
      PlayerWeapons* gun = WeaponsDao::getInstance()->findPlayerWeaponsById(10);
      gun->setLevel(c.level);
      ASSERT_TRUE(WeaponsDao::getInstance()->saveOrUpdate(gun, true));
      items = weapons({10});
    } else if (c.kind == 1) {
      // There is no WHERE clause, so the update reaches every row of the table. The config id is
      // 300 plus the quality step, so step 5 gives 305, and the page must open on that same id to
      // find the item owned.
      economy_test::runSave("UPDATE Wingman SET Level = " + std::to_string(c.level) +
                            ", wingmanInfo_id = " + std::to_string(300 + c.step));
      items = wingmen({300 + c.step});
    } else {
      // The skin's level is set on the service's object without a save; the lookup in skins()
      // gives that same state.
      UserSkin* skin = UserSkinService::getInstance()->getUserSkinState(1110);
      skin->setLevel(c.level);
      items = skins({1110});
    }
    ASSERT_NE(open(items), nullptr);
    EXPECT_EQ(visible("upgradeControl"), c.upgrade);
    EXPECT_EQ(visible("qualityControl"), c.quality);
    EXPECT_EQ(visible("strengthenControl"), c.strengthen);
    EXPECT_FALSE(visible("buyControl"));
    if (c.title) {
      EXPECT_EQ(upgradeTitle(), text(c.title));
    }
    closePage();
  }
}

// Each arrow shows when there is a neighbour on its side: of three items the middle one has both,
// and a single item has neither.
TEST_F(WeaponDetailsLayerTest, TheArrowsHideAtTheEndsAndBothForOneItem) {
  struct Case {
    std::initializer_list<int> ids;
    int index;
    bool left, right;
  };
  const Case cases[] = {{{10, 11, 20}, 0, false, true},
                        {{10, 11, 20}, 1, true, true},
                        {{10, 11, 20}, 2, true, false},
                        {{10}, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    ASSERT_NE(open(weapons(c.ids), c.index), nullptr);
    EXPECT_EQ(visible("leftControl"), c.left);
    EXPECT_EQ(visible("rightControl"), c.right);
    closePage();
  }
}

TEST_F(WeaponDetailsLayerTest, AnIndexOutsideTheListShowsNothingAndBrowsingStaysInside) {
  // Index 5 in a list of two leaves the page without a kind instead of falling back to the nearest
  // item.
  ASSERT_NE(open(weapons({10, 11}), 5), nullptr);
  EXPECT_EQ(page->getKind(), Weapon_detailsLayer::Kind::kNone);
  closePage();
  ASSERT_NE(open(weapons({10, 11})), nullptr);
  page->onLeft(nullptr, kUp);
  EXPECT_EQ(page->getIndex(), 0);
  page->onRight(nullptr, kUp);
  // The second step right finds the end of the list. Browsing does not wrap around, so the index
  // goes 0, 1, 1.
  page->onRight(nullptr, kUp);
  EXPECT_EQ(page->getIndex(), 1);
  EXPECT_EQ(page->getWeapon()->getId(), 11);
}

// Three steps on one page give one offer, so the page itself remembers that it has asked.
TEST_F(WeaponDetailsLayerTest, WithSwitchSevenTheWeaponPackIsOfferedOncePerPage) {
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "UPDATE SwitchsInfo SET switchs = '1' WHERE id = 7", false, true, false));
  // Stands in for the gift dialog and keeps each request as the text "kind pack event", here "12 1
  // 100109".
  GiftRecorder gifts;
  UiService::getInstance()->setGiftDialogPresenter(&gifts);
  ASSERT_NE(open(weapons({10, 11, 20})), nullptr);
  page->onRight(nullptr, kUp);
  page->onRight(nullptr, kUp);
  page->onLeft(nullptr, kUp);
  EXPECT_EQ(gifts.asked, (std::vector<std::string>{"12 1 100109"}));
  closePage();
  ASSERT_NE(open(weapons({10, 11})), nullptr);
  page->onRight(nullptr, kUp);
  EXPECT_EQ(gifts.asked.size(), 2u) << "a new page offers it again";
  // The service holds a plain pointer to the recorder, which ends with this function.
  UiService::getInstance()->setGiftDialogPresenter(nullptr);
}

TEST_F(WeaponDetailsLayerTest, TimedOffersNameThePacksOfTheShownKind) {
  // A certain chance: every step offers a pack.
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "UPDATE NavicatDictionaryInfo SET value = '20000' WHERE key = 'package_per'", false, true,
      false));
  GiftRecorder gifts;
  UiService::getInstance()->setGiftDialogPresenter(&gifts);
  struct Case {
    ModelArray items;
    int kind;
    std::set<int> allowed;
  };
  // The offer kinds are 12 for weapons, 13 for wingmen and 14 for skins. Which pack comes up is
  // left to chance, so a pack is checked against the set allowed for its kind.
  const Case cases[] = {{weapons({10, 11}), 12, {1, 2, 3, 4, 5}},
                        {wingmen({301, 321}), 13, {1, 2}},
                        {skins({1110, 1120}), 14, {1110, 1120, 1140, 1160}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    gifts.asked.clear();
    ASSERT_NE(open(c.items), nullptr);
    // One step right and one back return to index 0, so neither step is stopped by the end of a
    // two-item list. Ten rounds of two steps make the 20 requests counted below.
    for (int step = 0; step < 10; ++step) {
      page->onRight(nullptr, kUp);
      page->onLeft(nullptr, kUp);
    }
    ASSERT_EQ(gifts.asked.size(), 20u);
    for (const std::string& asked : gifts.asked) {
      int kind = 0, pack = 0, event = 0;
      ASSERT_EQ(std::sscanf(asked.c_str(), "%d %d %d", &kind, &pack, &event), 3) << asked;
      EXPECT_EQ(kind, c.kind);
      EXPECT_TRUE(c.allowed.count(pack)) << pack;
    }
    closePage();
  }
  UiService::getInstance()->setGiftDialogPresenter(nullptr);
}

TEST_F(WeaponDetailsLayerTest, TheStrengthenLevelStands25PointsRightOfTheName) {
  PlayerWeapons* gun = WeaponsDao::getInstance()->findPlayerWeaponsById(10);
  // Set on the shared row without saving; weapons() looks up the same object.
  gun->setSSLevel(3);
  ASSERT_NE(open(weapons({10})), nullptr);
  auto* name = dynamic_cast<engine::Label*>(page->getNodeFromMap("nameLabel"));
  auto* level = dynamic_cast<engine::Label*>(page->getNodeFromMap("levelLabel"));
  EXPECT_EQ(level->getString(), "+3");
  // The place depends on the width of the drawn name, so it has to be worked out after the name is
  // set. With a name at x 100 that is 80 wide, the level stands at 100 + 80 + 25 = 205.
  EXPECT_FLOAT_EQ(level->getPositionX(),
                  name->getPositionX() + name->getContentSize().width + 25.0f);
  closePage();
  gun->setSSLevel(0);
  // A second page is opened because the first read the level when it was filled. Level 0 shows no
  // text rather than "+0".
  ASSERT_NE(open(weapons({10})), nullptr);
  EXPECT_EQ(labelOf("levelLabel"), "");
}

// The video labels by the property "playVedio", written before anything reads the properties.
class WeaponDetailsVideoTest : public WeaponDetailsLayerTest,
                               public ::testing::WithParamInterface<bool> {
 protected:
  // The file is written before the base SetUp, which already starts services that may read it. If
  // the write fails, the ASSERT ends SetUp and gtest does not run the test body.
  void SetUp() override {
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        std::string("playVedio=") + (GetParam() ? "1" : "0") + "\n",
        testing_support::writableDir() + "property.properties"));
    WeaponDetailsLayerTest::SetUp();
  }
};

TEST_P(WeaponDetailsVideoTest, TheVideoLabelsShowOnlyWithVideosForTheirThreeItems) {
  struct Case {
    const char* what;
    bool wingman;
    int id;
    int videos;  // 0: not one of the three
  };
  // The count is how many videos the item takes, so gun 132 starts at "0/50" and wingman 360 at
  // "0/25". Gun 20 is not had by videos and must show no label under either setting.
  const Case cases[] = {
      {"gun 132", false, 132, 50}, {"wingman 360", true, 360, 25}, {"gun 20", false, 20, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(open(c.wingman ? wingmen({c.id}) : weapons({c.id})), nullptr);
    const bool shown = GetParam() && c.videos > 0;
    EXPECT_EQ(visible("watchLabel1"), shown);
    EXPECT_EQ(visible("watchLabel2"), shown);
    if (shown) {
      EXPECT_EQ(labelOf("watchLabel2"), ConfigFormat::format(text("videoGet"), 256, c.videos));
      EXPECT_EQ(labelOf("watchLabel1"), "0/" + std::to_string(c.videos));
    }
    closePage();
  }
}

// Runs the test twice, with the property written as 0 and as 1.
INSTANTIATE_TEST_SUITE_P(Videos, WeaponDetailsVideoTest, ::testing::Bool());

TEST_F(WeaponDetailsLayerTest, ASkinIsBoughtWithoutTheGoodsDialogAndShownInPlace) {
  PlayerService* player = PlayerService::getInstance();
  // Adds the difference to the present balance, which may be negative: from 1000 it adds -400. The
  // balance is then exactly the skin's price, and the purchase must bring it to 0.
  ASSERT_TRUE(player->addDiamond(600 - player->getDiamond(), true));
  ASSERT_NE(open(skins({1120})), nullptr);
  EXPECT_TRUE(visible("buyControl"));
  page->onBuy(nullptr, kUp);
  EXPECT_EQ(player->getDiamond(), 0);
  // The same page changes from buying to selecting, without being opened again.
  EXPECT_FALSE(visible("buyControl"));
  EXPECT_TRUE(visible("selectedControl"));
  EXPECT_EQ(SceneManager::overlayScene()->getChildByName("GetDialog"), nullptr);
  // A second call on the skin now owned must neither charge again nor take the balance below 0.
  page->onBuy(nullptr, kUp);
  EXPECT_EQ(player->getDiamond(), 0);
}

// A quality step gives the wingman a new config id, so the id in the page's list goes out of date.
// The entry must be replaced by the new one, not joined by it: the list still has one item, at
// index 0.
TEST_F(WeaponDetailsLayerTest, AOneWingmanListShowsTheNewRowAfterItsQualityStep) {
  ASSERT_EQ(GoodsDao::getInstance()->addGoods(301, 1, false).count(301), 1u);
  ASSERT_NE(open(wingmen({301})), nullptr);
  // Makes the step directly in the save, as the page would find it afterwards: the next id, and
  // the level back at 0.
  economy_test::runSave("UPDATE Wingman SET wingmanInfo_id = 302, Level = 0");
  // The notice names the new id, 302, while the page still shows 301.
  IdNotification::post("wingman_update", 302);
  ASSERT_EQ(page->getInfoList().size(), 1);
  EXPECT_EQ(page->getWingman()->getId(), 302);
  EXPECT_EQ(page->getIndex(), 0);
}

TEST_F(WeaponDetailsLayerTest,
       AChildDialogsCloseBringsTheButtonsBackAndDoesNothingOnceThePageIsGone) {
  ASSERT_NE(open(weapons({10})), nullptr);
  page->onStrengthen(nullptr, kUp);
  engine::Node* dialog = nullptr;
  // The dialog is recognised among the page's children by its z order.
  for (engine::Node* child : page->getChildren())
    if (child->getLocalZOrder() == Weapon_detailsLayer::kDialogZOrder)
      dialog = child;
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(visible("returnControl")) << "the stack hides the page's buttons";
  dialog->removeFromParent();
  // The buttons come back through the frame loop, so the check waits for two frames after the
  // removal.
  frames(2);
  EXPECT_TRUE(visible("returnControl"));
  EXPECT_TRUE(visible("moneyControl"));
  // A dialog that outlives the page: its close finds the page gone.
  page->onStrengthen(nullptr, kUp);
  // A counted reference is needed here: closing the page lets go of its children, and the dialog
  // would end together with it.
  engine::RefPtr<engine::Node> kept;
  for (engine::Node* child : page->getChildren())
    if (child->getLocalZOrder() == Weapon_detailsLayer::kDialogZOrder)
      kept = child;
  ASSERT_NE(kept.get(), nullptr);
  closePage();
  // Closes the dialog after its page is gone. Its close must then touch nothing of the page, and
  // the top-bar stack must end up empty.
  kept->removeFromParent();
  kept.reset();
  frames(2);
  EXPECT_EQ(UiService::getInstance()->topBarDepth(), 0u);
}

}  // namespace
