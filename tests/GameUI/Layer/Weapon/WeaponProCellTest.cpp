// The properties panel on the sample package: a gun's clip by star and its buff-37 skills,
// skills by star (spare buttons, a knife's two buttons, a locked skill's popup), the popup
// while a skill is held, which improvement buttons show for each kind of item, and the star
// button's refusal at level 5.
//
// Sample gun 11 (clip 15, 5 clips): a clip skill of buff 37 (locked at star 0, +5 from star 1,
// +10 from star 3), a crit skill unlocked at star 3 (+8 %) and the crit line (locked at star 0).
// Knife 210: an unlocked crit skill and one locked until star 2.
#include "GameUI/Layer/Weapon/WeaponProCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Tips/ItemDetails.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Upgrade/ImprovementFixture.h"
#include "GameUI/Layer/Upgrade/UpgradeDialog.h"
#include "GameUI/Layer/Weapon/StrengthenDialog.h"
#include "GameUI/Presenter/ItemDetailsPresenter.h"
#include "Model/Data/UserSkin.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/screenfile/ScreenFileFixture.h"

namespace {

// Feeds one properties panel with guns, knives, skins and a wingman through initWithData and reads
// back its figures, skill buttons, skill entries and improvement buttons. The fixture's scene
// holds the panel, and dialogs opened by its callbacks are looked up with overlayOf. Several tests
// call initWithData twice on the same panel, because a new item must replace what the last one
// showed. Weapons come from the DAO with a star set in hand, while skins are built in memory.
constexpr int kGun = 11;
constexpr int kKnife = 210;

class WeaponProCellTest : public improvement_test::ImprovementFixture {
 protected:
  // The base fixture has to run first, since the panel is added to the scene it provides.
  void SetUp() override {
    ImprovementFixture::SetUp();
    panel = WeaponProCell::createInstance();
    ASSERT_NE(panel.get(), nullptr);
    scene->addChild(panel.get());
  }
  // The details presenter is taken back after every test, although one test sets it, so no later
  // test finds a popup presenter it did not ask for.
  void TearDown() override {
    UiService::getInstance()->setDetailsPresenter(nullptr);
    ImprovementFixture::TearDown();
  }
  // The star is set on the row without saving it. It counts for the initWithData call that
  // follows, and a test sets the star it needs each time.
  static PlayerWeapons* weaponAtStar(int id, int star) {
    PlayerWeapons* row = WeaponsDao::getInstance()->findPlayerWeaponsById(id);
    row->setLevel(star);
    return row;
  }
  // What a number stands for depends on the item: figure 5 is the result of getWeaponsDps for a
  // gun, but the text of the family's skill for a skin.
  std::string figure(int number) const { return panel->getFigureLabel(number)->getString(); }
  bool buttonShown(const char* member) const { return panel->getNodeFromMap(member)->isVisible(); }
  // Makes a skin with no saved row behind it. The caller holds the reference: a temporary lasts
  // until the end of the call it is passed to, so a test that needs the skin afterwards keeps it
  // in a variable.
  static engine::RefPtr<UserSkin> skin(int id, int level, int state) {
    engine::RefPtr<UserSkin> row = engine::makeRef<UserSkin>();
    row->setUserSkinId(id);
    row->setLevel(level);
    row->setState(state);
    return row;
  }

