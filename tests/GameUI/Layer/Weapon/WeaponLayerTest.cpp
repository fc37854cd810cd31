// The armory on the sample package: its tab lists and grids built once, the details panel of a
// weapon and a wingman, browsing and the swipe, back, equip, buy, the drones lock and the item
// notifications.
//
// Sample guns: 10 (owned), 11 (chapter 1), 20 (chapter 3, 99999 gold, early 1500 diamonds), 21
// (sign-in), 22 (VIP 3), 23 and 24 (rewards), 110 (chapter 2).
#include "GameUI/Layer/Weapon/WeaponLayer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Weapon/GiftRecorder.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GiftDialogPresenter.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "Util/IdNotification.h"
#include "Util/SceneManager.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/Touch.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/Label.h"

namespace {

// Drives the armory by calling its control callbacks directly and reads the outcome back through
// its getters, its named nodes and the DAOs. The fixture's open creates the layer, pushes it as a
// scene and lets the entry timeline run out; before that, presses would meet the click guard.
// Tests that need a chapter, the wingman switch or a gift recorder set them before open, so the
// layer starts from them. Expected lists come from the same DAO queries as the rules' order, not
// from fixed ids.
constexpr int kEnglish = 2;
constexpr auto kUp = engine::Control::EventType::TOUCH_UP_INSIDE;

std::string text(const std::string& key) {
  return LanguageService::getInstance()->getInternationString(key);
}

// Reduces a mixed list to its ids, in list order. An item that is neither a weapon nor a wingman
// is left out, so the result can be shorter than the list.
std::vector<int> idsOf(const ModelArray& items) {
  std::vector<int> ids;
  for (ModelBase* item : items) {
    if (auto* weapon = dynamic_cast<PlayerWeapons*>(item))
      ids.push_back(weapon->getId());
    else if (auto* wingman = dynamic_cast<WingmanInfo*>(item))
      ids.push_back(wingman->getId());
  }
  return ids;
}

class WeaponLayerTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    LanguageService::getInstance()->setLanguage(kEnglish);
  }
  // The fatal check ends this helper, not the test that called it. A second call in the same test
  // pushes a new scene over the earlier one and lets armory point to the new layer.
  void open(int tab, int replaceMode = 0) {
    armory = WeaponLayer::createInstance(tab, replaceMode);
    ASSERT_NE(armory.get(), nullptr);
    SceneManager::getInstance()->pushScene(armory.get());
    frames(30);  // the entry timeline ends and lets go of the click guard
  }
  // Runs SQL on the player's saved rows. The second flag is false here, while the tests pass true
  // there when they change SwitchsInfo or NavicatDictionaryInfo; keep the two kinds apart.
  static void runSave(const std::string& sql) {
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(sql, false, false, false)) << sql;
  }
  static void reachChapter(int chapter) {
    runSave("INSERT INTO PlayerCross (bcrossId, mcrossId, scrossId, starCount, isShare) VALUES (" +
            std::to_string(chapter) + ", 1, 1, 0, 0)");
  }
  static PlayerWeapons* weapon(int id) {
    return WeaponsDao::getInstance()->findPlayerWeaponsById(id);
  }
  // The cards' items by tag (the list position + 1).
  std::vector<int> cardIds(int tab) const {
    std::vector<int> ids;
    const engine::Node* container = armory->getContainer(tab);
    // Tags are followed from 1 and the walk ends at the first one without a WeaponCell, so a hole
    // in the numbering would cut the list short and fail the comparison.
    for (int tag = 1; tag <= static_cast<int>(container->getChildrenCount()); ++tag) {
      auto* card = dynamic_cast<WeaponCell*>(container->getChildByTag(tag));
      if (!card)
        return ids;
      // A card holds a weapon or a wingman; the wingman is asked for when there is no weapon.
      ids.push_back(card->getWeapon() ? card->getWeapon()->getId() : card->getWingman()->getId());
    }
    return ids;
  }
  bool visible(const char* member) const { return armory->getNodeFromMap(member)->isVisible(); }
  // The amount is the child tagged 2 of priceNode and carries its "x", as in "x1500". An empty
  // string means that no label stands there.
  std::string price() const {
    auto* label =
        dynamic_cast<engine::Label*>(armory->getNodeFromMap("priceNode")->getChildByTag(2));
    return label ? label->getString() : "";
  }
  // An empty string stands both for no popup and for a popup with blank text, so tests can check
  // for silence without caring which it is.
  static std::string toast() {
    PopUpDialog* dialog = PopUpDialog::getInstance();
    return dialog ? dialog->getText() : "";
  }
  // The popup is a shared instance that keeps its last message. Blanking it first makes a later
  // empty toast mean that the step under test said nothing.
  static void clearToast() {
    if (PopUpDialog* dialog = PopUpDialog::getInstance())
      dialog->showMessage("");
  }
  // The fixture holds one touch at a time: the next call replaces it, so a returned pointer is
  // meant for the callback it is passed to. The height is fixed because the swipe is measured
  // across.
  engine::Touch* touchAt(float x) {
    touch = engine::makeRef<engine::Touch>(0, engine::Vec2(x, 240.0f));
    return touch.get();
  }

  engine::RefPtr<WeaponLayer> armory;
  engine::RefPtr<engine::Touch> touch;
};

