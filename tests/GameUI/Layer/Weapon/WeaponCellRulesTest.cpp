// The weapon card's lock panel on the sample items in every lock state, its pieces bar, its
// replace mode (what a tap puts in which slot, and what it refuses), and the tutorial's tap.
//
// Sample items: gun 10 (owned, first gun slot), gun 11 (chapter 1), gun 20 (chapter 3, 99999
// gold, early 1500 diamonds), 21 (sign-in day 50), 22 (VIP 3, 3000 diamonds), 23 and 24
// (rewards), knife 210 (owned, knife slot), knife 253 (5000 gold), knife 255 (100000
// diamonds); wingmen 301 (300), 401 (-50), 421 (-105).
#include <gtest/gtest.h>

#include <string>

#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Weapon/WeaponCell.h"
#include "Model/Data/Guide.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "Util/IdNotification.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/ProgressTimer.h"

namespace {

// Drives WeaponCell through its public calls and reads the outcome from the named nodes of its
// screen file, the click and exit callbacks, and the equipment slots of PlayerService. SetUp puts
// one card in `cell`; a test that needs another assigns it to the same member, since the helpers
// act on whatever `cell` holds. Save rows, weapon status and equipped slots are prepared before
// initView, because that call works out the lock state, prices and buttons. The rows come from the
// daos and are shared, so a change made here is also seen by the card.
constexpr int kEnglish = 2;
// Slot numbers as PlayerService::getEquipmentWeaponId and setEquipmentWeaponId take them.
// WeaponCell has constants with the same names, but those are card kinds for setWeaponCellType;
// the class qualifier tells the two apart.
constexpr int kKnifeSlot = 0;
constexpr int kFirstGunSlot = 1;
constexpr int kSecondGunSlot = 2;
// The wingman shares this numbering: it is set through setEquipmentWingmanid and read back with
// getEquipmentWeaponId(5).
constexpr int kWingmanSlot = 5;

// Expected texts go through the same lookup by key, so a reworded translation does not break a
// test.
std::string text(const std::string& key) {
  return LanguageService::getInstance()->getInternationString(key);
}

class WeaponCellRulesTest : public engine_testing::ScreenFileFixture {
 protected:
  // The language is chosen before the card is created, so any text taken while its screen file
  // loads is English as well.
  void SetUp() override {
    ScreenFileFixture::SetUp();
    LanguageService::getInstance()->setLanguage(kEnglish);
    cell = WeaponCell::createInstance();
    ASSERT_NE(cell.get(), nullptr);
    show(cell.get());
  }
  bool visible(const char* member) const { return cell->getNodeFromMap(member)->isVisible(); }
  // Suits nodes of type engine::Label. The number on the VIP badge is a LabelAtlas and is cast
  // separately in its own test.
  std::string label(const char* member) const {
    return dynamic_cast<engine::Label*>(cell->getNodeFromMap(member))->getString();
  }
  // Returns the dao's own row, not a private copy: the notice test changes it without saving, and
  // the card still shows the change at its next redraw.
  static PlayerWeapons* weapon(int id) {
    return WeaponsDao::getInstance()->findPlayerWeaponsById(id);
  }
  // Adds a progress row for stage 1-1 of the chapter, without stars. The highest chapter decides:
  // gun 20 belongs to chapter 3 and stays locked at 3, then opens at 4. A failed ASSERT in here
  // leaves the helper, not the calling test.
  static void reachChapter(int chapter) {
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(
        "INSERT INTO PlayerCross (bcrossId, mcrossId, scrossId, starCount, isShare) VALUES (" +
            std::to_string(chapter) + ", 1, 1, 0, 0)",
        false, false, false));
  }
  // Status 1 means owned. The row is also saved, so the shared object and the database agree.
  static void own(int weaponId) {
    PlayerWeapons* row = weapon(weaponId);
    row->setStatus(1);
    ASSERT_TRUE(WeaponsDao::getInstance()->saveOrUpdate(row, true));
  }
  // Sends the event straight to the button, so no touch position or hit test plays a part. The
  // event type matters, because the card treats touch down and touch up differently during a
  // tutorial.
  void press(const char* button, engine::Control::EventType event) {
    auto* control = dynamic_cast<engine::ControlButton*>(cell->getNodeFromMap(button));
    ASSERT_NE(control, nullptr);
    control->sendActionsForControlEvents(event);
  }
  void tap() { press("weaponControl", engine::Control::EventType::TOUCH_UP_INSIDE); }
  // Gives an empty string when no dialog is up, so a missing refusal shows as a text mismatch.
  static std::string toast() {
    PopUpDialog* dialog = PopUpDialog::getInstance();
    return dialog ? dialog->getText() : "";
  }

