/*
 * Settles a won battle and shows its result. The first onEnter drives the work: initUi takes the
 * score and time from GameService, rates the stage unless it is PVP or of the unrated chapter,
 * grants the gold, then finishes along a PVP, story or VIP path. Each step leaves state for later
 * ones: Rate needs score_ and time_, the first-best achievement needs oldStars_, and the arena
 * share card needs oldPvpPlace_. Touches then run in two stages, first ending the count-up and
 * then closing, with settled_ and closed_ keeping the settlement and the close from running twice.
 */
#include "GameUI/Layer/BattleResult/WinDialog.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/PVPDao.h"
#include "Dao/PlayCrossDao.h"
#include "Dao/PlayerAchievementDao.h"
#include "Dao/PlayerReturnTaskDao.h"
#include "Dao/PlayerTreasureDao.h"
#include "GameUI/Layer/BattleResult/DrawDialog.h"
#include "GameUI/Layer/BattleResult/HeroPicture.h"
#include "GameUI/Layer/BattleResult/WinGrade.h"
#include "GameUI/Layer/Share/ShareChapterLayer.h"
#include "GameUI/Layer/Share/SharePVPLayer.h"
#include "GameUI/Layer/Share/ShareVictoryLayer.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Data/PVPDataObj.h"
#include "Model/Data/PlayerCross.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/TaskService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/WorldMessageManager.h"
#include "Service/Language/LanguageService.h"
#include "Util/NullSafeNodes.h"
#include "Util/NumberAction.h"
#include "Util/SceneManager.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr const char* kMoneyDigits = "ui/Settlement/Settlement_Number_1.png";
// Size of one digit's cell in the picture; the LabelAtlas cuts its digits by it, so it must change
// together with the image.
constexpr int kDigitWidth = 27;
constexpr int kDigitHeight = 37;
// Shared by the gold and the score so that both stop together; isCounting watches the gold alone
// and relies on that.
constexpr float kCountSeconds = 1.0f;
constexpr float kBlinkSeconds = 1.0f;
// The stages kept out of the stars (the two VIP boss challenges) and the chapter not rated.
constexpr int kVipBossStages[] = {1000, 1001};
constexpr int kUnratedChapter = 100;
constexpr int kBestGrade = 5;
// The returning-player task kinds of a won PVP fight and a won story stage.
constexpr int kReturnPvpWin = 3;
constexpr int kReturnStageWin = 5;
constexpr int kAchievementFirstBest = 3;
constexpr int kAchievementPvpWin = 10;
constexpr int kRevengeWon = 1;
constexpr float kMessageSeconds = 2.0f;

// The format must hold exactly one int conversion: "%ds" with 95 gives "95s". The longest int
// takes 11 characters, so the buffer leaves 20 for the format's own text, and snprintf cuts off
// anything longer.
std::string formatInt(const char* format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

using null_safe::setText;

// Opacity 0 only hides the button; disabling it is what stops it from taking touches, so both
// steps are needed.
void disableShare(engine::ControlButton* share) {
  if (!share)
    return;
  share->setOpacity(0);
  share->setEnabled(false);
}

bool isVipBossStage(int stageId) {
  for (int id : kVipBossStages) {
    if (id == stageId)
      return true;
  }
  return false;
}

// The feature a first clear of the stage opens: its save key and its message's text key.
struct FirstClearFeature {
  int chapter;
  int stage;
  const char* key;
  const char* message;
  // When true, a save key that is already non-zero ends the lookup without a write or a message;
  // when false, a match writes and announces every time.
  bool onlyWhileClosed;
};

// Each chapter and stage pair appears once, because the lookup stops at its first match. Clearing
// chapter 2 stage 1 for the first time, for instance, sets "isBoxOpen" to 1 and shows the text
// "not_open9".
constexpr FirstClearFeature kFirstClearFeatures[] = {
    {1, 3, "isWingmanOpen", "not_open6", false},
    {1, 5, "isSkinOpen", "not_open7", false},
    {2, 1, "isBoxOpen", "not_open9", false},
    {2, 3, "isEndlessOpen", "OPEN_ENDLESS_SUCCESS", true},
    {2, 5, "isPvpOpen", "OPEN_PVP_SUCCESS", false},
};

// The share card the battle's win opens, filled; null when it cannot be read (logged).
[[nodiscard]] ShareBase* makeShareCard(const std::string& screen, int oldPvpPlace) {
  const CrossInfo* stage = GameService::getInstance()->getCrossInfo();
  if (!stage)
    return nullptr;
  if (screen == ShareChapterLayer::kClassName) {
    ShareChapterLayer* card = ShareChapterLayer::createInstance();
    if (card)
      card->initWithData(stage->getBcrossId());
    return card;
  }
  if (screen == "SharePVPLayer") {
    // The old place was noted before the ladder moved, while getMyPVPRank is read now, after the
    // settlement, so the card can show both.
    SharePVPLayer* card = SharePVPLayer::createInstance();
    if (card)
      card->initWithData(DictionaryDao::getInstance()->findStringValue("myName"), oldPvpPlace,
                         PVPDao::getInstance()->getMyPVPRank());
    return card;
  }
  // Any name not matched above ends here, so a new share screen needs its own branch before this
  // line.
  ShareVictoryLayer* card = ShareVictoryLayer::createInstance();
  if (card)
    card->initWithData(stage->getBcrossId(), stage->getMcrossId());
  return card;
}

}  // namespace