// Two orders are told apart here: the item list is read again at each visit to a tab, while the
// cards stay as they were first built.
TEST_F(WeaponLayerTest, EachTabListsItsItemsInTheRulesOrderAndBuildsItsCardsOnce) {
  open(WeaponLayer::kGunTab);
  const std::vector<int> guns = idsOf(WeaponsDao::getInstance()->findAllPlayerGun(true));
  EXPECT_EQ(idsOf(armory->getWeaponArray()), guns);
  EXPECT_EQ(cardIds(WeaponLayer::kGunTab), guns);
  const engine::Node* firstCard = armory->getContainer(WeaponLayer::kGunTab)->getChildByTag(1);
  armory->onMelee(nullptr, kUp);
  EXPECT_EQ(idsOf(armory->getWeaponArray()),
            idsOf(WeaponsDao::getInstance()->findAllPlayerKnife(true)));
  // The tab change above gets ten frames before the next one. The refused drones press in a later
  // test needs no such wait, because it leaves no guard behind.
  frames(10);
  // Owning gun 110 moves it forward in the rules' order, but not among the cards already built.
  PlayerWeapons* rifle = weapon(110);
  rifle->setStatus(1);
  // The row is saved before the tab is opened again, so that the list read on that visit already
  // counts gun 110 as owned.
  ASSERT_TRUE(WeaponsDao::getInstance()->saveOrUpdate(rifle, true));
  armory->onGun(nullptr, kUp);
  EXPECT_EQ(armory->getContainer(WeaponLayer::kGunTab)->getChildByTag(1), firstCard);
  EXPECT_EQ(cardIds(WeaponLayer::kGunTab), guns);
  EXPECT_EQ(idsOf(armory->getWeaponArray()),
            idsOf(WeaponsDao::getInstance()->findAllPlayerGun(true)));
  // Without this check the test would also pass if owning gun 110 changed no order at all, and the
  // stale cards would prove nothing.
  EXPECT_NE(idsOf(armory->getWeaponArray()), guns);
}

TEST_F(WeaponLayerTest, AnEmptyTabBuildsNoCardAndBrowsingStaysPut) {
  // The knives are removed before the layer exists, since a tab's cards are built once and would
  // outlive a later delete.
  runSave("DELETE FROM PlayerWeapons WHERE wType = 3");
  open(WeaponLayer::kKnifeTab);
  EXPECT_EQ(armory->getContainer(WeaponLayer::kKnifeTab)->getChildrenCount(), 0u);
  armory->onRight(nullptr, kUp);
  armory->onLeft(nullptr, kUp);
  EXPECT_EQ(armory->getIndex(), 0);
  armory->clickWeaponCell(nullptr);
  // kEntry is the state before a panel was ever opened; it differs from kPanelClosed, which
  // follows a panel that was shown and closed.
  EXPECT_EQ(armory->getPanelState(), WeaponLayer::kEntry);
}

