/*
 * Presents the figures of an endless run and leaves the battle on one touch. Loading closes the
 * click guard, stores a new best score and starts the counters; entering sets the delegate, and
 * the end of the entry timeline opens the guard for touches and sharing. Two callbacks can come
 * back late and treat the dialog's lifetime differently: the share card's holds a counted
 * reference on it, while the score report's holds a weak one and copes with the dialog being gone.
 */
#include "GameUI/Layer/BattleResult/EndlessResultDialog.h"

#include <memory>
#include <string>

#include "Dao/PlayerTreasureDao.h"
#include "Dao/RankDao.h"
#include "GameUI/Layer/BattleResult/HeroPicture.h"
#include "GameUI/Layer/BattleResult/ResultDialogParts.h"
#include "GameUI/Layer/Share/ShareEndlessLayer.h"
#include "GameUI/Layer/Tips/LoadingNetDialog.h"
#include "Model/Data/Rank.h"
#include "Service/Game/GameService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr const char* kMoneyDigits = "ui/Settlement/Settlement_Number_1.png";
constexpr int kDigitWidth = 27;
constexpr int kDigitHeight = 37;
constexpr float kMoneyScale = 0.7f;

}  // namespace

const EndlessResultDialog::Members& EndlessResultDialog::members() {
  static const Members table = {{"downNode", &EndlessResultDialog::downNode_},
                                {"layerLabel", &EndlessResultDialog::layerLabel_},
                                {"scoreLabel", &EndlessResultDialog::scoreLabel_},
                                {"shareControl", &EndlessResultDialog::shareControl_},
                                {"heroImageNode", &EndlessResultDialog::heroImageNode_},
                                {"continueSprite", &EndlessResultDialog::continueSprite_},
                                {"moneyNode", &EndlessResultDialog::moneyNode_}};
  return table;
}

const EndlessResultDialog::Selectors& EndlessResultDialog::selectors() {
  // `onShare` has two overloads, so the cast is needed to name the one with the button's
  // signature.
  static const Selectors table = {
      {"onShare",
       static_cast<void (EndlessResultDialog::*)(engine::Ref*, engine::Control::EventType)>(
           &EndlessResultDialog::onShare)}};
  return table;
}

void EndlessResultDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService* ui = UiService::getInstance();
  ui->nodeScaleAdjustWithHeight(downNode_.get());
  ui->setLabelOutLine(shareControl_.get());
  // Closed until the entry timeline ends, so a touch left over from the fight does not dismiss the
  // result at once.
  setClickGuarded(true);
  keepBestScore();
  countUp();
  SoundService::getInstance()->playEffect("gq_score", false);
  ResultDialogParts::hideShareWhenSwitchedOff(shareControl_.get());
}

// A row with id -1 counts as unreadable, just like a null one, and nothing is written.
void EndlessResultDialog::keepBestScore() {
  Rank* mine = RankDao::getInstance()->findMyRankInfo();
  if (!mine || mine->getId() == -1) {
    LOG_WARNING("the player's rank row cannot be read; the endless score is not kept");
    return;
  }
  const int score = GameService::getInstance()->getScore();
  // The save runs only if the comparison holds: with 500 stored, a score of 500 writes nothing and
  // 501 is saved. The error is therefore logged for a failed save, not for a lower score.
  if (mine->getEndlessScore() < score && !RankDao::getInstance()->addEndLessScore(score))
    LOG_ERROR("the best endless score %d is not saved", score);
}

void EndlessResultDialog::countUp() {
  GameService* game = GameService::getInstance();
  ResultDialogParts::countUp(scoreLabel_.get(), game->getScore());
  ResultDialogParts::countUp(layerLabel_.get(), game->getEndlessNum());
  // The gold label is built here, not read from the screen file. The digit sheet starts at '0'
  // with cells 27 wide, so '7' is taken from x 189.
  moneyLabel_ = engine::LabelAtlas::create("0", kMoneyDigits, kDigitWidth, kDigitHeight, '0');
  // Score and level are already counting by now, so a failed digit sheet costs just the gold
  // figure.
  if (!moneyLabel_)
    return;
  moneyLabel_->setScale(kMoneyScale);
  ResultDialogParts::countUp(moneyLabel_.get(), game->getGetMoney());
  if (moneyNode_)
    moneyNode_->addChild(moneyLabel_.get());
}

void EndlessResultDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  SoundService::getInstance()->playEffect("js_clear", false);
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(this);
  HeroPicture::fill(heroImageNode_.get());
  ResultDialogParts::offerTimedGift();
  ResultDialogParts::blinkForever(continueSprite_.get());
  // Called for the roll itself; the box it answers is not used here.
  static_cast<void>(PlayerTreasureDao::getInstance()->getRandTreasureBox());
  // The trace line the host's tours follow screens by.
  GameService* game = GameService::getInstance();
  engine::log("screen: EndlessResultDialog opened (score %d, level %d)", game->getScore(),
              game->getEndlessNum());
}

void EndlessResultDialog::onExit() {
  DialogLayer::onExit();
  // Takes back the delegate set in `onEnter`, so a timeline ending later does not call this
  // dialog.
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(nullptr);
}

void EndlessResultDialog::completedAnimationSequenceNamed(const char* name) {
  if (std::string(name) == kTimeline)
    setClickGuarded(false);
}

// Answers true even when it does nothing, so the dialog claims the touch in either case.
bool EndlessResultDialog::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
  // The battle's teardown takes the dialog away only after this touch: a second touch before
  // then must not leave the battle again.
  if (isClickGuarded() || left_)
    return true;
  // Set before `exitWar`, so the battle is already marked as left whatever that call sets off. It
  // is not reset, which makes leaving a one-time step.
  left_ = true;
  GameService::getInstance()->exitWar();
  return true;
}

void EndlessResultDialog::onShare(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  // This overload closes the guard, and the one it calls does not check it. A direct call to
  // `onShare(float)` therefore skips the protection against double taps.
  if (!beginClick())
    return;
  onShare(0.0f);
}

void EndlessResultDialog::onShare(float /*elapsed*/) {
  ShareEndlessLayer* card = ShareEndlessLayer::createInstance();
  if (!card) {
    setClickGuarded(false);  // logged by createInstance; nothing will free the guard later
    return;
  }
  card->initWithData(std::to_string(GameService::getInstance()->getScore()));
  // The card frees the guard when it goes.
  const engine::RefPtr<EndlessResultDialog> self(this);
  // The lambda's copy of `self` keeps the dialog alive for as long as the card keeps the callback,
  // even if the battle screen has let go of it.
  card->setCloseCallback([self] { self->setClickGuarded(false); });
  SceneManager::getInstance()->addNodeToScene("ShareEndlessLayer", card, engine::Vec2(0, 0));
}

void EndlessResultDialog::reportScore() {
  // Reset first, so `getReported` does not give an earlier report's success while the new answer
  // is awaited.
  reported_ = false;
  static_cast<void>(LoadingNetDialog::showLoading(kReportWaitSeconds, nullptr));
  GameService* game = GameService::getInstance();
  // The service keeps the callback past the dialog's life: an answer after the dialog is gone
  // only takes the wait away.
  std::weak_ptr<EndlessResultDialog*> alive = alive_;
  JniService::reportDScore(game->getScore(), std::to_string(game->getEndlessNum()), kLeaderboard,
                           [alive](bool reported) {
                             // `alive_` is a member, so the lock fails once the dialog is
                             // destroyed. A lock that succeeds keeps the shared pointer cell alive
                             // but not the dialog, so the callback has to run on the GL thread
                             // like the rest of the class.
                             if (const auto dialog = alive.lock())
                               (*dialog)->answerReport(reported);
                             else
                               LoadingNetDialog::hideLoading();
                           });
}

// Success removes the quit dialog if a scene is running, and refusal leaves it alone. Both ways
// end by hiding the wait that `reportScore` put up.
void EndlessResultDialog::answerReport(bool reported) {
  reported_ = reported;
  if (reported) {
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
      scene->removeChildByName(kExitDialogName);
  } else {
    tryAgainTips();
  }
  LoadingNetDialog::hideLoading();
}

void EndlessResultDialog::tryAgainTips() {
  // The refusal looks for the quit dialog on the running scene and leaves it as it is.
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (scene && scene->getChildByName(kExitDialogName))
    LOG_NOTE("the endless score was not reported; the quit dialog stays");
}
