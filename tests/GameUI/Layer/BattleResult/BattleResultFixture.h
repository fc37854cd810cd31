// A running scene over the sample package for the result dialogs' tests: the stage in play
// made from its numbers, the save's progress row of a stage, the player's balances and the
// save keys, and a dialog kept after it left the scene.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/PlayCrossDao.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Data/PlayerCross.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Language/LanguageService.h"
#include "engine/base/RefPtr.h"
#include "engine/screenfile/ScreenFileFixture.h"

namespace battle_result_testing {

struct Stage {
  int id = 11;
  int chapter = 1;
  int number = 1;
  int crossType = 1;
  int needTime = 150;
  int needScore = 3000;
  int gold = 200;
  int targetNum = 10;
};

class BattleResultFixture : public engine_testing::ScreenFileFixture {
 protected:
  static constexpr int kEnglish = 2;

  void SetUp() override {
    ScreenFileFixture::SetUp();
    LanguageService::getInstance()->setLanguage(kEnglish);
  }
  void TearDown() override {
    GameService::getInstance()->setCrossInfo(nullptr);
    GameService::getInstance()->setPvpData(nullptr);
    ScreenFileFixture::TearDown();
  }

  // Makes the stage the one in play, with the battle's time and score.
  static void play(const Stage& stage, int time, int score) {
    const auto cross = engine::makeRef<CrossInfo>();
    cross->setId(stage.id);
    cross->setBcrossId(stage.chapter);
    cross->setMcrossId(stage.number);
    cross->setScrossId(1);
    cross->setCrossType(stage.crossType);
    cross->setNeedTime(stage.needTime);
    cross->setNeedScore(stage.needScore);
    cross->setGold(stage.gold);
    cross->setTargetNum(stage.targetNum);
    GameService* game = GameService::getInstance();
    game->setCrossInfo(cross.get());
    game->setCrossAllTime(time);
    game->setScore(score);
    game->setGetMoney(0);
  }
  // The save's progress row of the stage, made with that star count when missing.
  static PlayerCross* progress(int chapter, int number) {
    return PlayCrossDao::getInstance()->findByB_M_S(chapter, number, 1);
  }
  static void setStars(int chapter, int number, int stars) {
    PlayerCross* row = progress(chapter, number);
    engine::RefPtr<PlayerCross> made;
    if (!row) {
      made = engine::makeRef<PlayerCross>();
      made->setBcrossId(chapter);
      made->setMcrossId(number);
      made->setScrossId(1);
      row = made.get();
      row->setStarCount(stars);
      ASSERT_TRUE(DataBaseService::getInstance()->saveByAutoIncrement(row, true));
      return;
    }
    row->setStarCount(stars);
    ASSERT_TRUE(PlayCrossDao::getInstance()->savePlayerCrosss(row));
  }
  static int stars(int chapter, int number) {
    const PlayerCross* row = progress(chapter, number);
    return row ? row->getStarCount() : -1;
  }
  static int saved(const std::string& key) {
    return DictionaryDao::getInstance()->findIntValue(key);
  }
  static void save(int value, const std::string& key) {
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(value, key, true));
  }
  static int gold() { return PlayerService::getInstance()->getMoney(); }
};

}  // namespace battle_result_testing