  engine::RefPtr<WeaponCell> cell;
};

// One row of the lock table. The states it uses are 0 no lock, 1 chapter, 2 VIP, 3 sign-in, 4
// event and 5 other reward. Null texts are not compared.
struct LockCase {
  const char* what;
  int weaponId;  // or 0 for the wingman
  int wingmanId;
  int state;
  bool lockShown, buyShown;
  const char* lockText;   // the key of the reason, or null
  int lockNumber;         // formatted into "sign_get"
  const char* priceText;  // "priceLabel", or null when the price is not written
};

// The lock node and the buy button are independent: a chapter lock shows both, because the gun can
// be had early for diamonds, a VIP gun shows the button alone, and a reward shows the lock alone.
TEST_F(WeaponCellRulesTest, TheLockPanelTellsWhyAnItemCannotBeHadYet) {
  reachChapter(3);
  // Worked rows: wingman 421 at -105 is a sign-in reward for day 105 - 100 = 5, while -50 counts
  // as no lock at all. The knife at 100000 reads "x10W", one W standing for 10000.
  const LockCase cases[] = {
      {"chapter lock", 20, 0, 1, true, true, nullptr, 0, "x1500"},
      {"sign-in gun", 21, 0, 3, true, false, "sign_get", 50, nullptr},
      {"VIP 3 gun", 22, 0, 2, false, true, nullptr, 0, "x3000"},
      {"event gun", 23, 0, 4, true, false, "sign_gethd", 0, nullptr},
      {"chest gun", 24, 0, 5, true, false, "sign_getxb", 0, nullptr},
      {"open knife for 100000", 255, 0, 0, false, true, nullptr, 0, "x10W"},
      {"owned gun", 10, 0, 0, false, false, nullptr, 0, nullptr},
      {"wingman on sale", 0, 301, 0, false, true, nullptr, 0, "x300"},
      {"wingman at -50: no lock", 0, 401, 0, false, true, nullptr, 0, nullptr},
      {"sign-in wingman -105", 0, 421, 3, true, false, "sign_get", 5, nullptr},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.what);
    engine::RefPtr<WeaponCell> card = WeaponCell::createInstance();
    ASSERT_NE(card.get(), nullptr);
    // This card is never passed to show(): initView alone sets the lock state, the visibility and
    // the texts, so they can be read off screen.
    cell = card;
    if (c.weaponId != 0)
      cell->initView(weapon(c.weaponId));
    else
      cell->initView(WingmanDao::getInstance()->findWingmanData(c.wingmanId));
    EXPECT_EQ(cell->getLockState(), c.state);
    EXPECT_EQ(visible("lockNode"), c.lockShown);
    EXPECT_EQ(visible("buyControl"), c.buyShown);
    // A lockNumber of 0 means the text has no place for a number and is compared as it stands.
    if (c.lockText && c.lockNumber != 0) {
      EXPECT_EQ(label("lockLabel"), ConfigFormat::format(text(c.lockText), 256, c.lockNumber));
    } else if (c.lockText) {
      EXPECT_EQ(label("lockLabel"), text(c.lockText));
    }
    if (c.priceText) {
      EXPECT_EQ(label("priceLabel"), c.priceText);
    }
  }
}

