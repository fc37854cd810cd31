// Floating numbers and words: stacked counters of hits, head shots and executions one under the
// other with their ":n" texts, what "banhao" turns off, the look and life of every kind, and the
// reuse of the plain numbers.
#include "GameUI/Sprite/Effect/GoneDigitalSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectFixture.h"
#include "Util/CheckMemory.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Label.h"

namespace {

class GoneDigitalSpriteTest : public effects_testing::EffectFixture {
 protected:
  void SetUp() override {
    EffectFixture::SetUp();
    GoneDigitalSprite::loadTex();
  }
  void TearDown() override {
    GoneDigitalSprite::deleteDigital();
    EffectFixture::TearDown();
  }

  // A hit as a fighter shows it: counted on a standing counter, else a new sprite.
  GoneDigitalSprite* hit(GoneType type, int value = 0, float x = 100.0f, float y = 100.0f) {
    if (GoneDigitalSprite::addDigitalCount(type))
      return nullptr;
    GoneDigitalSprite* sprite = GoneDigitalSprite::create(value, type, x, y);
    if (sprite)
      show(sprite);
    return sprite;
  }
  static const std::vector<std::pair<engine::RefPtr<GoneDigitalSprite>, int>>& counters() {
    return GoneDigitalSprite::getDigitalCount();
  }
  int spritesInScene() const {
    int count = 0;
    for (engine::Node* child : scene->getChildren())
      count += dynamic_cast<GoneDigitalSprite*>(child) ? 1 : 0;
    return count;
  }
};

TEST_F(GoneDigitalSpriteTest, TwoHitsReadTwoAndAHeadShotStandsSixtyBelow) {
  GoneDigitalSprite* hits = hit(GONE_HIT);
  ASSERT_NE(hits, nullptr);
  EXPECT_EQ(hit(GONE_HIT), nullptr);  // counted on the first
  frame();
  ASSERT_EQ(counters().size(), 1u);
  EXPECT_EQ(counters()[0].second, 2);
  ASSERT_NE(hits->getCounterLabel(), nullptr);
  EXPECT_TRUE(hits->getCounterLabel()->isVisible());
  EXPECT_EQ(hits->getCounterLabel()->getString(), ":2");
  EXPECT_EQ(hits->getWordArmature()->getAnimation()->getCurrentMovementID(), "beiji");
  EXPECT_EQ(hits->getPosition(), engine::Vec2(670.0f, 325.0f));

  GoneDigitalSprite* headShot = hit(GONE_HEADSHOT);
  ASSERT_NE(headShot, nullptr);
  frame();
  ASSERT_EQ(counters().size(), 2u);
  EXPECT_EQ(counters()[1].first.get(), headShot);
  EXPECT_EQ(counters()[1].second, 1);
  EXPECT_FALSE(headShot->getCounterLabel()->isVisible());  // a single one shows no count
  EXPECT_EQ(headShot->getPosition(), engine::Vec2(670.0f, 265.0f));
  EXPECT_EQ(headShot->getWordArmature()->getAnimation()->getCurrentMovementID(), "baotou");
  EXPECT_EQ(spritesInScene(), 2);
}

TEST_F(GoneDigitalSpriteTest, ACounterEndsAfterItsLifeAndTheNextMovesUp) {
  GoneDigitalSprite* hits = hit(GONE_HIT);
  run(0.5f);
  GoneDigitalSprite* executions = hit(GONE_EXECUTE);
  ASSERT_NE(executions, nullptr);
  EXPECT_EQ(executions->getPosition(), engine::Vec2(670.0f, 265.0f));
  run(0.55f);  // the hits' counter life of 1.01 s is over
  ASSERT_EQ(counters().size(), 1u);
  EXPECT_EQ(counters()[0].first.get(), executions);
  EXPECT_EQ(executions->getPosition(), engine::Vec2(670.0f, 325.0f));
  EXPECT_FALSE(hits->isVisible());
  run(0.25f);  // 0.2 s after its end it leaves the battle
  EXPECT_EQ(spritesInScene(), 1);
  run(0.5f);
  EXPECT_TRUE(counters().empty());
  EXPECT_EQ(spritesInScene(), 0);
}

TEST_F(GoneDigitalSpriteTest, AHitWhileItsCounterStandsCountsAgainAndLivesLonger) {
  hit(GONE_HIT);
  for (int i = 2; i <= 4; ++i) {
    run(0.8f);
    EXPECT_EQ(hit(GONE_HIT), nullptr);
    EXPECT_EQ(counters()[0].first->getCounterLabel()->getString(), ":" + std::to_string(i));
  }
  run(0.8f);
  EXPECT_EQ(counters().size(), 1u);
  run(0.3f);
  EXPECT_TRUE(counters().empty());
}

class BanhaoTest : public GoneDigitalSpriteTest {
 protected:
  void SetUp() override {
    changeProperty("banhao=0", "banhao=1");
    GoneDigitalSpriteTest::SetUp();
  }
};

TEST_F(BanhaoTest, NothingStacksAndEveryWordFloatsAway) {
  EXPECT_FALSE(GoneDigitalSprite::addDigitalCount(GONE_HIT));
  GoneDigitalSprite* first = hit(GONE_HIT, 0, 100.0f, 100.0f);
  GoneDigitalSprite* second = hit(GONE_HIT, 0, 300.0f, 200.0f);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(counters().empty());
  EXPECT_EQ(second->getPosition(), engine::Vec2(300.0f, 235.0f));
  EXPECT_FALSE(second->getCounterLabel()->isVisible());
  run(0.75f);  // 0.5 s of life, 0.2 s to leave
  EXPECT_EQ(spritesInScene(), 0);
}

// The look of one value and kind made at (100, 100).
struct Look {
  int value;
  GoneType type;
  const char* word;    // the word movement, or "" for a number
  const char* number;  // the number's text, or "" for a word
  float xMin, xMax;    // where it may stand
  float y;
  float lifeSeconds;  // until it leaves the battle
};

TEST_F(GoneDigitalSpriteTest, EachKindHasItsLookPlaceAndLife) {
  const Look looks[] = {
      {120, GONE_NONE, "", "120", 70.0f, 109.0f, 100.0f, 0.45f},
      {55, GONE_CRIT, "", "55", 70.0f, 129.0f, 130.0f, 0.65f},
      {9, GONE_MISS, "", "9", 70.0f, 129.0f, 130.0f, 0.65f},
      {0, GONE_CRIT, "baoji", "", 100.0f, 100.0f, 135.0f, 0.75f},
      {0, GONE_MISS, "miss", "", 100.0f, 100.0f, 135.0f, 0.75f},
      {77, GONE_SPECIAL, "bisha", "", 100.0f, 100.0f, 135.0f, 0.75f},
      {0, GONE_SPECIAL, "bisha", "", 100.0f, 100.0f, 135.0f, 0.75f},
  };
  for (const Look& look : looks) {
    const std::string what = std::to_string(look.value) + "/" + std::to_string(look.type);
    GoneDigitalSprite* sprite = hit(look.type, look.value);
    ASSERT_NE(sprite, nullptr) << what;
    EXPECT_TRUE(counters().empty()) << what;
    if (*look.word) {
      ASSERT_NE(sprite->getWordArmature(), nullptr) << what;
      EXPECT_EQ(sprite->getWordArmature()->getAnimation()->getCurrentMovementID(), look.word);
      EXPECT_EQ(sprite->getNumberLabel(), nullptr) << what;
    } else {
      ASSERT_NE(sprite->getNumberLabel(), nullptr) << what;
      EXPECT_EQ(sprite->getNumberLabel()->getString(), look.number) << what;
      EXPECT_EQ(sprite->getWordArmature(), nullptr) << what;
    }
    EXPECT_GE(sprite->getPositionX(), look.xMin) << what;
    EXPECT_LE(sprite->getPositionX(), look.xMax) << what;
    EXPECT_EQ(sprite->getPositionY(), look.y) << what;
    run(look.lifeSeconds - 0.1f);
    EXPECT_EQ(sprite->getParent(), scene) << what;
    run(0.15f);
    EXPECT_EQ(spritesInScene(), 0) << what;
  }
}

TEST_F(GoneDigitalSpriteTest, OnlyHitsHeadShotsAndExecutionsStack) {
  for (GoneType type : {GONE_NONE, GONE_CRIT, GONE_MISS, GONE_SPECIAL}) {
    hit(type);
    EXPECT_FALSE(GoneDigitalSprite::addDigitalCount(type)) << type;
  }
  EXPECT_TRUE(counters().empty());
}

TEST_F(GoneDigitalSpriteTest, TheEndOfABattleForgetsTheCounters) {
  hit(GONE_HIT);
  hit(GONE_EXECUTE);
  GoneDigitalSprite::deleteDigital();
  EXPECT_TRUE(counters().empty());
  EXPECT_FALSE(GoneDigitalSprite::addDigitalCount(GONE_HIT));
  // Torn down with the battle screen, nothing is left to reach.
  scene->removeAllChildren();
  run(2.0f);
}

TEST_F(GoneDigitalSpriteTest, APlainNumberThatEndedShowsTheNextOneAndLivesAgain) {
  GoneDigitalSprite* first = hit(GONE_NONE, 120);
  ASSERT_NE(first, nullptr);
  GoneDigitalSprite* meanwhile = hit(GONE_NONE, 8);
  EXPECT_NE(meanwhile, first) << "a number still showing is not taken";
  run(0.5f);
  ASSERT_EQ(spritesInScene(), 0);
  GoneDigitalSprite* next = hit(GONE_NONE, 35, 300.0f, 200.0f);
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next == first || next == meanwhile) << "an ended one shows the next";
  EXPECT_EQ(next->getNumberLabel()->getString(), "35");
  EXPECT_EQ(next->getScaleX(), 1.0f);
  EXPECT_TRUE(next->isVisible());
  EXPECT_GE(next->getPositionX(), 270.0f);
  EXPECT_LE(next->getPositionX(), 309.0f);
  EXPECT_EQ(next->getPositionY(), 200.0f);
  // The same pop and drift as a new one: it rises and leaves after 0.45 s.
  run(0.3f);
  EXPECT_EQ(next->getScaleX(), 1.5f);
  EXPECT_GT(next->getPositionY(), 200.0f);
  run(0.2f);
  EXPECT_EQ(spritesInScene(), 0);
  // Other kinds are made anew.
  GoneDigitalSprite* crit = hit(GONE_CRIT, 55);
  ASSERT_NE(crit, nullptr);
  EXPECT_NE(crit, first);
  EXPECT_NE(crit, meanwhile);
}

