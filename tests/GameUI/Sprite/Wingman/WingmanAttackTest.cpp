// The melee and shooting wingmen: their timers (the first allowed step attacks at once, a
// refused movement keeps the timer, a ban holds the attack), the melee's delayed sound and its
// hits by the attack movement's collider bodies, and the volley: event 302 with the shooter
// standing where the wingman is, its bullets dealing the shooter's attack.
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanAttack.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanBulletAttack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Action/SpriteAction.h"
#include "GameUI/Sprite/Wingman/DecoratorBattle.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/FiredBulletsInfo.h"
#include "Model/Config/TriggerInfo.h"
#include "Service/DataBase/SqlStatement.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/Trigger.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/armature/Bone.h"

namespace {

// What the probe saw at the moment of the event. Place, facing and attack are copied because the
// shooter may change later; the shooter pointer owns nothing and serves only for comparison.
struct HeardVolley {
  engine::Node* shooter;
  int volleyId;
  engine::Vec2 shooterAt;
  float shooterFacing;
  int shooterAttack;
};

// The trigger knows its action only by class name, so the action cannot be handed the fixture;
// both meet in this static list, which the fixture empties before and after each test.
std::vector<HeardVolley>& heardVolleys() {
  static std::vector<HeardVolley> volleys;
  return volleys;
}

}  // namespace

// Notes every event 302 as the volley action sees it: the shooter, where it stands, which
// way it faces and the attack its bullets would deal.
class WingmanVolleyProbe : public SpriteAction {
  DECLARE_CLASS(WingmanVolleyProbe)
 public:
  void exec(GameEvent* event) override {
    // A record or role of another type gives null here. It is noted as volley id -1, facing 0 or
    // attack -1, values the test does not expect, so the mistake shows as a failed comparison and
    // not as a crash.
    auto* volley = dynamic_cast<FiredBulletsInfo*>(event->getRecordData("FiredBulletsInfo"));
    auto* shooter = dynamic_cast<OwnerSpriteBase*>(event->getObjectData("triggerRole"));
    heardVolleys().push_back(
        {shooter, volley ? volley->getId() : -1,
         shooter ? engine::Vec2(shooter->getX(), shooter->getY()) : engine::Vec2(),
         shooter ? shooter->getScaleX() : 0.0f,
         shooter ? shooter->getAtt(AttackNature::WEAPON_GUN) : -1});
  }
};
IMPLEMENT_CLASS(WingmanVolleyProbe)

namespace {

using engine::RefPtr;
using wingman_test::kFrame;

constexpr int kMeleeRow = 901;
constexpr int kShooterRow = 902;
constexpr int kLevel = 3;

class WingmanAttackTest : public wingman_test::DecoratorBattleTest {
 protected:
  void SetUp() override {
    DecoratorBattleTest::SetUp();
    heardVolleys().clear();
    // Attack is the base plus the level times the growth; the interval and the sound delay are in
    // milliseconds, so the sound comes half a second after the strike begins.
    config(
        "INSERT INTO WingmanAttackInfo (id, baseAtk, growthAtk, attackInterval, attackAttribute, "
        "animationName, sound, soundDelay) VALUES (?1, 10, 2.5, 1000, 0, 'attack', "
        "'wingman_hit', 500)",
        kMeleeRow);
    config(
        "INSERT INTO WingmanBulletAttackInfo (id, baseAtk, growthAtk, attackInterval, "
        "animationName, sound, firedBulletsInfo_id) VALUES (?1, 8, 1.5, 800, 'shoot', "
        "'wingman_shoot', 1)",
        kShooterRow);
    wingman = standingWingman(300.0f, 120.0f);
    ASSERT_TRUE(wingman);
    wingman->setLevel(kLevel);
  }
  void TearDown() override {
    // Only a test that listens has a probe. The trigger service is a singleton, so a trigger left
    // registered would go on noting volleys in later tests.
    if (probe)
      TriggerService::getInstance()->removeTrigger(probe.get());
    heardVolleys().clear();
    DecoratorBattleTest::TearDown();
  }
  static void config(const std::string& sql, int id) {
    ASSERT_TRUE(
        DataBaseService::getInstance()->execSql(sql, {SqlValue{std::int64_t{id}}}, true, false))
        << sql;
  }
  // Registers the probe action for event 302, limited by the condition to volleys with a positive
  // id. It must run before the shot, since an event is heard only by triggers already registered.
  void listenToVolleys() {
    probe = ClassFactory::getInstance()->getClassByName<TriggerInfo>(TriggerInfo::CLAZZ);
    probe->setId(993021);
    probe->setEventType(302);
    probe->setTargetId(-1);
    probe->setConditionLambda("FiredBulletsInfo.id > 0");
    probe->setActionName(WingmanVolleyProbe::CLAZZ);
    TriggerService::getInstance()->registerTrigger(Trigger::create(probe.get()));
  }
  // The box of the body's first collider as the melee's hit places it for the facing.
  engine::Rect strikeBox() {
    // One frame is run so that the bones and their collider bodies are posed before the box is
    // read.
    runPicture(*wingman, kFrame);
    const engine::ColliderBody& body =
        wingman->getMain()->getBone("body")->getColliderDetector()->getColliderBodyList().front();
    const engine::Rect bounds = body.getBoundingBox();
    const engine::Rect area = wingman->getBoundingBox();
    // Facing left mirrors the body inside the wingman's box. In a box from x = 100 to 200, a body
    // at 10 with width 30 starts at 110 facing right and at 200 - 10 - 30 = 160 facing left.
    const float x = wingman->getScaleX() < 0.0f
                        ? area.getMaxX() - bounds.getMinX() - bounds.size.width
                        : area.getMinX() + bounds.getMinX();
    return engine::Rect(x, area.getMinY() + bounds.getMinY(), bounds.size.width,
                        bounds.size.height);
  }

