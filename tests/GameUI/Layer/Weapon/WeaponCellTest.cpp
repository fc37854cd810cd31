// The weapon card read from the package: a gun shows its name, damage and equipped marker, a
// skin its hero picture without damage, the timeline numbers pick "TL_1" to "TL_5", and a tap
// on the card hands the item of the card's kind to the click callback.
#include "GameUI/Layer/Weapon/WeaponCell.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "Model/Config/GunInfo.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "engine/base/RefPtr.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

namespace {

// Checks what a WeaponCell shows for a gun, a skin and an empty slot, and what a tap passes on.
// The item goes in through initView and the kind through setWeaponCellType; at the tap the kind
// decides which stored item reaches the click callback. Tests that tap the same card again let
// frames pass in between, because a guard ignores taps that follow too quickly.
constexpr int kEnglish = 2;
constexpr int kOwnedGun = 10;
constexpr int kWingmanForSale = 301;

class WeaponCellTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    LanguageService::getInstance()->setLanguage(kEnglish);
    cell = WeaponCell::createInstance();
    ASSERT_NE(cell.get(), nullptr);
    show(cell.get());
  }
  bool visible(const char* member) const { return cell->getNodeFromMap(member)->isVisible(); }
  std::string text(const char* member) const {
    return dynamic_cast<engine::Label*>(cell->getNodeFromMap(member))->getString();
  }

  // Fires the touch up inside directly, the event on which the card acts when no tutorial runs.
  void tapCard() {
    auto* card = dynamic_cast<engine::ControlButton*>(cell->getNodeFromMap("weaponControl"));
    ASSERT_NE(card, nullptr);
    card->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
  }

  engine::RefPtr<WeaponCell> cell;
};

TEST_F(WeaponCellTest, AGunShowsItsNameDamageAndWhetherItIsEquipped) {
  PlayerWeapons* gun = WeaponsDao::getInstance()->findPlayerWeaponsById(kOwnedGun);
  ASSERT_NE(gun, nullptr);
  ASSERT_NE(gun->getGunInfo(), nullptr);
  // Equipped before initView, which compares the gun with the slots to decide on the marker.
  PlayerService::getInstance()->setEquipmentWeaponId(1, kOwnedGun);
  cell->initView(gun);
  // GunInfo::getName gives a text key, not the name itself, so it is translated before comparing.
  EXPECT_EQ(cell->getShownName(),
            LanguageService::getInstance()->getInternationString(gun->getGunInfo()->getName()));
  EXPECT_EQ(text("damageLabel"), std::to_string(gun->getWeaponsDps()));
  EXPECT_TRUE(visible("useSprite"));
  EXPECT_FALSE(visible("heroSprite"));
}

TEST_F(WeaponCellTest, ASkinShowsItsHeroPictureAndNoDamage) {
  UserSkin* skin = UserSkinService::getInstance()->getUserSkinState(1120);
  ASSERT_NE(skin, nullptr);
  cell->initView(skin);
  EXPECT_TRUE(visible("heroSprite"));
  EXPECT_EQ(text("damageLabel"), "");
  EXPECT_FALSE(visible("damageTypeLabel"));
}

// Number n plays "TL_" followed by n + 1, so 0 gives "TL_1" and 4 gives "TL_5". Values on either
// side of that range, -1 and 5, start nothing.
TEST_F(WeaponCellTest, TimelineNumbersPickTheirTimelines) {
  engine::CCBAnimationManager* manager = cell->getCCBAnimationManager();
  ASSERT_NE(manager, nullptr);
  const std::pair<int, const char*> cases[] = {{0, "TL_1"}, {4, "TL_5"}};
  for (const auto& [number, name] : cases) {
    cell->playTimeLine(number);
    EXPECT_EQ(manager->getRunningSequenceName(), name);
  }
  // Lets "TL_5" run out first, so an empty name afterwards means that no timeline was started.
  frames(10);
  for (int number : {-1, 5}) {
    cell->playTimeLine(number);
    EXPECT_EQ(manager->getRunningSequenceName(), "") << number;
  }
}

TEST_F(WeaponCellTest, ATapHandsTheItemOfTheCardsKindToTheClickCallback) {
  PlayerWeapons* gun = WeaponsDao::getInstance()->findPlayerWeaponsById(kOwnedGun);
  WingmanInfo* wingman = WingmanDao::getInstance()->findWingmanData(kWingmanForSale);
  ASSERT_NE(gun, nullptr);
  ASSERT_EQ(wingman->getId(), kWingmanForSale);
  cell->initView(gun);
  // The second call does not displace the gun: the card keeps a weapon and a wingman side by side,
  // and the cases below get either one by changing the kind.
  cell->initView(wingman);
  // The kind alone picks the item; gun 10 is handed over even for the knife grid. With no kind, or
  // with the unknown 9, the callback is not called at all.
  const std::pair<int, engine::Ref*> cases[] = {
      {WeaponCell::kGridGun, gun},    {WeaponCell::kPickWeapon, gun},
      {WeaponCell::kGridKnife, gun},  {WeaponCell::kGridDrone, wingman},
      {WeaponCell::kNoKind, nullptr}, {9, nullptr}};
  for (const auto& [kind, expected] : cases) {
    // Reset for each case, so an item received earlier cannot pass for this one.
    engine::Ref* received = nullptr;
    int calls = 0;
    cell->setWeaponCellType(kind);
    cell->setClickCallback([&](engine::Ref* item) {
      received = item;
      ++calls;
    });
    tapCard();
    EXPECT_EQ(calls, expected ? 1 : 0) << kind;
    EXPECT_EQ(received, expected) << kind;
    frames(10);  // the click guard lets go after 0.1 s
  }
}

// The second tap comes with no frame in between and is dropped, not queued: after the wait the
// count goes from 1 to 2, not to 3.
TEST_F(WeaponCellTest, ASecondTapWithinATenthOfASecondIsIgnored) {
  cell->initView(WeaponsDao::getInstance()->findPlayerWeaponsById(kOwnedGun));
  cell->setWeaponCellType(WeaponCell::kGridGun);
  int calls = 0;
  cell->setClickCallback([&](engine::Ref*) { ++calls; });
  tapCard();
  tapCard();
  EXPECT_EQ(calls, 1);
  frames(10);
  tapCard();
  EXPECT_EQ(calls, 2);
}

// A null item stands for the empty slot. Markers are hidden and texts are cleared, so a reused
// card keeps nothing of its previous item.
TEST_F(WeaponCellTest, AnEmptySlotHidesMarkersStarsAndDamage) {
  cell->initView(nullptr);
  // The first and the last star stand for the row of them.
  for (const char* member : {"useSprite", "priceNode", "damageTypeLabel", "ratingSprite",
                             "starSprite1", "starSprite5"}) {
    EXPECT_FALSE(visible(member)) << member;
  }
  EXPECT_EQ(text("damageLabel"), "");
  EXPECT_EQ(cell->getShownName(), "");
}

}  // namespace