// The live sprites of this class counted by the live-object register.
int liveSprites() {
  CheckMemory* register_ = CheckMemory::getInstance();
  register_->recordObjCount(0);
  const auto& counts = register_->getCountsByClass();
  auto found = counts.find("GoneDigitalSprite");
  return found == counts.end() ? 0 : found->second[0];
}

// The live sprites before a battle's loading, which fills the stock of plain numbers again.
int liveSpritesBeforeLoading() {
  GoneDigitalSprite::deleteDigital();
  const int before = liveSprites();
  GoneDigitalSprite::loadTex();
  return before;
}

TEST_F(GoneDigitalSpriteTest, TheLoadingStocksPlainNumbersThatTheFirstHitsTake) {
  const int before = liveSpritesBeforeLoading();
  const int stocked = liveSprites() - before;
  EXPECT_GE(stocked, 32) << "a crowded screen's numbers wait in the stock";
  EXPECT_EQ(spritesInScene(), 0) << "a stocked number shows nothing";
  for (int i = 0; i < stocked; ++i) ASSERT_NE(hit(GONE_NONE, 10 + i), nullptr);
  EXPECT_EQ(liveSprites() - before, stocked) << "the first hits take their numbers from it";
  EXPECT_EQ(spritesInScene(), stocked);
  // Loading again keeps the stock at its size.
  run(0.5f);
  GoneDigitalSprite::loadTex();
  EXPECT_EQ(liveSprites() - before, stocked);
}