TEST_F(WeaponLayerTest, ThePanelShowsTheChapterUnlockPriceAndWhatCanBeDone) {
  // With chapter 3 just reached, gun 20 is still sold early for 1500 diamonds. The buying test
  // reaches chapter 4, and there the same gun costs its 99999 gold.
  reachChapter(3);
  open(WeaponLayer::kGunTab);
  armory->clickWeaponCell(weapon(20));
  EXPECT_EQ(armory->getPanelState(), WeaponLayer::kPanelOpen);
  EXPECT_EQ(armory->getLockState(), 1);
  EXPECT_EQ(price(), "x1500");
  EXPECT_TRUE(visible("buyControl"));
  EXPECT_TRUE(visible("debrisNode"));
  EXPECT_FALSE(visible("equipControl"));
  EXPECT_EQ(armory->getShownName(), text("GUN_20"));
  // The panel is still open, so this click switches it to another item; what gun 20 showed, such
  // as the buy button, has to go again.
  armory->clickWeaponCell(weapon(10));
  EXPECT_TRUE(visible("battleSprite"));
  EXPECT_FALSE(visible("equipControl")) << "already equipped";
  EXPECT_FALSE(visible("buyControl"));
  EXPECT_FALSE(visible("leftControl")) << "the first item";
  EXPECT_TRUE(visible("rightControl"));
}

TEST_F(WeaponLayerTest, AWingmanAtMinusOneHundredAndFiveHidesItsPriceAndBuy) {
  // The value 1 opens the drones tab. With 0 the tab is refused, as the locked drones test shows.
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(1, "isWingmanOpen", true));
  open(WeaponLayer::kDroneTab);
  armory->clickWeaponCell(WingmanDao::getInstance()->findWingmanData(421));
  EXPECT_FALSE(visible("priceNode"));
  EXPECT_FALSE(visible("buyControl"));
  // The second wingman shows that hiding is undone: the price and the buy button return in the
  // same panel.
  armory->clickWeaponCell(WingmanDao::getInstance()->findWingmanData(301));
  EXPECT_TRUE(visible("buyControl"));
  EXPECT_EQ(price(), "x300");
}

TEST_F(WeaponLayerTest, ASwipeOnTheOpenPanelStepsOncePerStroke) {
  open(WeaponLayer::kGunTab);
  EXPECT_FALSE(armory->onTouchBegan(touchAt(400.0f), nullptr)) << "the panel is closed";
  // The third gun of the list is taken, so that there is a neighbour on both sides for the swipes.
  // With fewer than three guns the fallback is gun 10, and the index check below then ends the
  // test.
  armory->clickWeaponCell(weapon(
      WeaponsDao::getInstance()->findAllPlayerGun(true).size() > 2
          ? static_cast<PlayerWeapons*>(WeaponsDao::getInstance()->findAllPlayerGun(true).at(2))
                ->getId()
          : 10));
  ASSERT_EQ(armory->getIndex(), 2);
  ASSERT_TRUE(armory->onTouchBegan(touchAt(400.0f), nullptr));
  armory->onTouchMoved(touchAt(499.0f), nullptr);
  EXPECT_EQ(armory->getIndex(), 2) << "99 is not a swipe";
  // The stroke began at 400, so 500 is exactly 100 away and counts, while 499 did not. Moving
  // right goes back to the previous item, moving left goes on to the next.
  armory->onTouchMoved(touchAt(500.0f), nullptr);
  EXPECT_EQ(armory->getIndex(), 1);
  armory->onTouchMoved(touchAt(700.0f), nullptr);
  EXPECT_EQ(armory->getIndex(), 1) << "one step per stroke";
  // The end of the touch and a new beginning are needed before another step can be made, as one
  // stroke gives one step.
  armory->onTouchEnded(touchAt(700.0f), nullptr);
  ASSERT_TRUE(armory->onTouchBegan(touchAt(400.0f), nullptr));
  armory->onTouchMoved(touchAt(300.0f), nullptr);
  EXPECT_EQ(armory->getIndex(), 2);
  EXPECT_EQ(armory->getSelected(), armory->getWeaponArray().at(2));
}