// Both halves reuse one card, so a second initView must replace what the first one showed.
TEST_F(WeaponCellRulesTest, TheChapterLockNamesItsChapterAndTheVipBadgeItsLevel) {
  reachChapter(3);
  cell->initView(weapon(20));
  EXPECT_TRUE(visible("checkPointNode"));
  EXPECT_EQ(label("checkPointLabel"), text("CROSSNAME3"));
  // The lock panel names the gun's own gold price, 99999, while the buy button of the same card
  // carries the early price of 1500 diamonds.
  EXPECT_EQ(label("lockPriceLabel"), "99999");
  own(22);
  cell->initView(weapon(22));
  EXPECT_TRUE(visible("exclusiveNode")) << "the badge stays on an owned VIP weapon";
  EXPECT_FALSE(visible("buyControl"));
  // The badge is the child with tag 1 under the exclusive node, and its number is found by name
  // below that.
  const engine::Node* badge = cell->getNodeFromMap("exclusiveNode")->getChildByTag(1);
  ASSERT_NE(badge, nullptr);
  auto* level = dynamic_cast<engine::LabelAtlas*>(badge->getChildByName("vipLevel"));
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->getString(), "3");
}

// With chapter 4 reached, gun 20 of chapter 3 changes from the early price "x1500" to its own.
// 99999 is still written in full, while 100000 is shortened to "x10W".
TEST_F(WeaponCellRulesTest, APassedChapterSellsAtTheOwnPrice) {
  reachChapter(4);
  cell->initView(weapon(20));
  EXPECT_EQ(cell->getLockState(), 0);
  EXPECT_FALSE(visible("lockNode"));
  EXPECT_EQ(label("priceLabel"), "x99999");
}

// The bar shows pieces held over pieces needed. With 0 needed there is no ratio to compute, so the
// card must show a full bar rather than divide by zero.
TEST_F(WeaponCellRulesTest, NoPiecesNeededFillTheBarAndReadHeldOverZero) {
  PlayerWeapons* pistol = weapon(10);
  pistol->setLevel(5);  // past the last level step: no pieces configured
  cell->initView(pistol);
  EXPECT_EQ(label("barLabel"), "0/0");
  ASSERT_NE(cell->getPiecesBar(), nullptr);
  EXPECT_FLOAT_EQ(cell->getPiecesBar()->getPercentage(), 100.0f);
}

// One tap in replace mode: the two gun slots before and after it, and the refusal expected. A null
// message stands for a change, which must also call the exit callback once.
struct ReplaceCase {
  const char* what;
  int kind;
  int weaponId;  // the card's weapon, or 0 for the wingman
  int wingmanId;
  int first, second;    // the gun slots before
  const char* message;  // the refusal's key, or null for a change
  int firstAfter, secondAfter;
};

