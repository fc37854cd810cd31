// The first run of a new save, played in process as a player would: the launch opens the
// tutorial battle, and a small player answers whatever the tutorial shows (a tap on a talk line
// that waits for one, a touch on the control the hand points at, otherwise a walk to the right
// with the joystick, the fire button held, a jump when the way is blocked, and a kill of an
// enemy in view, as the host's developer strike gives, when a step that waits for a death has
// waited 4 s) until the tutorial ends on the start screen, whose touch opens the lobby.
//
// While the tutorial runs its rules are checked every frame: the character never dies (a blow
// of twice its health heals it to full), its armour stays 0, an empty gun refills its reserve at
// the trigger, and neither the back key nor the pause corner pauses the battle. The steps are
// read from the log: each of guide 1's steps once, in order; an enemy's death moves the
// tutorial on only at the steps that wait for one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "GameUI/Layer/Guide/GuideDialog.h"
#include "GameUI/Layer/Guide/TalkDialog.h"
#include "GameUI/Layer/Main/FirstBgLayer.h"
#include "GameUI/Layer/Main/MainLayer.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Data/AttackNature.h"
#include "Model/Data/Guide.h"
#include "Service/DataBase/Finders/GuideFinder.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/scene/Director.h"
#include "support/LaunchToLobby.h"
#include "support/TestEnvironment.h"

namespace {

constexpr const char* kClock = "2026-01-09 10:00:00";
constexpr std::uint32_t kSeed = 7;
constexpr int kGuide = 1;
constexpr int kLastStep = 33;
// The steps an enemy's death moves on.
constexpr int kDeathSteps[] = {6, 16, 24};
// The fire lesson: its soldier falls to the character's shots.
constexpr int kFireLessonStep = 6;
// A step before the lessons whose hand points at the battle screen's controls (the jump,
// melee, weapon switch and blood pack: the last at step 14).
constexpr int kEarlySectionStep = 9;
constexpr int kLastHandLesson = 14;
// The praise after the first kill: a talk line that waits for a tap.
constexpr int kPraiseStep = 7;
// Enough for the logo, the whole tutorial battle, the start screen and the lobby.
constexpr int kFrameLimit = 9000;
// The player acts every few frames, so that each answer lands before the next one.
constexpr int kActEvery = 12;
// Frames without getting further right before the player jumps.
constexpr int kStuckFrames = 45;
// Frames of shooting at a step that waits for an enemy's death before a strike makes sure.
constexpr int kShotFrames = 240;
// Where the first lesson's walk ends: the fire lesson's soldier stands at 500, ahead.
constexpr float kFirstLessonWalk = 250.0f;

constexpr int kTapTouch = 1;
constexpr int kStickTouch = 2;
constexpr int kFireTouch = 3;
const engine::Vec2 kTalkTap(400.0f, 300.0f);
const engine::Vec2 kStickCentre(170.0f, 170.0f);
const engine::Vec2 kStickRight(230.0f, 165.0f);
const engine::Vec2 kFireButton(714.0f, 100.0f);
const engine::Vec2 kPauseCorner(776.0f, 456.0f);

engine::EventDispatcher* events() {
  return engine::Director::getInstance()->getEventDispatcher();
}

void tap(const engine::Vec2& at) {
  events()->dispatchTouchBegan(kTapTouch, at);
  events()->dispatchTouchEnded(kTapTouch, at);
}

// The step number of a "guide 1: step N" line, or 0.
int stepOf(const std::string& line) {
  const std::string prefix = "guide " + std::to_string(kGuide) + ": step ";
  const std::size_t at = line.find(prefix);
  return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + prefix.size());
}

class FirstRunTutorialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GameClock::setFixedFromText(kClock));
    GameRandom::seed(kSeed);
    ASSERT_TRUE(app.launch());
  }
  void TearDown() override { GameClock::useSystemClock(); }

  static GuideService* guides() { return GuideService::getInstance(); }
  static bool guiding() { return guides()->isGuiding(kGuide, -1); }
  // The steps the log has named so far, in order.
  std::vector<int> steps() const {
    std::vector<int> found;
    for (const std::string& line : log.lines()) {
      if (const int step = stepOf(line))
        found.push_back(step);
    }
    return found;
  }
  // The last step named before the first new section started, or 0 when none started.
  int stepAtTheFirstSectionStart() const {
    int step = 0;
    for (const std::string& line : log.lines()) {
      if (line.find("battle: section started") != std::string::npos)
        return step;
      if (const int named = stepOf(line))
        step = named;
    }
    return 0;
  }
  int lastStep() const {
    const std::vector<int> found = steps();
    return found.empty() ? 0 : found.back();
  }

  // One frame of the game and the tutorial's rules checked on the battle it leaves.
  void frame() {
    launch_to_lobby::frame();
    ++frames;
    UserRole* character = UserRole::inBattle();
    if (!guiding() || !character)
      return;
    ++guidedBattleFrames;
    EXPECT_FALSE(character->getDeadth()) << "frame " << frames;
    EXPECT_EQ(character->getArmor(), 0) << "frame " << frames;
  }

  // What the player does on this frame: see the top of the file.
  void act() {
    auto* talk = dynamic_cast<TalkDialog*>(guides()->getTalkDialog());
    auto* hand = dynamic_cast<GuideDialog*>(guides()->getGuideDialog());
    if (talk && talk->isVisible() && talk->getTapAdvances()) {
      hold(false, false);
      if (lastStep() == kPraiseStep && !killedOutOfTurn)
        killOutOfTurn();
      tap(kTalkTap);
      return;
    }
    if (hand && hand->isVisible() && (hand->getAutoNext() || hand->getLockRange())) {
      hold(false, false);
      const engine::Rect& rect = hand->getRect();
      tap(engine::Vec2(rect.getMidX(), rect.getMidY()));
      if (waitsForADeath(lastStep()))
        strikeWhenLong(lastStep());
      return;
    }
    const int step = lastStep();
    hold(walksAt(step) && !standsBeforeTheFirstSoldier(step), firesAt(step));
    if (waitsForADeath(step))
      strikeWhenLong(step);
    if (walkingNow)
      jumpWhenStuck();
  }

  static bool walksAt(int step) { return step == 4 || step >= 28; }
  // The walk of the first lesson stops well before the soldier of the fire lesson.
  static bool standsBeforeTheFirstSoldier(int step) {
    const UserRole* character = UserRole::inBattle();
    return step == 4 && character && character->getPositionX() >= kFirstLessonWalk;
  }
  static bool firesAt(int step) { return step == 6 || step == 16 || step == 24 || step >= 28; }
  static bool waitsForADeath(int step) {
    return std::find(std::begin(kDeathSteps), std::end(kDeathSteps), step) != std::end(kDeathSteps);
  }

  // Holds the joystick pulled right and the fire button down, or lets either go.
  void hold(bool walk, bool fire) {
    if (walk != walkingNow) {
      if (walk) {
        events()->dispatchTouchBegan(kStickTouch, kStickCentre);
        events()->dispatchTouchMoved(kStickTouch, kStickRight);
        furthest = UserRole::inBattle() ? UserRole::inBattle()->getPositionX() : 0.0f;
        stuckSince = frames;
      } else {
        events()->dispatchTouchEnded(kStickTouch, kStickRight);
      }
      walkingNow = walk;
    }
    if (fire != firingNow) {
      if (fire)
        events()->dispatchTouchBegan(kFireTouch, kFireButton);
      else
        events()->dispatchTouchEnded(kFireTouch, kFireButton);
      firingNow = fire;
    }
  }

  void jumpWhenStuck() {
    const UserRole* character = UserRole::inBattle();
    if (!character)
      return;
    if (character->getPositionX() > furthest + 1.0f) {
      furthest = character->getPositionX();
      stuckSince = frames;
    } else if (frames - stuckSince > kStuckFrames) {
      GameService::getInstance()->userJump(nullptr);
      stuckSince = frames;
    }
  }

  // At a step that waits for no death, a kill leaves the tutorial where it is.
  void killOutOfTurn() {
    Enemy* enemy = enemyInView();
    if (!enemy)
      return;
    enemy->underAttack(enemy->getMaxHp() * 10, UserRole::inBattle(), AttackNature(), 0, 0, 0.0f);
    EXPECT_TRUE(enemy->isDead());
    EXPECT_EQ(lastStep(), kPraiseStep);
    killedOutOfTurn = true;
  }

  static Enemy* enemyInView() {
    for (engine::Node* node : GameService::getInstance()->getEnemys()) {
      auto* enemy = dynamic_cast<Enemy*>(node);
      if (enemy && !enemy->isDead() && enemy->isVisible())
        return enemy;
    }
    return nullptr;
  }

  // A step that waits for an enemy's death and has not had one from the shots for a while
  // gets a kill of the nearest enemy in view, as the host's developer strike gives.
  void strikeWhenLong(int step) {
    if (step != waitingStep) {
      waitingStep = step;
      waitingSince = frames;
      return;
    }
    if (frames - waitingSince < kShotFrames)
      return;
    waitingSince = frames;
    if (Enemy* enemy = enemyInView()) {
      enemy->underAttack(enemy->getMaxHp() * 10, UserRole::inBattle(), AttackNature(), 0, 0, 0.0f);
      struckAt.push_back(step);
    }
  }

  // Once, while the character walks in the tutorial: the back key, the pause corner, a blow
  // of twice its health and a shot from an empty gun.
  void tryTheRules() {
    UserRole* character = UserRole::inBattle();
    GameService* battle = GameService::getInstance();
    ASSERT_NE(character, nullptr);
    ASSERT_FALSE(battle->getPause());
    events()->dispatchKeyPressed(engine::KeyCode::KEY_BACK);
    events()->dispatchKeyReleased(engine::KeyCode::KEY_BACK);
    EXPECT_FALSE(battle->getPause()) << "the back key";
    tap(kPauseCorner);
    EXPECT_FALSE(battle->getPause()) << "the pause corner";

    character->changeHp(-2 * character->getMaxHp());
    EXPECT_FALSE(character->getDeadth());
    EXPECT_EQ(character->getHp(), character->getMaxHp()) << "healed to full";

    BaseGunSprite* gun = character->getGun();
    ASSERT_NE(gun, nullptr);
    gun->addBulletNum(-gun->getBulletNum());
    gun->setCurrentBullet(0);
    gun->setReloading(false);
    GameClock::advanceMillis(600);
    (void)gun->shooting(1);  // an empty gun clicks whatever it answers
    EXPECT_GT(gun->getBulletNum(), 0) << "the reserve refilled";
    EXPECT_FALSE(battle->getPause()) << "no buy prompt";
    rulesTried = true;
  }

  AppDelegate app;
  testing_support::LogCapture log;
  int frames = 0;
  int guidedBattleFrames = 0;
  bool walkingNow = false;
  bool firingNow = false;
  float furthest = 0.0f;
  int stuckSince = 0;
  int waitingStep = 0;
  int waitingSince = 0;
  bool killedOutOfTurn = false;
  bool rulesTried = false;
  // The step at which the player gets to the camp's end, as a walk ahead of the lessons does,
  // and the battle goes on to its next section; 0: only when the tutorial leads there.
  int aheadAtStep = 0;
  bool wentAhead = false;
  // The steps that waited so long for a death that the strike gave it.
  std::vector<int> struckAt;

  // Plays the tutorial from the launch until it ends or the frames run out.
  void playTheTutorial() {
    while (frames < kFrameLimit && lastStep() == 0) frame();
    ASSERT_TRUE(guiding()) << "no tutorial after " << frames << " frames";
    while (frames < kFrameLimit && guiding()) {
      frame();
      if (frames % kActEvery != 0)
        continue;
      if (!rulesTried && lastStep() == 4 && walkingNow)
        tryTheRules();
      act();
      if (aheadAtStep != 0 && !wentAhead && lastStep() == aheadAtStep) {
        GameService::getInstance()->nextLCross(-1);
        wentAhead = true;
      }
    }
    hold(false, false);
  }
  void expectEveryStepOnceInOrder() const {
    std::vector<int> expected;
    for (int step = 1; step <= kLastStep; ++step) expected.push_back(step);
    EXPECT_EQ(steps(), expected);
  }
};

