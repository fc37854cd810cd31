/*
 * Runs the arena screen: binding, loading, entry and exit, and the buttons around the candidate
 * list. Loading gathers the numbered widgets into index-ordered arrays, which the drawing methods
 * walk later. Each entry reads the player's place first, since the candidates and the reward are
 * both looked up by it, and then draws the rest. A button changes the stored data through the DAO
 * or a PVP helper and afterwards redraws only the part it touched.
 */
#include "GameUI/Layer/PVP/BattleChallengeLayer.h"

#include <cstddef>
#include <string>

#include "Dao/PVPDao.h"
#include "GameUI/Layer/Main/LobbyOffers.h"
#include "GameUI/Layer/PVP/PvpChallengeCounts.h"
#include "GameUI/Layer/PVP/PvpDailyReward.h"
#include "GameUI/Layer/PVP/PvpScreenButtons.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "Model/Data/Rank.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Util/NullSafeNodes.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"

namespace {

// Used both to add and to remove the observer; the two calls must name the same event or the
// observer outlives the screen's exit.
constexpr const char* kVipChanged = "update_vip_level";
constexpr const char* kButtonSound = "zy_button";
constexpr int kDiamondPage = 2;

using null_safe::setShown;
using null_safe::setText;

}  // namespace

const BattleChallengeLayer::Members& BattleChallengeLayer::members() {
  using L = BattleChallengeLayer;
  // The strings have to match the member names in the screen's file. "rightLabel" is bound to a
  // ControlButton in spite of its name, so a plain label under that name would not fit the field.
  static const Members table = {{"bgSprite", &L::bgSprite_},
                                {"topNode", &L::topNode_},
                                {"middleNode", &L::middleNode_},
                                {"topCCB", &L::topCCB_},
                                {"recordControl", &L::recordControl_},
                                {"ruleControl", &L::ruleControl_},
                                {"challengeControl", &L::challengeControl_},
                                {"receiveControl", &L::receiveControl_},
                                {"changeControl", &L::changeControl_},
                                {"leftControl", &L::leftControl_},
                                {"rightLabel", &L::rightLabel_},
                                {"myRankLabel", &L::myRankLabel_},
                                {"challengeLabel", &L::challengeLabel_},
                                {"timeLabel", &L::timeLabel_},
                                {"contentNode", &L::contentNode_},
                                {"priceNode", &L::priceNode_},
                                {"timeNode", &L::timeNode_},
                                {"priceLabel", &L::priceLabel_},
                                {"roleCCB1", &L::roleCCB1_},
                                {"roleCCB2", &L::roleCCB2_},
                                {"roleCCB3", &L::roleCCB3_},
                                {"roleCCB4", &L::roleCCB4_},
                                {"roleCCB5", &L::roleCCB5_},
                                {"itemCCB1", &L::itemCCB1_},
                                {"itemCCB2", &L::itemCCB2_},
                                {"itemCCB3", &L::itemCCB3_},
                                {"rewardLabel1", &L::rewardLabel1_},
                                {"rewardLabel2", &L::rewardLabel2_},
                                {"rewardLabel3", &L::rewardLabel3_}};
  return table;
}

const BattleChallengeLayer::Selectors& BattleChallengeLayer::selectors() {
  using L = BattleChallengeLayer;
  static const Selectors table = {{"onRecord", &L::onRecord},       {"onRule", &L::onRule},
                                  {"onChallenge", &L::onChallenge}, {"onChange", &L::onChange},
                                  {"onReceive", &L::onReceive},     {"onLeft", &L::onLeft},
                                  {"onRight", &L::onRight}};
  return table;
}

std::vector<ScreenLoaderPair> BattleChallengeLayer::screenLoaders() {
  // The three embedded cell classes are listed beside the screen's own loader because the screen's
  // file contains nodes of those classes.
  return {TopCell::ownLoader(), EveryDayRewardCell::ownLoader(), BattleChallengeCell::ownLoader(),
          ownLoader()};
}

BattleChallengeCell* BattleChallengeLayer::getCell(int index) const {
  // The array is empty until loading has finished, so even index 0 gives null before then. The
  // cast keeps the comparison between signed values.
  return index >= 0 && index < static_cast<int>(cells_.size()) ? cells_[index] : nullptr;
}

void BattleChallengeLayer::onNodeLoaded(engine::Node* /*node*/,
                                        engine::NodeLoader* /*nodeLoader*/) {
  setName(kClassName);  // the scene's layer is found by this name
  UiService* ui = UiService::getInstance();
  ui->nodeScaleAdjust(topNode_.get(), true);
  ui->nodeScaleAdjust(middleNode_.get(), true);
  ui->nodeScaleAdjust(bgSprite_.get(), false);
  // The left and right buttons have handlers with empty bodies, so they are hidden rather than
  // left to be tapped without effect.
  setShown(leftControl_.get(), false);
  setShown(rightLabel_.get(), false);
  if (topCCB_) {
    topCCB_->initTitle(TOPCELL_TITLE_BATTLE);
    // Captures the plain pointer on purpose: this screen already holds the title bar, and a
    // counted reference in the bar's callback would close a cycle that keeps both alive.
    topCCB_->setBackCallback([this] { backCallback(); });
  }
  for (BattleChallengeCell* cell :
       {roleCCB1_.get(), roleCCB2_.get(), roleCCB3_.get(), roleCCB4_.get(), roleCCB5_.get()}) {
    if (cell)
      cell->setGuard(this);
    // A missing cell is pushed as null too, so that a position in cells_ stays the candidate's
    // index: without roleCCB2_, roleCCB3_ still sits at 2 and shows the third candidate. Code that
    // walks cells_ must therefore test each entry.
    cells_.push_back(cell);
  }
  // Icons and count labels are listed in the same order because the reward display walks both
  // arrays with one index; position i in each belongs to the same reward item.
  items_ = {itemCCB1_.get(), itemCCB2_.get(), itemCCB3_.get()};
  itemCounts_ = {rewardLabel1_.get(), rewardLabel2_.get(), rewardLabel3_.get()};
  // Run while loading, ahead of the first onEnter, so the counts and the reward drawn there
  // already reflect the day's checks.
  pvp_daily_reward::runDailyChecks();
}