TEST_F(WeaponCellRulesTest, ReplaceModePutsTheTappedItemInItsSlotOrSaysWhyNot) {
  // These three are owned, so a refusal that concerns them comes from the slot rules. Guns 20 and
  // 254 and wingman 321 stay unowned for the ownership rows.
  own(11);
  own(253);
  own(110);
  // Tapping a gun that sits in the other gun slot swaps the two: slots 10 and 11 with gun 10
  // tapped for the second become 11 and 10. With slots 10 and 0 the same tap is refused, since it
  // would leave the first slot empty. A weapon of the wrong sort for the slot gets the same text
  // as one already in it.
  const ReplaceCase cases[] = {
      {"second slot: the lone first gun stays", WeaponCell::kSecondGunSlot, 10, 0, 10, 0,
       "cant_equip", 10, 0},
      {"second slot: the first gun swaps with the second", WeaponCell::kSecondGunSlot, 10, 0, 10,
       11, nullptr, 11, 10},
      {"second slot: a new gun", WeaponCell::kSecondGunSlot, 110, 0, 10, 11, nullptr, 10, 110},
      {"second slot: its own gun", WeaponCell::kSecondGunSlot, 11, 0, 10, 11, "weapon_equiped", 10,
       11},
      {"first slot: the second gun swaps", WeaponCell::kFirstGunSlot, 11, 0, 10, 11, nullptr, 11,
       10},
      {"first slot: its own gun", WeaponCell::kFirstGunSlot, 10, 0, 10, 11, "weapon_equiped", 10,
       11},
      {"first slot: a knife", WeaponCell::kFirstGunSlot, 253, 0, 10, 11, "weapon_equiped", 10, 11},
      {"knife slot: a gun", WeaponCell::kKnifeSlot, 11, 0, 10, 11, "weapon_equiped", 10, 11},
      {"a gun not owned", WeaponCell::kFirstGunSlot, 20, 0, 10, 11, "cant_equip", 10, 11},
      {"a knife not owned", WeaponCell::kKnifeSlot, 254, 0, 10, 11, "cant_equip", 10, 11},
      {"drone slot: a wingman not owned", WeaponCell::kDroneSlot, 0, 321, 10, 11, "cant_equip", 10,
       11},
  };
  PlayerService* player = PlayerService::getInstance();
  for (const ReplaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Both slots are set again for each row, or a swap in one row would change the start of the
    // next.
    player->setEquipmentWeaponId(kFirstGunSlot, c.first);
    player->setEquipmentWeaponId(kSecondGunSlot, c.second);
    engine::RefPtr<WeaponCell> card = WeaponCell::createInstance();
    cell = card;
    show(cell.get());
    int exits = 0;
    cell->setExitCallback([&exits] { ++exits; });
    cell->setWeaponCellType(c.kind);
    if (c.weaponId != 0)
      cell->initView(weapon(c.weaponId));
    else
      cell->initView(WingmanDao::getInstance()->findWingmanData(c.wingmanId));
    // A toast left by the previous row would hide a missing one here, as several neighbouring rows
    // expect the same text.
    if (PopUpDialog* dialog = PopUpDialog::getInstance())
      dialog->destroy();
    tap();
    EXPECT_EQ(player->getEquipmentWeaponId(kFirstGunSlot), c.firstAfter);
    EXPECT_EQ(player->getEquipmentWeaponId(kSecondGunSlot), c.secondAfter);
    // A change leaves the screen once; a refusal keeps it open so the player can pick something
    // else.
    EXPECT_EQ(exits, c.message ? 0 : 1);
    if (c.message) {
      EXPECT_EQ(toast(), text(c.message));
    }
  }
}

TEST_F(WeaponCellRulesTest, AnEquipPostsTheUpdateAndTellsTheSlotScreenThenLeaves) {
  own(253);
  std::string shown;
  engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
  // The event carries a pointer to a string, so the listener copies the text while the event is
  // being handled.
  events->addCustomEventListener("showEquiped", [&shown](engine::EventCustom* event) {
    shown = *static_cast<std::string*>(event->getUserData());
  });
  // Recording starts after own(), so nothing that saving the row may post is counted.
  economy_test::NoticeRecorder updates({"weapon_update"});
  int exits = 0;
  cell->setExitCallback([&exits] { ++exits; });
  cell->setWeaponCellType(WeaponCell::kKnifeSlot);
  cell->initView(weapon(253));
  tap();
  EXPECT_EQ(PlayerService::getInstance()->getEquipmentWeaponId(kKnifeSlot), 253);
  EXPECT_EQ(updates.seen(), (std::vector<std::string>{"weapon_update"}))
      << "the slots' own notices, then one without an object";
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(shown, ConfigFormat::format(text("equip_success"), 256, text("KNIFE_253")));
  // The listener holds a reference to the local `shown`, and the dispatcher outlives this test, so
  // it has to go before the function returns.
  events->removeCustomEventListeners("showEquiped");
}