  RefPtr<WingmanBase> wingman;
  RefPtr<TriggerInfo> probe;
};

TEST_F(WingmanAttackTest, FightersAttackByTheirRowsAsThePlayersSide) {
  RefPtr<WingmanAttack> melee = wrap<WingmanAttack>(wingman.get(), kMeleeRow);
  RefPtr<WingmanBulletAttack> shooter = wrap<WingmanBulletAttack>(wingman.get(), kShooterRow);
  ASSERT_TRUE(melee && shooter);
  // At level 3 the sums are 17.5 and 12.5; attack is a whole number and the fraction is dropped,
  // not rounded up.
  const struct {
    OwnerSpriteBase* fighter;
    int attack;
  } cases[] = {{melee.get(), 17}, {shooter.get(), 12}};  // 10 + 3 x 2.5, 8 + 3 x 1.5
  for (const auto& c : cases) {
    for (const auto weapon : {AttackNature::WEAPON_GUN, AttackNature::WEAPON_KNIFE})
      EXPECT_EQ(c.fighter->getAtt(weapon), c.attack);
    EXPECT_EQ(c.fighter->getDtype(), 1);
    EXPECT_EQ(c.fighter->getAttRep(), 5.0f);
    EXPECT_EQ(c.fighter->getRigidity(), 6.0f);
  }
}

TEST_F(WingmanAttackTest, TheFirstAllowedStepAttacksAndARefusedOneKeepsTheTimer) {
  RefPtr<WingmanAttack> melee = wrap<WingmanAttack>(wingman.get(), kMeleeRow);
  RefPtr<WingmanBulletAttack> shooter = wrap<WingmanBulletAttack>(wingman.get(), kShooterRow);
  ASSERT_TRUE(melee && shooter);
  const struct {
    WingmanDecorator* fighter;
    const char* movement;
  } cases[] = {{melee.get(), "attack"}, {shooter.get(), "shoot"}};
  // Both fighters share one wingman, so each round first lets the movement left by the previous
  // one finish. The round then tries a ban, a busy picture and a free one; only the last may start
  // the attack.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.movement);
    finishMovement(*wingman);
    wingman->setBanAttack(true);
    c.fighter->AI(kFrame);
    EXPECT_NE(playing(*wingman), c.movement) << "a banned wingman does not attack";
    wingman->setBanAttack(false);
    keepBusy(*wingman);
    c.fighter->AI(kFrame);
    EXPECT_EQ(playing(*wingman), "dance") << "the running action is not replaced";
    finishMovement(*wingman);
    c.fighter->AI(kFrame);
    EXPECT_EQ(playing(*wingman), c.movement) << "the timer was kept for the next step";
  }
  // A timer at 0 marks a strike that has just been made. The melee's still reads 0 after the
  // shooter's round, because only a fighter's own AI advances its timer.
  EXPECT_EQ(melee->getAttackTimer(), 0.0f);
  EXPECT_EQ(shooter->getAttackTimer(), 0.0f);
}

TEST_F(WingmanAttackTest, TheMeleeStrikesAgainAfterItsInterval) {
  RefPtr<WingmanAttack> melee = wrap<WingmanAttack>(wingman.get(), kMeleeRow);
  ASSERT_TRUE(melee);
  melee->AI(kFrame);
  ASSERT_EQ(playing(*wingman), "attack");
  // The step above already made the first strike.
  int strikes = 1;
  for (int frame = 1; frame <= 100; ++frame) {
    // Finishing the movement advances the picture but not the attack timer, so a running action
    // cannot delay the strike and only the interval is measured.
    finishMovement(*wingman);
    melee->AI(kFrame);
    if (melee->getAttackTimer() == 0.0f) {
      ++strikes;
      // The margin of two frames allows for an interval that ends between steps and for rounding
      // in the summed steps. The 100 frames have room for one more strike but not for two.
      EXPECT_NEAR(frame * kFrame, 1.0f, 2.0f * kFrame) << "the interval is 1000 ms";
    }
  }
  EXPECT_EQ(strikes, 2);
}