TEST_F(GoneDigitalSpriteTest, EveryNumberAndCounterIsFreedOnceItEnds) {
  const int before = liveSpritesBeforeLoading();
  for (int i = 0; i < 5; ++i) {
    for (GoneType type : {GONE_NONE, GONE_CRIT, GONE_HIT, GONE_HEADSHOT, GONE_EXECUTE}) {
      hit(type, i % 2 == 0 ? 0 : 40 + i);
    }
    run(0.3f);
  }
  EXPECT_GT(liveSprites(), before);
  run(2.0f);
  EXPECT_TRUE(counters().empty());
  // The plain numbers that ended wait for the next ones until the battle ends.
  GoneDigitalSprite::deleteDigital();
  EXPECT_EQ(liveSprites(), before);
  // Counters still standing when the battle screen goes are freed by the end of the battle.
  hit(GONE_HIT);
  hit(GONE_HEADSHOT);
  scene->removeAllChildren();
  frame();
  EXPECT_EQ(liveSprites(), before + 2);
  GoneDigitalSprite::deleteDigital();
  EXPECT_EQ(liveSprites(), before);
}

TEST_F(GoneDigitalSpriteTest, ANumberEndingAfterTheBattleEndedIsNotKept) {
  // The battle ends while a number still floats: it goes when it ends, nothing keeps it.
  const int before = liveSpritesBeforeLoading();
  ASSERT_NE(hit(GONE_NONE, 120), nullptr);
  GoneDigitalSprite::deleteDigital();
  run(0.5f);
  EXPECT_EQ(spritesInScene(), 0);
  frame();
  EXPECT_EQ(liveSprites(), before);
  // The next battle's loading keeps them again.
  GoneDigitalSprite::loadTex();
  GoneDigitalSprite* first = hit(GONE_NONE, 7);
  run(0.5f);
  EXPECT_EQ(hit(GONE_NONE, 9), first);
}

}  // namespace