const WinDialog::Members& WinDialog::members() {
  // Ties the node names of the screen file to the members that receive them. moneyLabel_ is absent
  // because onNodeLoaded builds it in code.
  static const Members table = {{"downNode", &WinDialog::downNode_},
                                {"heroImageNode", &WinDialog::heroImageNode_},
                                {"rankUpNode", &WinDialog::rankUpNode_},
                                {"moneyNode", &WinDialog::moneyNode_},
                                {"timeLabel", &WinDialog::timeLabel_},
                                {"integralLabel", &WinDialog::integralLabel_},
                                {"riseLabel", &WinDialog::riseLabel_},
                                {"gradeSprite", &WinDialog::gradeSprite_},
                                {"continueSprite", &WinDialog::continueSprite_},
                                {"shareControl", &WinDialog::shareControl_}};
  return table;
}

const WinDialog::Selectors& WinDialog::selectors() {
  static const Selectors table = {{"onShare", &WinDialog::onShare}};
  return table;
}

WinDialog* WinDialog::createInstance(EM_WINDIALOG_TYPE kind) {
  WinDialog* dialog = Screen::createInstance();
  // The kind has to be set before the dialog enters a scene: onEnter picks the timeline by it and
  // initUi the way the win is settled.
  if (dialog)
    dialog->setShowType(kind);
  return dialog;
}

EM_WINDIALOG_TYPE WinDialog::kindOf(int crossType) {
  if (crossType == CROSS_TYPE_VIP_BOSS)
    return EM_WINDIALOG_TYPE_VIP;
  if (crossType == CROSS_TYPE_PVP)
    return EM_WINDIALOG_TYPE_PVP;
  return EM_WINDIALOG_TYPE_STORY;
}

// The gold label's running actions are the only sign of the count-up. Without that label the
// answer is false, so the first touch already closes the dialog.
bool WinDialog::isCounting() const {
  return moneyLabel_ && moneyLabel_->getNumberOfRunningActions() > 0;
}

void WinDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService* ui = UiService::getInstance();
  ui->nodeScaleAdjustWithHeight(downNode_.get());
  ui->setLabelOutLine(shareControl_.get());
  // The atlas label is made here and hung under moneyNode_; '0' is the character of the picture's
  // first cell.
  moneyLabel_ = engine::LabelAtlas::create("0", kMoneyDigits, kDigitWidth, kDigitHeight, '0');
  if (moneyLabel_ && moneyNode_)
    moneyNode_->addChild(moneyLabel_.get());
  HeroPicture::fill(heroImageNode_.get());
}

void WinDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  if (settled_)
    return;
  // Set before the settlement starts, so that another entry cannot grant the gold or count the win
  // a second time.
  settled_ = true;
  SoundService::getInstance()->playEffect("js_clear", false);
  // Indexed by the kind less one, so the order must follow the enum: PVP is 3 and takes entry 2,
  // "tlInto_pvp".
  static const char* const kTimelines[] = {"tlInto", "tlInto_vip", "tlInto_pvp"};
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(kTimelines[showType_ - 1]);
  initUi();
  if (continueSprite_) {
    // One blink lasts 2 seconds, a second out and a second in, and repeats for as long as the
    // sprite runs actions.
    continueSprite_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeOut::create(kBlinkSeconds), engine::FadeIn::create(kBlinkSeconds))));
  }
}

void WinDialog::onExit() {
  DialogLayer::onExit();
  UiService::getInstance()->setEnhancement(false);
}