TEST_F(FirstRunTutorialTest, ANewSavePlaysTheTutorialToItsEndAndOnToTheLobby) {
  playTheTutorial();
  ASSERT_FALSE(guiding()) << "the tutorial stopped at step " << lastStep();
  EXPECT_TRUE(rulesTried);
  EXPECT_TRUE(killedOutOfTurn);
  EXPECT_GT(guidedBattleFrames, 0);
  EXPECT_EQ(std::count(struckAt.begin(), struckAt.end(), kFireLessonStep), 0)
      << "the fire lesson's soldier falls to the character's shots";
  expectEveryStepOnceInOrder();
  const Guide* saved = GuideFinder::byId(kGuide).record();
  ASSERT_NE(saved, nullptr);
  EXPECT_GT(saved->getGuideindex(), 0) << "the tutorial is saved as done";

  // The start screen, and its touch opens the lobby.
  EXPECT_TRUE(launch_to_lobby::playToTheLobby());
  EXPECT_FALSE(guides()->isGuiding(-1, -1));
}

// A player who walks on to the camp's end during the lessons reaches the next section early: the
// lessons that follow point their hand at the new section's controls.
TEST_F(FirstRunTutorialTest, ANextSectionReachedEarlyKeepsTheLessonsHands) {
  aheadAtStep = kEarlySectionStep;
  playTheTutorial();
  EXPECT_TRUE(wentAhead);
  EXPECT_LT(stepAtTheFirstSectionStart(), kLastHandLesson) << "reached before the last hand";
  EXPECT_FALSE(log.contains("names no node")) << "a lesson shown without its hand";
  EXPECT_GT(lastStep(), kLastHandLesson) << "the lessons went on";
}

}  // namespace