  engine::RefPtr<WeaponProCell> panel;
};

struct ClipCase {
  int star;
  const char* clip;
};

class WeaponProCellClipTest : public WeaponProCellTest,
                              public ::testing::WithParamInterface<ClipCase> {};

TEST_P(WeaponProCellClipTest, TheClipAndItsTotalFollowTheStarAndTheUnlockedClipSkill) {
  panel->initWithData(weaponAtStar(kGun, GetParam().star));
  EXPECT_EQ(figure(7), GetParam().clip);
}

// With 15 rounds and 5 clips, star 0 gives 15 * 5 = 75, star 1 gives (15 + 5) * 5 = 100 and star 3
// gives (15 + 10) * 5 = 125. At star 5 the clip stays at 25 and the total turns into a word.
INSTANTIATE_TEST_SUITE_P(Stars, WeaponProCellClipTest,
                         ::testing::Values(ClipCase{0, "15/75"}, ClipCase{1, "20/100"},
                                           ClipCase{3, "25/125"}, ClipCase{5, "25/Unlimited"}));

TEST_F(WeaponProCellTest, ALaterUnlockedClipSkillReplacesTheEarlierBonus) {
  // The rows are added before initWithData, which is when the panel works out the skills and the
  // clip.
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "INSERT INTO GunSkillInfo (id, icon, name, desc, level, buffId, buffValue) VALUES "
      "(9001, 'ui/skill/clip.png', 'SKILL_AMMO_NAME', 'SKILL_AMMO', 1, 37, 3)",
      false, true, false));
  // The same skill stands in all six star columns, so it is unlocked at star 1 just like the first
  // row's skill. Then 15 + 3 = 18 and 18 * 5 = 90; adding both bonuses would give 23/115 instead.
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "INSERT INTO GunHaveSkillInfo (id, gunId, star0_skillId, star1_skillId, star2_skillId, "
      "star3_skillId, star4_skillId, star5_skillId, position) VALUES "
      "(9001, 11, 9001, 9001, 9001, 9001, 9001, 9001, 4)",
      false, true, false));
  panel->initWithData(weaponAtStar(kGun, 1));
  EXPECT_EQ(figure(7), "18/90") << "the fourth row's +3 replaces the first row's +5";
}

TEST_F(WeaponProCellTest, AGunUsesOneButtonPerSkillRowAndHidesTheSpareOnes) {
  panel->initWithData(weaponAtStar(kGun, 3));
  for (int button = 1; button <= 3; ++button) {
    EXPECT_TRUE(panel->getSkillButton(button)->isVisible()) << button;
    EXPECT_FALSE(panel->getSkillLabel(button)->getString().empty()) << button;
  }
  // Buttons count from 1 and skill entries from 0, hence button - 1. A spare entry has to be
  // emptied too, not just hidden, or it would keep the skill of an item shown earlier.
  for (int button = 4; button <= 6; ++button) {
    EXPECT_FALSE(panel->getSkillButton(button)->isVisible()) << button;
    EXPECT_EQ(panel->getSkillLabel(button)->getString(), "") << button;
    EXPECT_EQ(panel->getSkillEntry(button - 1).level, 0);
    EXPECT_EQ(panel->getSkillEntry(button - 1).description, "");
  }
  EXPECT_EQ(panel->getSkillLabel(1)->getString(), text("SKILL_AMMO_NAME"));
  EXPECT_EQ(panel->getSkillEntry(0).description, "Clip +10");
  EXPECT_EQ(panel->getSkillEntry(1).description, "Critical chance +8%");
  EXPECT_EQ(figure(6), text("SHESU_FAST"));
  EXPECT_EQ(figure(5), std::to_string(panel->getWeapon()->getWeaponsDps()));
}

TEST_F(WeaponProCellTest, AKnifeShowsItsTwoSkillsOnTheButtonsSevenAndEight) {
  panel->initWithData(weaponAtStar(kKnife, 0));
  EXPECT_TRUE(panel->getSkillButton(7)->isVisible());
  EXPECT_TRUE(panel->getSkillButton(8)->isVisible());
  // The tags follow the knife's own skills, 1 and 2, and not the button numbers 7 and 8; the
  // matching entries are 0 and 1.
  EXPECT_EQ(panel->getSkillButton(7)->getTag(), 1);
  EXPECT_EQ(panel->getSkillButton(8)->getTag(), 2);
  EXPECT_EQ(panel->getSkillLabel(7)->getString(), text("SKILL_CRIT_NAME"));
  EXPECT_EQ(panel->getSkillEntry(0).level, 1);
  EXPECT_EQ(panel->getSkillEntry(1).level, 0) << "the second skill comes at star 2";
  EXPECT_EQ(panel->getSkillEntry(1).starNeeded, 2);
}