void WinDialog::initUi() {
  GameService* game = GameService::getInstance();
  const CrossInfo* stage = game->getCrossInfo();
  if (!stage) {
    LOG_WARNING("the victory dialog has no stage to settle");
    return;
  }
  // Both values are kept in members because Rate grades by them and showFinalNumbers prints them
  // again later.
  score_ = game->getScore();
  time_ =
      stage->getCrossType() == CROSS_TYPE_POISON ? stage->getTargetNum() : game->getCrossAllTime();
  // Stages left out here keep grade_ at its initial 1 and oldStars_ at 0.
  if (stage->getBcrossId() != kUnratedChapter && stage->getCrossType() != CROSS_TYPE_PVP) {
    PlayCrossDao::getInstance()->openCross();
    Rate();
  }
  // Outside the condition above, so PVP and unrated stages are paid as well.
  grantGold(*stage);
  setText(timeLabel_.get(), formatInt("%ds", time_));
  // PVP leaves before the score count-up because it uses integralLabel_ for the ladder place; an
  // action started on that label would overwrite it.
  if (showType_ == EM_WINDIALOG_TYPE_PVP) {
    settlePvp();
    return;
  }
  if (integralLabel_)
    integralLabel_->runAction(
        NumberAction::create(0, static_cast<float>(score_), kCountSeconds, false));
  // Only story wins count here; an ordinary PVP win makes its own pair of calls in
  // settleOrdinaryPvp.
  if (showType_ == EM_WINDIALOG_TYPE_STORY) {
    PlayerReturnTaskDao::getInstance()->checkReturnTask(kReturnStageWin);
    static_cast<void>(PlayerTreasureDao::getInstance()->getRandTreasureBox());
  }
  hideShare();
}

// Dereferences the stage without a check, so it may run only after initUi has found one and filled
// score_ and time_.
void WinDialog::Rate() {
  const CrossInfo& stage = *GameService::getInstance()->getCrossInfo();
  SoundService::getInstance()->playEffect("js_sabcd", false);
  // For a stage of kind 1 with targets of 100 s and 1000 points, 140 s gives 3 and 900 points give
  // 4; the lower one, 3, becomes the grade.
  grade_ = WinGrade::rate(stage.getCrossType(), time_, score_, stage.getNeedTime(),
                          stage.getNeedScore());
  if (gradeSprite_) {
    const std::string picture = DictionaryDao::getInstance()->findInfoPathValue("WIN_RANK", grade_);
    if (!gradeSprite_->setTexture(picture))
      LOG_WARNING("the grade picture %s cannot be read", picture.c_str());
  }
  if (!isVipBossStage(stage.getId()))
    keepStars(stage);
  // Must follow keepStars, which fills oldStars_ with the stars held before this win: going from 4
  // to 5 passes, repeating a 5 does not.
  if (showType_ == EM_WINDIALOG_TYPE_STORY && grade_ == kBestGrade && oldStars_ < kBestGrade)
    PlayerAchievementDao::getInstance()->checkAchievement(kAchievementFirstBest, true);
  // Placed after the stars, the unlock and the achievement so that one commit covers them; a
  // failure is logged and the dialog carries on.
  if (!DataBaseService::getInstance()->commit())
    LOG_WARNING("the victory's writes are not all saved yet");
}

void WinDialog::keepStars(const CrossInfo& stage) {
  PlayerCross* row = PlayCrossDao::getInstance()->findByB_M_S(
      stage.getBcrossId(), stage.getMcrossId(), stage.getScrossId());
  if (!row) {
    LOG_WARNING("the won stage %d has no progress row", stage.getId());
    return;
  }
  // Read before the row is overwritten, since both the achievement check in Rate and the
  // first-clear test below need the earlier count.
  oldStars_ = row->getStarCount();
  // Stars never go down: a grade of 3 on a stage holding 4 leaves the row untouched.
  if (grade_ > oldStars_) {
    row->setStarCount(grade_);
    if (!PlayCrossDao::getInstance()->savePlayerCrosss(row))
      LOG_WARNING("the stars of stage %d are not saved", stage.getId());
  }
  // Counts each win of the best grade, replays included, unlike the achievement in Rate.
  if (grade_ == kBestGrade)
    TaskService::getInstance()->checkTask(EM_TASK_STAGE_GRADE, 1);
  // The lowest grade is 1, so a saved win leaves at least one star and zero marks a stage not yet
  // cleared. Replays stop here and open nothing.
  if (oldStars_ != 0)
    return;
  UiService* ui = UiService::getInstance();
  ui->setWOpenBid(stage.getBcrossId());
  ui->setWOpenMid(stage.getMcrossId());
  openFirstClearFeature(stage.getBcrossId(), stage.getMcrossId());
}