TEST_F(WeaponLayerTest, BackClosesThePanelFirstThenLeavesClearingTheBuyHint) {
  open(WeaponLayer::kGunTab);
  // The hint is switched on after opening, so the checks below see which of the two back presses
  // clears it.
  WeaponsDao::getInstance()->setIsBuyGunTipsShow(true);
  const engine::Scene* armoryScene = director->getRunningScene();
  armory->clickWeaponCell(weapon(10));
  armory->backCallback();
  EXPECT_EQ(armory->getPanelState(), WeaponLayer::kPanelClosed);
  // A scene change takes effect on a later frame. Without these frames the comparison would hold
  // even if the first press had already left the armory.
  frames(2);
  EXPECT_EQ(director->getRunningScene(), armoryScene);
  EXPECT_TRUE(WeaponsDao::getInstance()->getIsBuyGunTipsShow());
  armory->backCallback();
  frames(2);
  EXPECT_NE(director->getRunningScene(), armoryScene);
  EXPECT_FALSE(WeaponsDao::getInstance()->getIsBuyGunTipsShow());
}

TEST_F(WeaponLayerTest, EquipActsOnlyOnAnOwnedSelection) {
  open(WeaponLayer::kGunTab);
  clearToast();
  armory->onEquip(nullptr, kUp);
  EXPECT_EQ(toast(), "") << "nothing selected";
  armory->clickWeaponCell(weapon(20));
  armory->onEquip(nullptr, kUp);
  EXPECT_EQ(toast(), "") << "not owned";
  EXPECT_FALSE(PlayerService::getInstance()->isExistEquipmentWeapon(-1, 20));
  // Gun 10 is equipped from the start and its equip button is hidden, yet the callback called
  // directly still reports success for an owned gun.
  armory->clickWeaponCell(weapon(10));
  armory->onEquip(nullptr, kUp);
  EXPECT_EQ(toast(), ConfigFormat::format(text("equip_success"), 256, text("GUN_10")));
}

TEST_F(WeaponLayerTest, TwoBuysWithinATenthOfASecondBuyOnce) {
  reachChapter(4);
  PlayerService* player = PlayerService::getInstance();
  // Adding the difference brings the gold to exactly 250000 whatever the save held. That would pay
  // for two guns, 2 * 99999 = 199998, so a single deduction comes from the refused second press
  // and not from a lack of gold.
  ASSERT_TRUE(player->addMoney(250000 - player->getMoney(), true));
  open(WeaponLayer::kGunTab);
  armory->clickWeaponCell(weapon(20));
  armory->onBuy(nullptr, kUp);
  armory->onBuy(nullptr, kUp);
  EXPECT_EQ(player->getMoney(), 250000 - 99999);
  EXPECT_EQ(weapon(20)->getStatus(), 1);
  EXPECT_FALSE(visible("buyControl")) << "the panel follows the weapon's notice";
}

TEST_F(WeaponLayerTest, TheLockedDronesTabKeepsTheTabAndLetsGoOfTheGuard) {
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(0, "isWingmanOpen", true));
  open(WeaponLayer::kGunTab);
  armory->onDrone(nullptr, kUp);
  EXPECT_EQ(armory->getTab(), WeaponLayer::kGunTab);
  EXPECT_EQ(toast(), text("not_open2"));
  // A refused tab must not leave the click guard on, or the melee press that follows without
  // waiting would be swallowed.
  EXPECT_FALSE(armory->isClickGuarded());
  armory->onMelee(nullptr, kUp);
  EXPECT_EQ(armory->getTab(), WeaponLayer::kKnifeTab);
}

