// Stage progress: which stages the player has opened and the best grade won on each (the save
// table "PlayerCross", one row per opened stage, a higher id opened later; "starCount" 0 opened
// and never won, 1 to 5 the best grade).
//
// A stage is (chapter, stage, sub-stage): normal chapters 1 to 10, the hell chapter of chapter
// c is c + 2000, stages 1 to 5 (5 the chapter's last), every row has sub-stage 1. A win opens
// the next stage of its chapter; the first normal-mode win of a chapter's last stage opens the
// next chapter and the chapter's hell chapter together (with a message to the message
// presenter). Other chapter ids (the tutorial 0, PVP 100, the VIP bosses from 1000) open
// nothing. Rows are never deleted and every insert tests for the row first; inserts are written
// at once.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class PlayerCross;

class PlayCrossDao : public BaseDao {
 public:
  static constexpr int kHellOffset = 2000;
  static constexpr int kLastStage = 5;
  static constexpr int kLastChapter = 10;

  [[nodiscard]] static PlayCrossDao* getInstance();

  // After a won stage (the stage in play, `StageInPlay`): reports the win to the achievements and
  // opens what it opens. Nothing without a stage in play.
  void openCross();
  // Writes the row at once; answers the save result.
  [[nodiscard]] bool savePlayerCrosss(PlayerCross* row);
  // Opens hell chapter 2001 once stage 5-5 has a grade and no row of 2001 exists.
  void checkInfernalOpen();

  [[nodiscard]] PlayerCross* findByB_M_S(int b, int m, int s);
  [[nodiscard]] bool crossIsOpen(int b, int m, int s);
  // The chapter's highest opened stage (an array of at most one row).
  ModelArray findMaxMCross(int b);
  // Its stage number, 0 when the chapter has no row.
  int findMaxMCrossNum(int b);
  // The highest sub-stage of the stage, 0 when none.
  int findMaxSCross(int b, int m);
  ModelArray findOpenScrossCount(int b, int m);
  [[nodiscard]] bool bCrossIsOpen(int b);
  [[nodiscard]] bool infernalIsStart(int b);
  // Whether the hell chapter of normal chapter n is open.
  [[nodiscard]] bool infernalCrossIsOpen(int n);
  // The highest opened stage of hell chapter b, 0 when none.
  int findOpenInfernalCount(int b);
  // The most recently opened row, or null.
  [[nodiscard]] PlayerCross* findCurrnetCrossInfo();
  // The chapter of the most recently opened normal row (the furthest normal chapter), 0 when
  // none.
  int findMaxBcrossID();
  // The highest open hell chapter id, 0 when none.
  int findMaxBcrossID_Purgatory();
  // Whether stage 2-5 has been won.
  [[nodiscard]] bool isOpenEndless();
  // The grade of the stage in play, 0 when it has no row.
  int findCurrentCrossLvl();

  // The row the world map focuses on, or null.
  [[nodiscard]] PlayerCross* getCurPlayerCrossInfo();
  // The rows the normal map and the hell map focus on.
  ModelArray findMaxBCross();
  [[nodiscard]] PlayerCross* findMaxInfernal();

  // The per-cent of won stages won with grade 5, cut after two decimals; 0 with no win.
  float getSCrossPercent();

 private:
  PlayCrossDao() = default;

  [[nodiscard]] static bool isNormalChapter(int b);
  [[nodiscard]] static bool isHellChapter(int b);
  // Inserts the stage with no grade when it has no row; true when it inserted it (a failed
  // insert is logged as an error).
  [[nodiscard]] bool openStage(int b, int m, int s);
  void openNextChapter(int b);
  ModelArray query(const char* sql, std::initializer_list<int> values);
  [[nodiscard]] PlayerCross* first(const char* sql, std::initializer_list<int> values);
  [[nodiscard]] PlayerCross* latestNormalRow();
  [[nodiscard]] PlayerCross* highestHellRow();
  // The map focus of a stage configuration in play (the lookup both map screens share).
  ModelArray focusOfStageInPlay(bool hellMap);
};
