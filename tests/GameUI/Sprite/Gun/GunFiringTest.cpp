// A gun's fire rate and clip in a running battle, and what its shots tell the level scripts:
// the rate scaled by buff 51, the endless reserve from save level 5, the empty clip's click and
// ammunition prompt, the switch to the other gun when the reserve is used up, the charged
// volley, the attack movement by tier and strengthening, and the spent cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/WeaponsDao.h"
#include "GameUI/Layer/Tips/PublicDialog.h"
#include "GameUI/Sprite/Element/DropElementSprite.h"
#include "GameUI/Sprite/Gun/GunBattleFixture.h"
#include "GameUI/Sprite/Gun/NormalGun.h"
#include "Model/Config/FiredBulletsInfo.h"
#include "Model/Config/GunInfo.h"
#include "Model/Data/Guide.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/SoundService.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using gun_battle::game;
using gun_battle::GunBattleTest;
using gun_battle::kPistol;
using gun_battle::kRifle;
using gun_battle::shots;

// Counts the starts of the sound of that name while it lives.
class SoundCount {
 public:
  // The members below are initialised before this body runs, so they hold the search paths and the
  // effects setting as they were. The stub file gives the sound a path to be found under, and the
  // writable folder goes first so that this file is the one picked.
  explicit SoundCount(const std::string& name) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string folder = testing_support::writableDir() + "soundeffect/";
    EXPECT_TRUE(files->createDirectory(folder));
    EXPECT_TRUE(files->writeStringToFile("OggS", folder + name + ".ogg"));
    std::vector<std::string> paths = searchPaths_;
    paths.insert(paths.begin(), testing_support::writableDir());
    files->setSearchPaths(paths);
    SoundService::effectMute = true;  // effects on
    // The listener captures this object, so it must be taken off before the object dies, as the
    // destructor does. The name is matched as part of the path, and only starts are counted.
    engine::AudioEngine::getInstance()->setListener([this, name](const engine::AudioEvent& event) {
      if (event.kind == engine::AudioEventKind::Started &&
          event.path.find(name) != std::string::npos)
        ++count;
    });
  }
  ~SoundCount() {
    engine::FileUtils::getInstance()->setSearchPaths(searchPaths_);
    engine::AudioEngine::getInstance()->setListener(nullptr);
    SoundService::effectMute = effectsBefore_;
  }
  int count = 0;

 private:
  bool effectsBefore_ = SoundService::effectMute;
  std::vector<std::string> searchPaths_ = engine::FileUtils::getInstance()->getSearchPaths();
};

// The prompt open over the running scene (or the one pushed on it), null when none is.
PublicDialog* openPrompt() {
  // Only direct children of the two scenes are searched. The top scene comes second and overwrites
  // an earlier find, so a prompt on a pushed scene wins. With nothing pushed both may be the same
  // scene, which is then just searched twice.
  engine::Director* director = engine::Director::getInstance();
  PublicDialog* prompt = nullptr;
  for (const engine::Scene* scene : {director->getRunningScene(), director->getTopScene()}) {
    // The director may have no running scene until its main loop has taken up the one it was
    // given.
    if (!scene)
      continue;
    for (engine::Node* child : scene->getChildren()) {
      if (auto* dialog = dynamic_cast<PublicDialog*>(child))
        prompt = dialog;
    }
  }
  return prompt;
}

// The attack interval of a gun row, put back when the test ends.
class IntervalOf {
 public:
  // The row is configuration shared by all guns of that id, so the change must not outlast the
  // test. The old interval is read in the initialiser list, before the body overwrites it.
  IntervalOf(GunInfo& gun, int interval) : gun_(gun), before_(gun.getAttInterval()) {
    gun_.setAttInterval(interval);
  }
  ~IntervalOf() { gun_.setAttInterval(before_); }

 private:
  // A reference, so the gun row has to outlive this object.
  GunInfo& gun_;
  int before_;
};