TEST_F(WeaponProCellTest, ALockedSkillIsGreyWithItsLockAndDescribesTheNextSkillAndItsStar) {
  panel->initWithData(weaponAtStar(kGun, 0));
  const WeaponProCell::SkillEntry& clip = panel->getSkillEntry(0);
  // Level 0 marks a locked skill, and starNeeded then names the star that unlocks it. Once the
  // skill is unlocked, starNeeded is 0.
  EXPECT_EQ(clip.level, 0);
  EXPECT_EQ(clip.starNeeded, 1);
  EXPECT_EQ(clip.description, "Clip +5") << "the value of the skill it becomes";
  EXPECT_TRUE(panel->getSkillButton(1)->getChildByTag(1)->isVisible()) << "the lock sign";
  EXPECT_EQ(panel->getSkillLabel(1)->getTextColor(), engine::Color4B(119, 119, 119, 255));
  const WeaponProCell::SkillEntry& crit = panel->getSkillEntry(1);
  EXPECT_EQ(crit.starNeeded, 3);
  EXPECT_EQ(crit.description, "Critical chance +8%");
  // The entries are filled anew here, so from this point they are asked for again instead of being
  // read through clip and crit.
  panel->initWithData(weaponAtStar(kGun, 1));
  EXPECT_FALSE(panel->getSkillButton(1)->getChildByTag(1)->isVisible());
  EXPECT_EQ(panel->getSkillEntry(0).starNeeded, 0);
  EXPECT_EQ(panel->getSkillLabel(1)->getTextColor(), engine::Color4B(255, 255, 255, 255));
}

TEST_F(WeaponProCellTest, TheSkillPopupShowsWhileTheButtonIsHeld) {
  // The popup is shown through the registered presenter, so it has to be set before the first
  // press.
  UiService::getInstance()->setDetailsPresenter(ItemDetailsPresenter::getInstance());
  panel->initWithData(weaponAtStar(kGun, 0));
  // A popup that was never made and one that is hidden count the same, so the steps do not depend
  // on how the popup is put away.
  auto popupShown = [this] {
    engine::Node* popup = scene->getChildByTag(UiService::kDetailsTag);
    return popup && popup->isVisible();
  };
  using Event = engine::Control::EventType;
  struct Step {
    Event event;
    bool shown;
  };
  // Leaving the button while holding hides the popup and coming back shows it again. The second
  // press gives the release outside something to hide.
  const Step steps[] = {{Event::TOUCH_DOWN, true}, {Event::DRAG_EXIT, false},
                        {Event::DRAG_ENTER, true}, {Event::TOUCH_UP_INSIDE, false},
                        {Event::TOUCH_DOWN, true}, {Event::TOUCH_UP_OUTSIDE, false}};
  for (const Step& step : steps) {
    panel->onSkill(panel->getSkillButton(1), step.event);
    EXPECT_EQ(popupShown(), step.shown) << static_cast<int>(step.event);
  }
}

// star and up are the expected visibility of the two buttons; the other numbers describe the skin.
struct EquipCase {
  const char* name;
  int skinId;
  int level;
  int state;
  bool star;
  bool up;
};

class WeaponProCellEquipTest : public WeaponProCellTest,
                               public ::testing::WithParamInterface<EquipCase> {};

TEST_P(WeaponProCellEquipTest, ASkinShowsTheStarOrTheQualityButtonByStepAndLevel) {
  const EquipCase& c = GetParam();
  panel->initWithData(skin(c.skinId, c.level, c.state).get());
  EXPECT_EQ(buttonShown("starControl"), c.star);
  EXPECT_EQ(buttonShown("upControl"), c.up);
}