TEST_F(WeaponCellRulesTest, TheDroneSlotTakesAnOwnedWingmanOnce) {
  WingmanDao* wingmen = WingmanDao::getInstance();
  // The return value is dropped because the next line checks the effect: the wingman now has an
  // owned row.
  static_cast<void>(GoodsDao::getInstance()->addGoods(301, 1, false));
  ASSERT_NE(wingmen->findEquieWingman(301), nullptr);
  // The slot is emptied first, so the first tap is a real change and not a refusal.
  PlayerService::getInstance()->setEquipmentWingmanid(0);
  int exits = 0;
  cell->setExitCallback([&exits] { ++exits; });
  cell->setWeaponCellType(WeaponCell::kDroneSlot);
  cell->initView(wingmen->findWingmanData(301));
  tap();
  EXPECT_EQ(PlayerService::getInstance()->getEquipmentWeaponId(kWingmanSlot), 301);
  EXPECT_EQ(exits, 1);
  frames(10);
  // A second card for the same wingman, now equipped. It counts into the same `exits`, so a total
  // still at 1 shows that the refusal did not leave the screen.
  engine::RefPtr<WeaponCell> again = WeaponCell::createInstance();
  cell = again;
  show(cell.get());
  cell->setExitCallback([&exits] { ++exits; });
  cell->setWeaponCellType(WeaponCell::kDroneSlot);
  cell->initView(wingmen->findWingmanData(301));
  tap();
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(toast(), text("Drone_equiped"));
}

TEST_F(WeaponCellRulesTest, ATutorialTapActsOnTouchDownAndItsTouchUpIsSwallowed) {
  int calls = 0;
  cell->setWeaponCellType(WeaponCell::kGridGun);
  cell->setClickCallback([&calls](engine::Ref*) { ++calls; });
  cell->initView(weapon(10));
  // Without a tutorial a touch down does nothing; the touch up inside acts.
  press("weaponControl", engine::Control::EventType::TOUCH_DOWN);
  EXPECT_EQ(calls, 0);
  tap();
  EXPECT_EQ(calls, 1);
  // Lets the click guard go. Without this wait the next tap could be ignored by the guard, and the
  // test would say nothing about the guide flag.
  frames(10);
  // A card left with the guide flag swallows one touch up, then answers taps again.
  cell->setIsGuide(true);
  tap();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(cell->getIsGuide());
  frames(10);
  tap();
  EXPECT_EQ(calls, 2);
}

// The card redraws when the notice carries the id of its own item. Changing the row alone leaves
// the old picture, which is why the buy button survives the first two notices.
TEST_F(WeaponCellRulesTest, AnIdNoticeOfItsItemRedrawsTheCardAndOneWithoutAnIdDoesNot) {
  cell->initView(weapon(20));
  ASSERT_TRUE(visible("buyControl"));
  PlayerWeapons* stored = weapon(20);
  // Changed in the shared row without posting anything, so the card does not know yet.
  stored->setStatus(1);
  engine::NotificationCenter::getInstance()->postNotification("weapon_update");
  EXPECT_TRUE(visible("buyControl")) << "no id, no redraw";
  IdNotification::post("weapon_update", 21);
  EXPECT_TRUE(visible("buyControl")) << "another weapon's id";
  IdNotification::post("weapon_update", 20);
  EXPECT_FALSE(visible("buyControl"));
  // The row belongs to the dao, so its status is put back to unowned.
  stored->setStatus(0);
}

// The touch down runs the callback and sets the guide flag; the touch up that follows clears the
// flag without a call. Otherwise one finger press in a tutorial would act twice.
TEST_F(WeaponCellRulesTest, DuringATutorialTheTouchDownActsOnceAndItsTouchUpNot) {
  int calls = 0;
  cell->setWeaponCellType(WeaponCell::kGridGun);
  cell->setClickCallback([&calls](engine::Ref*) { ++calls; });
  cell->initView(weapon(10));
  const auto guide = engine::makeRef<Guide>();
  guide->setId(2);
  GuideService::getInstance()->setGuide(guide.get());
  press("weaponControl", engine::Control::EventType::TOUCH_DOWN);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(cell->getIsGuide());
  EXPECT_FALSE(GuideService::getInstance()->isGuiding(-1, -1)) << "the tap ends the step";
  // The guard has expired by the next tap, so it is the guide flag that swallows it.
  frames(10);
  tap();
  EXPECT_EQ(calls, 1) << "the touch up of the tutorial's tap";
  frames(10);
  tap();
  EXPECT_EQ(calls, 2) << "an ordinary tap once no tutorial runs";
  // Takes the guide out of the service before the local reference to it ends.
  GuideService::getInstance()->setGuide(nullptr);
}

}  // namespace