TEST_F(GunBattleTest, TheFireRateWaitsTheIntervalScaledByBuff51) {
  startBattle();
  // Ten bullets in the clip, so that a refusal can come only from the wait.
  BaseGunSprite* gun = heldWith(10, 60);
  const IntervalOf interval(*gun->getGunInfo(), 100);
  struct Case {
    int buff51;
    int64_t waited;
    bool fires;
  };
  // The buff is a percentage taken off the interval: with 100 ms, buff 50 leaves 50 ms, so 49 is
  // refused and 50 fires. A negative buff must not shorten the wait, so -20 still refuses at 99.
  const Case cases[] = {
      {0, 99, false}, {0, 100, true}, {50, 49, false}, {50, 50, true}, {-20, 99, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "buff " << c.buff51 << ", " << c.waited << " ms");
    // The buffs of the case before are removed first, since they would otherwise count towards
    // this one.
    gun->getBuffHelper()->deleteAllBuff();
    gun->getBuffHelper()->addBuff(BaseGunSprite::kIntervalBuff, c.buff51);
    // The clock stands still, so after advance exactly the case's time has passed since this shot.
    gun->setLastShotTime(GameClock::currentMillis());
    advance(c.waited);
    EXPECT_EQ(gun->canAttack(), c.fires);
  }
}

TEST_F(GunBattleTest, AGunHeldByAnyoneButTheBattlesCharacterNeverRunsDry) {
  startBattle();
  // This second character is not given to the game as the battle's own, which is the one thing
  // that sets its gun apart.
  const engine::RefPtr<UserRole> stranger(UserRole::create());
  engine::RefPtr<BaseGunSprite> gun(
      BaseGunSprite::createById(kPistol, stranger.get(), 1110, 0, false));
  ASSERT_TRUE(gun);
  gun->setCurrentBullet(0);
  gun->getPlayerWeapon()->setBulletNum(0);
  // With clip and reserve both at 0, each shot still succeeds and the clip stays at 0 instead of
  // going negative.
  for (int shot = 0; shot < 3; ++shot) EXPECT_TRUE(gun->shooting(1)) << shot;
  EXPECT_EQ(gun->getCurrentBullet(), 0);
  EXPECT_FALSE(gun->getReloading());
}

TEST_F(GunBattleTest, FromSaveLevelFiveTheClipReloadsWhenEmptyWhateverTheReserve) {
  // The rifle has bullets, so a switch would be possible; otherwise the checks that none happens
  // would prove nothing.
  equipRifle(60);
  startBattle();
  // The clip goes 2, 1, 0 over two shots. The second one starts the reload although the reserve is
  // 0, and the third is refused while that reload runs.
  BaseGunSprite* gun = heldWith(2, 0);
  gun->getPlayerWeapon()->setLevel(BaseGunSprite::kEndlessLevel);
  EXPECT_TRUE(gun->shooting(1)) << "no empty check";
  EXPECT_EQ(gun->getCurrentBullet(), 1);
  EXPECT_FALSE(gun->getReloading());
  EXPECT_TRUE(gun->shooting(1));
  EXPECT_EQ(gun->getCurrentBullet(), 0);
  EXPECT_TRUE(gun->getReloading()) << "a reload at 0, with no reserve";
  EXPECT_FALSE(role->getSkilling()) << "no switch to the rifle";
  EXPECT_EQ(role->getGun(), gun);
  EXPECT_FALSE(gun->shooting(1)) << "the reload runs";
}

TEST_F(GunBattleTest, AShotThatUsesUpTheReserveSwitchesToTheOtherGunWhenItHasBullets) {
  struct Case {
    int rifleReserve;
    bool switches;
  };
  for (const Case& c : {Case{60, true}, Case{0, false}}) {
    SCOPED_TRACE(c.rifleReserve);
    // The rifle must be equipped before the battle starts, since the new character takes up its
    // guns then.
    equipRifle(c.rifleReserve);
    startBattle();
    // The start of a battle fills the reserves, so the case's value is set again on the rifle the
    // character carries.
    role->getGunbyId(kRifle)->getPlayerWeapon()->setBulletNum(c.rifleReserve);
    // A shot takes from the clip and from the reserve alike: with 1 and 1, this single shot leaves
    // nothing to reload from.
    BaseGunSprite* pistol = heldWith(1, 1);
    ASSERT_EQ(pistol->getGunId(), kPistol);
    EXPECT_TRUE(pistol->shooting(1));
    EXPECT_FALSE(pistol->getReloading()) << "nothing left to reload";
    EXPECT_EQ(role->getSkilling(), c.switches) << "the holster plays";
    EXPECT_EQ(role->getMainIndex() == UserRole::kHolsterMovement, c.switches);
    // Ends this battle so that the next case can start its own with a new character.
    game()->destroy(true);
  }
}