void WinDialog::openFirstClearFeature(int chapter, int stage) {
  DictionaryDao* save = DictionaryDao::getInstance();
  for (const FirstClearFeature& feature : kFirstClearFeatures) {
    if (feature.chapter != chapter || feature.stage != stage)
      continue;
    if (feature.onlyWhileClosed && save->findIntValue(feature.key) != 0)
      return;
    // A failed save is only logged; the message below is still shown.
    if (!save->setValue(1, feature.key, true))
      LOG_WARNING("the feature %s is not saved open", feature.key);
    if (PopUpDialog* toast = PopUpDialog::getInstance()) {
      toast->showMessage(LanguageService::getInstance()->getInternationString(feature.message), {},
                         kMessageSeconds);
    }
    return;
  }
}

void WinDialog::grantGold(const CrossInfo& stage) {
  GameService* game = GameService::getInstance();
  // The battle's sum grows by the stage's gold, and the label counts up to the result: 120 picked
  // up plus 300 for the stage shows 420. The player is credited here with the 300 alone.
  game->setGetMoney(game->getGetMoney() + stage.getGold());
  if (!PlayerService::getInstance()->addMoney(stage.getGold(), true))
    LOG_WARNING("the gold of stage %d is not saved", stage.getId());
  if (moneyLabel_) {
    moneyLabel_->runAction(
        NumberAction::create(0, static_cast<float>(game->getGetMoney()), kCountSeconds, false));
  }
}

void WinDialog::settlePvp() {
  PVPDataObj* opponent = GameService::getInstance()->getPvpData();
  if (!opponent || !opponent->getRankInfo()) {
    LOG_WARNING("a PVP win without the fight's opponent settles no PVP result");
    return;
  }
  // A revenge changes no ladder place: the current one is shown without a rise, the record is
  // marked as won and sharing is switched off, in line with shareScreenName, which offers no card
  // for it.
  if (PVPRecord* revenge = opponent->getRevengeInfo()) {
    setText(integralLabel_.get(), formatInt("%d", PVPDao::getInstance()->getMyPVPRank()));
    if (rankUpNode_)
      rankUpNode_->setVisible(false);
    if (!PVPDao::getInstance()->saveRecordStatus(revenge, kRevengeWon))
      LOG_WARNING("the revenge's record is not saved");
    disableShare(shareControl_.get());
  } else {
    settleOrdinaryPvp(*opponent);
  }
  // Reached by revenge and ordinary wins alike, so both advance these counters.
  TaskService::getInstance()->checkTask(EM_TASK_BATTLE, 1);
  TaskService::getInstance()->checkTask(EM_TASK_STAGE_WIN, 1);
  PlayerAchievementDao::getInstance()->checkAchievement(kAchievementPvpWin, true);
}

void WinDialog::settleOrdinaryPvp(PVPDataObj& opponent) {
  PVPDao* ladder = PVPDao::getInstance();
  // Has to be read before PVPWin, which may change the place; the rise below and the share card
  // depend on the old value.
  oldPvpPlace_ = ladder->getMyPVPRank();
  if (!ladder->PVPWin(opponent.getRankInfo()))
    LOG_WARNING("the PVP win is not saved on the ladder");
  const int newPlace = ladder->getMyPVPRank();
  setText(integralLabel_.get(), formatInt("%d", newPlace));
  // A better place is a smaller number, so the difference is taken without its sign: from 40 to 25
  // shows "+15".
  setText(riseLabel_.get(), formatInt("+%d", std::abs(oldPvpPlace_ - newPlace)));
  if (PropertiesService::getInstance()->getIntDataForKey("show_share") == 0)
    disableShare(shareControl_.get());
  countPvpStreak(newPlace);
  PlayerReturnTaskDao::getInstance()->checkReturnTask(kReturnPvpWin);
  static_cast<void>(PlayerTreasureDao::getInstance()->getRandTreasureBox());
}

