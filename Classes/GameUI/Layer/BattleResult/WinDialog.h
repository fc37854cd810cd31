// The result dialog of a won battle, read from "Settlement_victoryLayer.ccbi" (root class
// "Settlement_victoryLayer"), added to the battle screen at z-order 2000. Its kind
// (`EM_WINDIALOG_TYPE`): 1 every stage but a VIP challenge (2, crossType 200) and a PVP fight
// (3, crossType 300).
//
// Entering the scene the first time it shows itself, plays "js_clear" and the kind's timeline
// ("tlInto", "tlInto_vip", "tlInto_pvp") and settles the win (`initUi`, in the order of its
// saves): the score and time (a poison stage shows its target number as the time); unless the
// stage is of chapter 100 or PVP, the stage's unlocks (`PlayCrossDao::openCross`) and the grade
// (`Rate`: the grade picture, the stars kept when higher, the first-clear unlocks with their
// messages, the achievement of a first grade 5, then a commit); the stage's gold (added to the
// battle's and saved) counting up over 1 s; for PVP the ladder, the win streak ("last_win",
// "max_last_win") and its news; the task, achievement and returning-player counters. A second
// entry (the dialog moved to another parent) settles nothing again. The touch-to-continue hint
// blinks.
//
// A touch anywhere during the gold's count-up shows the final numbers; the next closes: a story
// stage replaces the dialog by the card draw (`DrawDialog`) on the running scene (at the
// result dialogs' z-order, over the battle screen), the other
// kinds leave the battle (`GameService::exitWar`). The close acts once. A PVP win without the
// fight's opponent record (a PVP stage started directly) settles no PVP result (logged).
//
// The share button ("onShare") opens the share card of the win over the scene: the chapter's
// card on its last stage while the chapter is unshared, the arena card after a PVP win that was
// no revenge, else the stage's victory card while the stage is unshared; the card's going frees
// the click guard (at once when there is no card).
//
// Owned through reference counting; the battle screen holds it. GL thread only.
#pragma once

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/Sprite.h"

class CrossInfo;
class PVPDataObj;

enum EM_WINDIALOG_TYPE {
  EM_WINDIALOG_TYPE_STORY = 1,
  EM_WINDIALOG_TYPE_VIP = 2,
  EM_WINDIALOG_TYPE_PVP = 3
};

class WinDialog : public Screen<WinDialog, DialogLayer> {
 public:
  static constexpr const char* kFileName = "Settlement_victoryLayer.ccbi";
  static constexpr const char* kClassName = "Settlement_victoryLayer";
  static constexpr int kZOrder = 2000;
  // The streak that is news, and the best place that is news.
  static constexpr int kNewsStreak = 10;
  static constexpr int kNewsPlace = 50;

  CREATE_FUNC(WinDialog)
  static const Members& members();
  static const Selectors& selectors();
  // Reads the dialog and gives it its kind; null (logged) when the file cannot be read.
  [[nodiscard]] static WinDialog* createInstance(EM_WINDIALOG_TYPE kind);
  // The kind of a stage kind (`CrossInfo::getCrossType`).
  static EM_WINDIALOG_TYPE kindOf(int crossType);

  void setShowType(EM_WINDIALOG_TYPE kind) { showType_ = kind; }
  EM_WINDIALOG_TYPE getShowType() const { return showType_; }
  int getGrade() const { return grade_; }
  int getTime() const { return time_; }
  int getScore() const { return score_; }
  // Whether the gold still counts up.
  [[nodiscard]] bool isCounting() const;

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onShare(engine::Ref* sender, engine::Control::EventType event);

 protected:
  WinDialog() = default;

 private:
  void initUi();
  void Rate();
  // Rate's steps: the stars kept and the first-clear unlocks of the stage.
  void keepStars(const CrossInfo& stage);
  static void openFirstClearFeature(int chapter, int stage);
  // initUi's steps.
  void grantGold(const CrossInfo& stage);
  void settlePvp();
  void settleOrdinaryPvp(PVPDataObj& opponent);
  static void countPvpStreak(int newPlace);
  void hideShare();
  // The touch after the count-up.
  void zhanliAfter();
  void showFinalNumbers();
  // The share screen the battle would open, or null when none.
  [[nodiscard]] const char* shareScreenName() const;

  engine::RefPtr<engine::Node> downNode_;
  engine::RefPtr<engine::Node> heroImageNode_;
  engine::RefPtr<engine::Node> rankUpNode_;
  engine::RefPtr<engine::Node> moneyNode_;
  engine::RefPtr<engine::Label> timeLabel_;
  engine::RefPtr<engine::Label> integralLabel_;
  engine::RefPtr<engine::Label> riseLabel_;
  engine::RefPtr<engine::Sprite> gradeSprite_;
  engine::RefPtr<engine::Sprite> continueSprite_;
  engine::RefPtr<engine::ControlButton> shareControl_;
  engine::RefPtr<engine::LabelAtlas> moneyLabel_;
  EM_WINDIALOG_TYPE showType_ = EM_WINDIALOG_TYPE_STORY;
  int score_ = 0;
  int time_ = 0;
  int grade_ = 1;
  int oldStars_ = 0;
  int oldPvpPlace_ = 0;
  bool settled_ = false;
  bool closed_ = false;
};