TEST_F(GunBattleTest, AnEmptyGunClicksOnceIn500MsAndWithoutAReserveOffersAmmunition) {
  // Created before the first shot, so that its listener is in place for the first click.
  const SoundCount clicks("zd_no");
  startBattle();
  engine::RefPtr<engine::Scene> scene(engine::Scene::create());
  // The prompt is added to a scene, so one has to be there before the empty gun is fired.
  engine::Director::getInstance()->runWithScene(scene.get());
  BaseGunSprite* gun = heldWith(0, 0);
  EXPECT_FALSE(gun->shooting(1));
  // 300 ms is within the 500 ms pause between clicks, so the second attempt is refused without a
  // sound.
  advance(300);
  EXPECT_FALSE(gun->shooting(1));
  EXPECT_EQ(clicks.count, 1) << "two clicks within 500 ms";
  EXPECT_TRUE(game()->getPause());
  const PublicDialog* prompt = openPrompt();
  ASSERT_NE(prompt, nullptr) << "the ammunition prompt";
  EXPECT_EQ(prompt->getKind(), EM_PUBLICDIALOG_TYPE_BULLET);
  EXPECT_EQ(prompt->getPrice(), BaseGunSprite::kAmmoPrice);
}

TEST_F(GunBattleTest, TheAmmunitionPromptRefillsOnceAndOnlyInItsOwnBattle) {
  struct Case {
    const char* name;
    bool battleEndsFirst;
    bool refilled;
  };
  for (const Case& c : {Case{"paid in its battle", false, true},
                        Case{"paid after its battle ended", true, false}}) {
    SCOPED_TRACE(c.name);
    equipRifle(0);
    startBattle();
    engine::RefPtr<engine::Scene> scene(engine::Scene::create());
    engine::Director::getInstance()->runWithScene(scene.get());
    EXPECT_FALSE(heldWith(0, 0)->shooting(1));
    // The reference keeps the prompt alive while it is taken off its scene in the second case.
    const engine::RefPtr<PublicDialog> prompt(openPrompt());
    ASSERT_NE(prompt, nullptr);
    if (c.battleEndsFirst) {
      game()->destroy(true);
      startBattle();  // a later battle, whose own book knows nothing of the prompt
      // The prompt kept over it, as an answer that comes late would still find it.
      engine::Director* director = engine::Director::getInstance();
      // Makes the new scene the running one, so that getRunningScene below has something to
      // return.
      director->mainLoop(0.0f);
      // A node that still has a parent can't be added to another, so it is detached first.
      prompt->removeFromParent();
      director->getRunningScene()->addChild(prompt.get());
    }
    PlayerService* player = PlayerService::getInstance();
    // Diamonds are granted in both cases, so a missing refill can't be put down to a lack of them.
    ASSERT_TRUE(player->addDiamond(100, true));
    WeaponsDao* weapons = WeaponsDao::getInstance();
    // Looks the row up anew at each call. It reads the rifle although the pistol is in hand, so
    // the test also shows that the purchase reaches the other equipped gun.
    const auto savedReserve = [weapons] {
      return weapons->findPlayerWeaponsById(kRifle)->getBulletNum();
    };
    // A battle's start fills the reserves: the rifle's is emptied again before the buy.
    PlayerWeapons* rifle = weapons->findPlayerWeaponsById(kRifle);
    rifle->setBulletNum(0);
    ASSERT_TRUE(weapons->saveOrUpdate(rifle, true));
    engine::Director::getInstance()->mainLoop(0.0f);  // the scene enters, the prompt with it
    ASSERT_TRUE(prompt->isRunning());
    prompt->onBuy(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    const int afterBuy = savedReserve();
    prompt->onBuy(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);  // a second press
    EXPECT_EQ(afterBuy > 0, c.refilled);
    EXPECT_EQ(savedReserve(), afterBuy) << "a second press changes nothing";
    game()->destroy(true);
  }
}

TEST_F(GunBattleTest, InTheFirstTutorialAnEmptyGunRefillsTheEquippedGunsInsteadOfOffering) {
  equipRifle(0);
  // Guide id 1 stands for the first tutorial. The local reference keeps the guide alive while the
  // service points to it.
  const auto guide = engine::makeRef<Guide>();
  guide->setId(1);
  GuideService::getInstance()->setGuide(guide.get());
  startBattle();
  BaseGunSprite* gun = heldWith(0, 0);
  EXPECT_FALSE(gun->shooting(1));
  // Cleared before the checks, because a failing ASSERT would leave the test at once and later
  // tests would still run under the tutorial.
  GuideService::getInstance()->setGuide(nullptr);
  EXPECT_FALSE(game()->getPause()) << "no ammunition prompt";
  const PlayerWeapons* rifle = WeaponsDao::getInstance()->findPlayerWeaponsById(kRifle);
  ASSERT_NE(rifle, nullptr);
  EXPECT_GT(rifle->getBulletNum(), 0) << "the equipped rifle is refilled";
}

TEST_F(GunBattleTest, AShotTellsTheLevelScriptsTheVolleyFromTheMuzzle) {
  equipRifle(180);
  // The current weapon is chosen before the start, because the character takes it up at that
  // point.
  PlayerService::getInstance()->setCurrnetWeapon(kRifle);
  startBattle();
  BaseGunSprite* rifle = heldWith(10, 60);
  ASSERT_EQ(rifle->getGunId(), kRifle);
  const GunInfo& info = *rifle->getGunInfo();
  // Without a charge time there would be no difference between a plain and a full release.
  ASSERT_GT(info.getMaxXuliTime(), 0);
  const FiredBulletsInfo& plain = *info.getFiredBulletsInfo();
  const FiredBulletsInfo& charged = *info.getXuliMaxFiredBulletsInfo();
  struct Case {
    int64_t held;
    bool full;
  };
  // One millisecond short is a plain volley, the exact time already a full one, and holding for
  // longer changes nothing more.
  for (const Case& c : {Case{info.getMaxXuliTime() - 1, false}, Case{info.getMaxXuliTime(), true},
                        Case{3000, true}}) {
    SCOPED_TRACE(c.held);
    // Emptied for each case, so that the size check below proves one shot for the whole press and
    // release.
    shots().clear();
    rifle->xuliStart(0.0f);
    advance(c.held);
    rifle->xuliEnd(0.0f);
    ASSERT_EQ(shots().size(), 1u);
    const gun_battle::Shot& shot = shots().front();
    EXPECT_EQ(shot.gun, rifle);
    EXPECT_EQ(shot.triggerRole, role.get());
    EXPECT_EQ(shot.xuliFull, c.full);
    const FiredBulletsInfo& volley = c.full ? charged : plain;
    const engine::Vec2 muzzle = rifle->getAttPoint(0.0f);
    // The offset runs from the character's position plus half its width to the muzzle, with the
    // volley's own offset added. With the character at x 100 and 30 wide, a muzzle at x 140 would
    // add 140 - 100 - 15 = 25. The height has no such half.
    EXPECT_FLOAT_EQ(shot.valueMap.at("FiredBulletsInfo.pointOffsetX").asFloat(),
                    volley.getPointOffsetX() + muzzle.x - role->getPositionX() -
                        role->getContentSize().width / 2.0f);
    EXPECT_FLOAT_EQ(shot.valueMap.at("FiredBulletsInfo.pointOffsetY").asFloat(),
                    volley.getPointOffsetY() + muzzle.y - role->getPositionY());
    EXPECT_FLOAT_EQ(shot.valueMap.at("FiredBulletsInfo.attackAngle").asFloat(),
                    role->getAttDirection());
  }
}

TEST_F(GunBattleTest, FacingLeftTheMuzzleOffsetIsMirroredAndTheAngleTurned) {
  startBattle();
  BaseGunSprite* pistol = heldWith(10, 60);
  role->setScaleX(-1.0f);
  role->attack();  // the pistol needs no aim: it fires the way the character faces
  ASSERT_EQ(shots().size(), 1u);
  EXPECT_FLOAT_EQ(role->getAttDirection(), 180.0f);
  const engine::Vec2 muzzle = pistol->getAttPoint(180.0f);
  // The same distance as when facing right; the check below subtracts it where the right-facing
  // shot adds it. A dx of -40 with a volley offset of 5 would give 45.
  const float dx = muzzle.x - role->getPositionX() - role->getContentSize().width / 2.0f;
  const engine::ValueMap& values = shots().front().valueMap;
  EXPECT_FLOAT_EQ(values.at("FiredBulletsInfo.pointOffsetX").asFloat(),
                  pistol->getGunInfo()->getFiredBulletsInfo()->getPointOffsetX() - dx);
  // The character aims at 180 degrees, yet the event carries 0: the angle is told relative to the
  // way the character faces.
  EXPECT_FLOAT_EQ(values.at("FiredBulletsInfo.attackAngle").asFloat(), 0.0f);
}

TEST_F(GunBattleTest, AShotPlaysTheTiersAttackAndThenItsWait) {
  PlayerWeapons* row = WeaponsDao::getInstance()->findPlayerWeaponsById(kPistol);
  // Kept here by hand, because the fixture's saved rows hold status, bullets and level but not the
  // strengthening.
  const int ssBefore = row->getSSLevel();
  struct Case {
    int star, ssLevel;
    const char* attack;
  };
  for (const Case& c : {Case{5, 5, "3_1_attack"}, Case{2, 0, "1_0_attack"}}) {
    SCOPED_TRACE(c.attack);
    // Set before the gun is made, as the movement names depend on it.
    row->setSSLevel(c.ssLevel);
    engine::RefPtr<BaseGunSprite> gun(
        BaseGunSprite::createById(kPistol, nullptr, 1110, c.star, false));
    ASSERT_TRUE(gun);
    EXPECT_EQ(gun->getPlayName(true), c.attack);
  }
  row->setSSLevel(ssBefore);
  startBattle();
  BaseGunSprite* pistol = heldWith(10, 60);
  pistol->attack(0.0f);
  engine::ArmatureAnimation* animation = pistol->getMainArmature()->getAnimation();
  EXPECT_EQ(animation->getCurrentMovementID(), pistol->getPlayName(true));
  // No scene drives the armature here, so it is advanced by hand: 30 frames of a sixtieth make
  // half a second, enough for the attack to end and the wait to follow.
  for (int frame = 0; frame < 30; ++frame) pistol->getMainArmature()->advance(1.0f / 60.0f);
  EXPECT_EQ(animation->getCurrentMovementID(), pistol->getPlayName(false));
}

TEST_F(GunBattleTest, SpentCasesFlyEveryShellCaseCountShotsFromThePool) {
  startBattle();
  BaseGunSprite* pistol = heldWith(30, 60);
  struct Case {
    int shellCaseCount;
    float shellOffsetX;
    int shots, cases;
  };
  // With a case every 3 shots, 7 shots throw at the third and the sixth, so 2; with one every
  // shot, 2 shots throw 2. A horizontal offset of 0 turns the cases off, however many shots are
  // fired.
  const Case cases[] = {
      {3, NormalGun::kShellOffset, 7, 2}, {1, NormalGun::kShellOffset, 2, 2}, {3, 0.0f, 7, 0}};
  // The count sits in the shared gun configuration, so it is noted here and put back after the
  // loop.
  const int countBefore = pistol->getGunInfo()->getShellCaseCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shellCaseCount << " / " << c.shellOffsetX);
    pistol->getGunInfo()->setShellCaseCount(c.shellCaseCount);
    // A new gun for each case starts its shot count at 0; shots left over from the case before
    // would shift the throws.
    engine::RefPtr<BaseGunSprite> gun(
        BaseGunSprite::createById(kPistol, role.get(), 1110, 0, false));
    ASSERT_TRUE(gun);
    gun->setShellOffset(engine::Vec2(c.shellOffsetX, NormalGun::kShellOffset));
    // Emptied so that only the cases thrown by this gun are counted.
    game()->getElementMoveSprites().clear();
    // attack is called directly and does not wait for the fire rate, so all the shots can fall in
    // the same millisecond of the stopped clock.
    for (int shot = 0; shot < c.shots; ++shot) gun->attack(0.0f);
    int thrown = 0;
    for (engine::Node* node : game()->getElementMoveSprites()) {
      auto* element = dynamic_cast<DropElementSprite*>(node);
      // The class name is checked as well as the type, because other dropped elements can share
      // the same C++ class.
      if (element && element->getClassName() == DropElementSprite::kShellClassName)
        ++thrown;
    }
    EXPECT_EQ(thrown, c.cases);
  }
  pistol->getGunInfo()->setShellCaseCount(countBefore);
}

TEST_F(GunBattleTest, TheGunOffersItsIdAndStarToTheLevelScripts) {
  // Made without a holder, so both values have to come from the gun itself.
  engine::RefPtr<BaseGunSprite> gun(BaseGunSprite::createById(kRifle, nullptr, 1110, 3, false));
  ASSERT_TRUE(gun);
  // Asserted first, because the value checks below dereference the conditions.
  ASSERT_NE(gun->getCondition("id"), nullptr);
  ASSERT_NE(gun->getCondition("star"), nullptr);
  EXPECT_EQ(gun->getCondition("id")->getValue<int>(), kRifle);
  EXPECT_EQ(gun->getCondition("star")->getValue<int>(), 3);
}

}  // namespace