void WinDialog::countPvpStreak(int newPlace) {
  DictionaryDao* save = DictionaryDao::getInstance();
  const int streak = save->findIntValue("last_win") + 1;
  if (!save->setValue(streak, "last_win", true))
    LOG_WARNING("the PVP win streak is not saved");
  // The best streak is written only when beaten; the warning needs both a new best and a failed
  // save.
  if (save->findIntValue("max_last_win") < streak && !save->setValue(streak, "max_last_win", true))
    LOG_WARNING("the best PVP win streak is not saved");
  WorldMessageManager* news = WorldMessageManager::getInstance();
  // Equality makes a run news once, as it reaches 10; the 11th win in a row is silent. The place
  // below is reported after every ordinary win that ends at 50 or better.
  if (streak == kNewsStreak)
    news->checkItemAndShowMSG(EM_MESSAGE_TYPE_PVP_WIN, 0);
  if (newPlace <= kNewsPlace)
    news->checkItemAndShowMSG(EM_MESSAGE_TYPE_PVP_PLACE, newPlace);
}

void WinDialog::hideShare() {
  if (PropertiesService::getInstance()->getIntDataForKey("show_share") == 0)
    disableShare(shareControl_.get());
}

// Returns true on each path, so the dialog claims the touch even when it has already been closed.
bool WinDialog::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
  if (closed_)
    return true;
  if (isCounting())
    showFinalNumbers();
  else
    zhanliAfter();
  return true;
}

void WinDialog::showFinalNumbers() {
  // No null check is needed because the caller has just seen isCounting return true, which
  // requires the label. The actions stop first, or their next step would overwrite the final text.
  moneyLabel_->stopAllActions();
  if (integralLabel_)
    integralLabel_->stopAllActions();
  moneyLabel_->setString(formatInt("%d", GameService::getInstance()->getGetMoney()));
  setText(timeLabel_.get(), formatInt("%ds", time_));
  // In PVP this label holds the ladder place, which was set without counting and must not be
  // replaced by the score.
  if (showType_ != EM_WINDIALOG_TYPE_PVP)
    setText(integralLabel_.get(), formatInt("%d", score_));
}

void WinDialog::zhanliAfter() {
  // Set before any leaving starts, so touches that arrive while the dialog is still on screen do
  // nothing.
  closed_ = true;
  if (showType_ != EM_WINDIALOG_TYPE_STORY) {
    GameService::getInstance()->exitWar();
    return;
  }
  DrawDialog* draw = DrawDialog::createInstance();
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  // At its own z-order: the goods dialog each pick opens (SceneManager) shows over it.
  if (draw && scene)
    scene->addChild(draw);
  else
    LOG_WARNING("the card draw cannot be shown after the victory");
  // Comes last because the dialog gives up its place in the scene here.
  removeSelf();
}

void WinDialog::onShare(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  if (!beginClick())
    return;
  const char* screen = shareScreenName();
  // A null name must not reach makeShareCard, whose string parameter cannot be built from it.
  ShareBase* card = screen ? makeShareCard(screen, oldPvpPlace_) : nullptr;
  if (!card) {
    setClickGuarded(false);  // no card: nothing will free the guard later
    return;
  }
  // The card frees the guard when it goes.
  const engine::RefPtr<WinDialog> self(this);
  card->setCloseCallback([self] { self->setClickGuarded(false); });
  SceneManager::getInstance()->addNodeToScene(screen, card, engine::Vec2(0, 0));
}

const char* WinDialog::shareScreenName() const {
  const CrossInfo* stage = GameService::getInstance()->getCrossInfo();
  if (!stage)
    return nullptr;
  // A stage without a progress row counts as not shareable, the same as one already shared.
  const auto unshared = [](int chapter, int stageNumber) {
    const PlayerCross* row = PlayCrossDao::getInstance()->findByB_M_S(chapter, stageNumber, 1);
    return row && row->getIsShare() == 0;
  };
  // Tested first, so on a chapter's last stage the chapter card wins over the victory card; once
  // the chapter is shared, the checks below decide. The chapter's share flag is read from the row
  // of stage 5.
  if (stage->getMcrossId() == PlayCrossDao::kLastStage && unshared(stage->getBcrossId(), 5))
    return "ShareChapterLayer";
  if (stage->getCrossType() == CROSS_TYPE_PVP) {
    const PVPDataObj* opponent = GameService::getInstance()->getPvpData();
    return opponent && !opponent->getRevengeInfo() ? "SharePVPLayer" : nullptr;
  }
  const int kind = stage->getCrossType();
  if (kind >= CROSS_TYPE_STORY && kind <= CROSS_TYPE_STORY_B &&
      unshared(stage->getBcrossId(), stage->getMcrossId()))
    return "ShareVictoryLayer";
  return nullptr;
}