// The last digit of the id is the step: 1113 is step 3. Below step 4 a skin at level 5 is offered
// the quality button; at level 4, or at step 4, it gets the star button. None of the cases shows
// both.
INSTANTIATE_TEST_SUITE_P(Skins, WeaponProCellEquipTest,
                         ::testing::Values(EquipCase{"Unowned", 1113, 5, 0, false, false},
                                           EquipCase{"StepThreeAtFive", 1113, 5, 1, false, true},
                                           EquipCase{"StepThreeAtFour", 1113, 4, 1, true, false},
                                           EquipCase{"StepFourAtFive", 1114, 5, 1, true, false},
                                           EquipCase{"StepZeroAtFive", 1110, 5, 1, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponProCellTest, ASkinShowsItsFiguresAndItsTraitsWhiteUpToItsQuality) {
  engine::RefPtr<UserSkin> shown = skin(1112, 3, 1);
  panel->initWithData(shown.get());
  UserSkinService* skins = UserSkinService::getInstance();
  // getSkinHp takes the level first and then the id, the other way round from the two calls below.
  // Both are plain numbers here, so a swap would go unnoticed by the compiler.
  EXPECT_EQ(figure(1), std::to_string(skins->getSkinHp(3, 1112)));
  EXPECT_EQ(figure(2), std::to_string(skins->getGrenadeDamage(1112, 3)));
  EXPECT_EQ(figure(3), std::to_string(skins->getArmor(1112, 3)));
  EXPECT_EQ(figure(5), text("SKILL_1110")) << "the family's skill";
  const std::vector<std::string> lines = skins->getSkinCharacterAll(shown.get());
  ASSERT_FALSE(lines.empty());
  for (int line = 1; line <= WeaponProCell::kTraitLines; ++line) {
    engine::Label* label = panel->getTraitLabel(line);
    // The panel has a fixed number of trait labels; those beyond the skin's lines must be empty,
    // yet they still get their colour.
    const bool hasLine = static_cast<std::size_t>(line) <= lines.size();
    EXPECT_EQ(label->getString(), hasLine ? lines[line - 1] : "") << line;
    EXPECT_EQ(label->getTextColor(),
              line <= 2 ? engine::Color4B(255, 255, 255, 255) : engine::Color4B(119, 119, 119, 255))
        << "quality 2 lights the first two lines; line " << line;
  }
}

TEST_F(WeaponProCellTest, AWeaponShowsItsStarAndStrengthenButtonsOnlyWhenOwned) {
  PlayerWeapons* owned = weaponAtStar(10, 0);
  panel->initWithData(owned);
  EXPECT_TRUE(buttonShown("starControl"));
  EXPECT_TRUE(buttonShown("synthesisControl"));
  PlayerWeapons* locked = weaponAtStar(20, 0);
  // The second half rests on gun 20 being unowned in the sample save; a change there ends the test
  // here instead of confusing the button checks.
  ASSERT_EQ(locked->getStatus(), 0);
  panel->initWithData(locked);
  EXPECT_FALSE(buttonShown("starControl"));
  EXPECT_FALSE(buttonShown("synthesisControl"));
}

TEST_F(WeaponProCellTest, AnUnownedWingmanShowsNeitherButtonAndItsStarDoesNothing) {
  WingmanInfo* drone = WingmanDao::getInstance()->findWingmanData(301);
  ASSERT_EQ(WingmanDao::getInstance()->findEquieWingman(301), nullptr);
  panel->initWithData(drone);
  EXPECT_FALSE(buttonShown("starControl"));
  EXPECT_FALSE(buttonShown("upControl"));
  // The callback is called although the button is hidden, so the refusal has to come from the
  // callback itself.
  panel->onStar(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(overlayOf<UpgradeDialog>(), nullptr);
}

TEST_F(WeaponProCellTest, TheStarButtonAtLevelFiveShowsTheMaxTextAndOpensNothing) {
  panel->initWithData(weaponAtStar(10, 5));
  panel->onStar(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(toast(), text("weapon_level_max"));
  EXPECT_EQ(overlayOf<UpgradeDialog>(), nullptr);
  // The same press at star 1 opens the dialog. It shows that nothing opened before because of the
  // level, not because the callback does nothing.
  panel->initWithData(weaponAtStar(10, 1));
  panel->onStar(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_NE(overlayOf<UpgradeDialog>(), nullptr);
}

TEST_F(WeaponProCellTest, ShowingASkinAfterAWeaponLetsTheWeaponGoAndStrengthensNothing) {
  panel->initWithData(weaponAtStar(10, 0));
  panel->initWithData(skin(1110, 0, 1).get());
  EXPECT_EQ(panel->getWeapon(), nullptr);
  // Strengthening works on the panel's weapon. If gun 10 were still held after the skin came in,
  // this press would act on an item no longer shown.
  panel->onSynthesis(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(overlayOf<StrengthenDialog>(), nullptr);
}

}  // namespace
