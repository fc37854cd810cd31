// The weapon card read from the package: a gun shows its name, damage and equipped marker, a
// skin its hero picture without damage, and the timeline numbers pick "TL_1" to "TL_5".
#include "GameUI/Layer/Weapon/WeaponCell.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/WeaponsDao.h"
#include "Model/Config/GunInfo.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "engine/base/RefPtr.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/Label.h"

namespace {

constexpr int kEnglish = 2;
constexpr int kOwnedGun = 10;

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

  engine::RefPtr<WeaponCell> cell;
};

TEST_F(WeaponCellTest, AGunShowsItsNameDamageAndWhetherItIsEquipped) {
  PlayerWeapons* gun = WeaponsDao::getInstance()->findPlayerWeaponsById(kOwnedGun);
  ASSERT_NE(gun, nullptr);
  ASSERT_NE(gun->getGunInfo(), nullptr);
  PlayerService::getInstance()->setEquipmentWeaponId(1, kOwnedGun);
  cell->initView(gun);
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

TEST_F(WeaponCellTest, TimelineNumbersPickTheirTimelines) {
  engine::CCBAnimationManager* manager = cell->getCCBAnimationManager();
  ASSERT_NE(manager, nullptr);
  const std::pair<int, const char*> cases[] = {{0, "TL_1"}, {4, "TL_5"}};
  for (const auto& [number, name] : cases) {
    cell->playTimeLine(number);
    EXPECT_EQ(manager->getRunningSequenceName(), name);
  }
  frames(10);
  for (int number : {-1, 5}) {
    cell->playTimeLine(number);
    EXPECT_EQ(manager->getRunningSequenceName(), "") << number;
  }
}

}  // namespace