TEST_F(WingmanAttackTest, TheStrikeSoundFollowsItsDelayEvenWhenBannedMeanwhile) {
  RefPtr<WingmanAttack> melee = wrap<WingmanAttack>(wingman.get(), kMeleeRow);
  ASSERT_TRUE(melee);
  melee->AI(kFrame);
  ASSERT_EQ(playing(*wingman), "attack");
  // The ban comes after the strike has begun: it stops new attacks but must not swallow the sound
  // already waiting.
  wingman->setBanAttack(true);
  float elapsed = 0.0f;
  // The two loops share one clock and bracket the 500 ms delay: silence up to about 0.45 s, one
  // sound by about 0.55 s.
  for (; elapsed < 0.45f; elapsed += kFrame) melee->AI(kFrame);
  EXPECT_EQ(timesPlayed("wingman_hit"), 0);
  for (; elapsed < 0.55f; elapsed += kFrame) melee->AI(kFrame);
  EXPECT_EQ(timesPlayed("wingman_hit"), 1);
  EXPECT_EQ(melee->getPendingSoundCount(), 0u);
}

TEST_F(WingmanAttackTest, TheStrikeHitsWhatTheAttackBodyReachesFacingEitherWay) {
  RefPtr<WingmanAttack> melee = wrap<WingmanAttack>(wingman.get(), kMeleeRow);
  ASSERT_TRUE(melee);
  for (const float facing : {1.0f, -1.0f}) {
    SCOPED_TRACE(facing);
    wingman->setScaleX(facing);
    // The facing must be set before this, since it decides on which side the box lies.
    const engine::Rect reach = strikeBox();
    RefPtr<Enemy> struck = toughEnemyAt(reach.getMidX(), reach.getMidY());
    // 400 to the right of the strike's centre, this enemy is out of reach and shows that the hit
    // goes by place and does not strike every enemy in the list.
    RefPtr<Enemy> away = toughEnemyAt(reach.getMidX() + 400.0f, reach.getMidY());
    ASSERT_TRUE(struck && away);
    const int struckHp = struck->getHp();
    const int awayHp = away->getHp();
    finishMovement(*wingman);
    // Called directly, the attack does not wait for the timer, so the second facing can strike at
    // once.
    melee->attack();
    ASSERT_EQ(playing(*wingman), "attack");
    // The hits are dealt while the movement runs, so it has to be played through before the health
    // is compared.
    finishMovement(*wingman);
    EXPECT_LT(struck->getHp(), struckHp);
    EXPECT_EQ(away->getHp(), awayHp);
    // The enemies of this facing must be gone before the next strike, which could otherwise hit
    // them too.
    game()->getEnemys().clear();
  }
}

TEST_F(WingmanAttackTest, AVolleyIsEvent302FromTheWingmansPlaceWithTheShootersAttack) {
  listenToVolleys();
  RefPtr<WingmanBulletAttack> shooter = wrap<WingmanBulletAttack>(wingman.get(), kShooterRow);
  ASSERT_TRUE(shooter);
  // Facing left is not the default, so the -1 heard below shows that the shooter takes its facing
  // from the wingman.
  wingman->setScaleX(-1.0f);
  shooter->AI(kFrame);
  ASSERT_EQ(playing(*wingman), "shoot");
  EXPECT_TRUE(heardVolleys().empty()) << "the volley waits for the movement's frame event";
  // Playing the movement to its end passes the frame event that fires the volley, and it must fire
  // exactly once.
  finishMovement(*wingman);
  ASSERT_EQ(heardVolleys().size(), 1u);
  const HeardVolley& heard = heardVolleys().front();
  EXPECT_EQ(heard.shooter, shooter.get());
  EXPECT_EQ(heard.volleyId, 1);
  EXPECT_EQ(heard.shooterAt, engine::Vec2(300.0f, 120.0f));
  EXPECT_EQ(heard.shooterFacing, -1.0f);
  EXPECT_EQ(heard.shooterAttack, 12);
  EXPECT_EQ(shooter->getContentSize(), engine::Size(0.0f, 0.0f));
  EXPECT_EQ(timesPlayed("wingman_shoot"), 1);
}

}  // namespace