void BattleChallengeLayer::onEnter() {
  CCBLayer::onEnter();
  // A cell sets this guard just before it pushes the map. Coming back enters the screen again, and
  // without this line its candidates would stay locked.
  setClickGuarded(false);
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref*) { showPlace(); }, kVipChanged, nullptr);
  // Must come before the other three: showCandidates reads listPlace_ and showReward reads
  // rewardPlace_, and both are set here.
  showPlace();
  showCandidates();
  showCounts();
  showReward();
  // The trace line the host's tours follow screens by.
  engine::log("screen: BattleChallengeLayer opened (place %d, %d candidates, %s)", listPlace_,
              static_cast<int>(PVPDao::getInstance()->getNPCData(listPlace_).size()),
              isReturnToMain_ ? "back to the lobby" : "back by popping");
}

void BattleChallengeLayer::onExit() {
  // The observer's lambda holds a plain pointer to this screen, so it must not stay registered
  // once the screen can be destroyed. onEnter registers it again.
  engine::NotificationCenter::getInstance()->removeObserver(this, kVipChanged);
  CCBLayer::onExit();
}

void BattleChallengeLayer::showPlace() {
  // One read feeds both places, so the list and the reward start from the same value. The VIP
  // notice runs this method alone; the candidate cells and the reward goods stay as drawn until
  // their own refresh.
  listPlace_ = PVPDao::getInstance()->getMyPVPRank();
  rewardPlace_ = listPlace_;
  setText(myRankLabel_.get(), std::to_string(listPlace_));
}

void BattleChallengeLayer::showCandidates() {
  const ModelArray candidates = PVPDao::getInstance()->getNPCData(listPlace_);
  // Walks the cells, not the candidates, so that surplus cells are emptied: with 3 candidates and
  // 5 cells, cells 3 and 4 get null. Candidates beyond the last cell are not shown, and an object
  // that is not a Rank counts as null.
  for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(cells_.size()); ++i) {
    Rank* row = i < candidates.size() ? dynamic_cast<Rank*>(candidates.at(i)) : nullptr;
    if (cells_[i])
      cells_[i]->initWithData(row);
  }
}

void BattleChallengeLayer::showCounts() {
  const pvp_challenge_counts::Counts counts = pvp_challenge_counts::read();
  const int left = pvp_challenge_counts::freeLeft(counts);
  setText(challengeLabel_.get(), std::to_string(left) + "/" + std::to_string(counts.limit));
  // With a limit of 5, 4 used keeps the change button and hides the time node; 5 used swaps them.
  // The >= keeps the swapped state even if the used count ever exceeds the limit. The price is
  // written only in that state and depends on the sets already bought.
  const bool spent = counts.used >= counts.limit;
  setShown(changeControl_.get(), !spent);
  setShown(timeNode_.get(), spent);
  if (spent)
    setText(priceLabel_.get(), std::to_string(pvp_challenge_counts::setPrice(counts.bought)));
}

void BattleChallengeLayer::onChallenge(engine::Ref* /*sender*/,
                                       engine::Control::EventType /*event*/) {
  // The purchase itself happens inside this condition. It stands first so that it is tried in each
  // variant; the variant only decides whether too few diamonds opens the mall. Whatever the
  // outcome, the counts are read and drawn again below.
  if (pvp_challenge_counts::buySet() == pvp_challenge_counts::Purchase::kTooFewDiamonds &&
      !lobby_offers::isPlainVariant())
    MallDialog::showMallDialog(kDiamondPage, nullptr, {}, false);
  showCounts();
}

void BattleChallengeLayer::onChange(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect(kButtonSound, false);
  // An incomplete save is only logged. The cells are refilled either way, from whatever list the
  // DAO then returns for this place.
  if (!PVPDao::getInstance()->updateNpcData(listPlace_))
    LOG_WARNING("pvp: the new candidates of place %d are not all saved", listPlace_);
  showCandidates();
}

void BattleChallengeLayer::onRecord(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  pvp_screen_buttons::openHistory();
}

void BattleChallengeLayer::onRule(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  pvp_screen_buttons::openRules();
}

// This and onRight must stay defined although they do nothing, because selectors() takes their
// addresses.
void BattleChallengeLayer::onLeft(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {}

void BattleChallengeLayer::onRight(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {}

void BattleChallengeLayer::backCallback() {
  // The flag steers nothing but this choice and the wording of the entry trace, so a caller may
  // still set it after createInstance.
  if (isReturnToMain_)
    SceneManager::getInstance()->returnToMainScene();
  else
    SceneManager::getInstance()->popScene();
}