TEST_F(WeaponLayerTest, NoticesWithoutAnIdChangeNothingAndAnUnlistedKindKeepsTheIndex) {
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(1, "isWingmanOpen", true));
  open(WeaponLayer::kDroneTab);
  WingmanInfo* wingman = WingmanDao::getInstance()->findWingmanData(301);
  armory->clickWeaponCell(wingman);
  const int index = armory->getIndex();
  engine::NotificationCenter::getInstance()->postNotification("wingman_update");
  engine::NotificationCenter::getInstance()->postNotification("weapon_update");
  EXPECT_EQ(armory->getSelected(), wingman);
  // Id 999 matches no listed wingman, so the notice must move neither the index nor, as an effect
  // of that, the place from which browsing goes on.
  IdNotification::post("wingman_update", 999);
  EXPECT_EQ(armory->getIndex(), index);
  // Wingman 302 takes the place of the selected 301: the selection and the entry at the index read
  // before the notice both show 302.
  IdNotification::post("wingman_update", 302);
  EXPECT_EQ(dynamic_cast<WingmanInfo*>(armory->getSelected())->getId(), 302);
  EXPECT_EQ(dynamic_cast<WingmanInfo*>(armory->getWeaponArray().at(index))->getId(), 302);
}

TEST_F(WeaponLayerTest, WithSwitchSevenOnBrowsingWeaponsOffersThePackOnceAndWingmenNever) {
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "UPDATE SwitchsInfo SET switchs = '1' WHERE id = 7", false, true, false));
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(1, "isWingmanOpen", true));
  // The recorder is a local object and the service is given its address, so the presenter has to
  // be reset before the test returns.
  GiftRecorder gifts;
  UiService::getInstance()->setGiftDialogPresenter(&gifts);
  open(WeaponLayer::kGunTab);
  armory->clickWeaponCell(weapon(10));
  // Three steps over weapons lead to one request. The record reads kind 12, pack 1, event 100109.
  armory->onRight(nullptr, kUp);
  armory->onRight(nullptr, kUp);
  armory->onLeft(nullptr, kUp);
  EXPECT_EQ(gifts.asked, (std::vector<std::string>{"12 1 100109"}));
  frames(10);
  armory->onDrone(nullptr, kUp);
  armory->clickWeaponCell(armory->getWeaponArray().at(0));
  armory->onRight(nullptr, kUp);
  EXPECT_EQ(gifts.asked.size(), 1u);
  UiService::getInstance()->setGiftDialogPresenter(nullptr);
}

TEST_F(WeaponLayerTest, WithSwitchSevenOffEachStepMayOfferATimedPackOfItsKindsRange) {
  // A certain chance: every step offers a pack, of kind 12 (1 to 5) for weapons and 13 (1 or 2)
  // for wingmen.
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "UPDATE NavicatDictionaryInfo SET value = '20000' WHERE key = 'package_per'", false, true,
      false));
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(1, "isWingmanOpen", true));
  GiftRecorder gifts;
  UiService::getInstance()->setGiftDialogPresenter(&gifts);
  // lastPack is the highest pack number allowed for the kind, itself included.
  struct TabCase {
    int tab;
    int kind;
    int lastPack;
  };
  for (const TabCase& c :
       {TabCase{WeaponLayer::kGunTab, 12, 5}, TabCase{WeaponLayer::kDroneTab, 13, 2}}) {
    SCOPED_TRACE(c.tab);
    // One recorder serves both tabs; without clearing it, the drones case would count the 12
    // requests of the guns as well.
    gifts.asked.clear();
    open(c.tab);  // browsing from the first item (a wingman's tap would start its tutorial)
    // Six pairs of a step right and a step left make 12 steps and end where they began, so the
    // list needs just two items.
    for (int step = 0; step < 6; ++step) {
      armory->onRight(nullptr, kUp);
      armory->onLeft(nullptr, kUp);
    }
    ASSERT_EQ(gifts.asked.size(), 12u);
    // Which pack is offered may differ from step to step, so the pack is checked against its range
    // and the kind and event exactly.
    for (const std::string& asked : gifts.asked) {
      int kind = 0, pack = 0, event = 0;
      ASSERT_EQ(std::sscanf(asked.c_str(), "%d %d %d", &kind, &pack, &event), 3) << asked;
      EXPECT_EQ(kind, c.kind);
      EXPECT_GE(pack, 1);
      EXPECT_LE(pack, c.lastPack);
      EXPECT_EQ(event, 100109);
    }
  }
  UiService::getInstance()->setGiftDialogPresenter(nullptr);
}

}  // namespace
