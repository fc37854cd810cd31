#include "GameUI/Layer/Treasure/TreasureDrawLayer.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "Dao/ActivityRewardDao.h"
#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/PlayerRouletteDao.h"
#include "GameUI/Layer/BattleResult/PriceCharge.h"
#include "GameUI/Layer/Rule/RuleDialog.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "GameUI/Layer/Treasure/GetTreasureDialog.h"
#include "Model/Config/RouletteInfo.h"
#include "Model/Data/PlayerActive.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/WorldMessageManager.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "Util/MultiColorLabel.h"
#include "Util/NullSafeNodes.h"
#include "Util/NumberedName.h"
#include "Util/SceneManager.h"
#include "Util/TimeUtil.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"

bool TreasureDrawLayer::running_ = false;

namespace {

const char* const kSpinKey = "roulette_spin";
const char* const kTimerKey = "roulette_week_timer";
const char* const kCheckTips = "check_tips";
constexpr float kTick = 1.0f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kPulseScale = 1.3f;
constexpr int kPulses = 4;
constexpr size_t kTextSize = 256;

void playSound(const char* name) {
  SoundService::getInstance()->playEffect(name, false);
}

std::string text(const char* key) {
  return LanguageService::getInstance()->getInternationString(key);
}

}  // namespace

const TreasureDrawLayer::Members& TreasureDrawLayer::members() {
  static const Members table = {{"prizeNode", &TreasureDrawLayer::prizeNode_},
                                {"extract_1Control", &TreasureDrawLayer::extract1Control_},
                                {"extract_3Control", &TreasureDrawLayer::extract3Control_},
                                {"luckyLabel", &TreasureDrawLayer::luckyLabel_},
                                {"amountLabel", &TreasureDrawLayer::amountLabel_},
                                {"timeLabel", &TreasureDrawLayer::timeLabel_},
                                {"ruleControl", &TreasureDrawLayer::ruleControl_}};
  return table;
}

const TreasureDrawLayer::Selectors& TreasureDrawLayer::selectors() {
  static const Selectors table = {{"onExtract", &TreasureDrawLayer::onExtract},
                                  {"onExtract3", &TreasureDrawLayer::onExtract3},
                                  {"onRule", &TreasureDrawLayer::onRule},
                                  {"onReward", &TreasureDrawLayer::onReward}};
  return table;
}

TreasureDrawLayer::~TreasureDrawLayer() {
  if (spin_.isRunning())
    running_ = false;  // the spin goes with the page; the hub must not wait for it
}

bool TreasureDrawLayer::onAssignCCBMemberVariable(engine::Ref* target,
                                                  const char* memberVariableName,
                                                  engine::Node* node) {
  if (Screen::onAssignCCBMemberVariable(target, memberVariableName, node))
    return true;
  if (target != this)
    return false;
  const std::pair<const char*, std::array<engine::RefPtr<engine::Node>, kChests>*> rows[] = {
      {"lightSprite", &chestLights_}, {"receiveSprite", &chestReceived_}};
  for (const auto& [stem, field] : rows) {
    const int chest = numbered_name::numberOf(memberVariableName, stem, kChests);
    if (chest == 0)
      continue;
    (*field)[chest - 1] = node;
    pushNodeToMap(memberVariableName, node);
    return true;
  }
  return false;
}

void TreasureDrawLayer::releaseBoundMembers() {
  Screen::releaseBoundMembers();
  chestLights_ = {};
  chestReceived_ = {};
}

void TreasureDrawLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  fillSlots();
  showPrices();
  checkActive();
  checkLucky();
}

void TreasureDrawLayer::fillSlots() {
  slots_ = PlayerRouletteDao::getInstance()->getAllRouletteInfo();
  const int rows = static_cast<int>(slots_.size());
  ringUsable_ = rows >= kLeastSlots && rows <= kSlots;
  if (!ringUsable_) {
    LOG_WARNING("roulette: the ring takes %d to %d rows, the table has %d; no draws", kLeastSlots,
                kSlots, rows);
  }
  for (int index = 0; index < kSlots; ++index) {
    engine::Node* slot = slotNode(index);
    if (!slot)
      continue;
    const bool filled = index < rows;
    slot->setVisible(filled);
    null_safe::setShown(slotChild(index, kLightTag), false);
    if (!filled)
      continue;
    const auto* row = static_cast<RouletteInfo*>(slots_.at(index));
    if (auto* cell = dynamic_cast<EveryDayRewardCell*>(slotChild(index, kCellTag)))
      cell->initCell(row);
    null_safe::setText(dynamic_cast<engine::Label*>(slotChild(index, kNameTag)),
                       LanguageService::getInstance()->getInternationString(row->getName()));
    null_safe::setShown(slotChild(index, kRareTag), row->getRare() != 0);
  }
}

void TreasureDrawLayer::showPrices() {
  UiService* ui = UiService::getInstance();
  const std::pair<engine::ControlButton*, const TreasureDrawKind*> buttons[] = {
      {extract1Control_.get(), &TreasureDrawKind::once()},
      {extract3Control_.get(), &TreasureDrawKind::three()}};
  for (const auto& [button, kind] : buttons) {
    if (!button)
      continue;
    ui->setLabelOutLine(button);
    button->setEnabled(ringUsable_);
    null_safe::setText(dynamic_cast<engine::Label*>(button->getChildByTag(kPriceTag)),
                       std::to_string(kind->price));
  }
}

engine::Node* TreasureDrawLayer::slotNode(int index) const {
  return prizeNode_ ? prizeNode_->getChildByTag(index + 1) : nullptr;
}

engine::Node* TreasureDrawLayer::slotChild(int index, int tag) const {
  engine::Node* slot = slotNode(index);
  return slot ? slot->getChildByTag(tag) : nullptr;
}

std::vector<int> TreasureDrawLayer::ringIds() const {
  std::vector<int> ids;
  for (ModelBase* row : slots_) ids.push_back(static_cast<RouletteInfo*>(row)->getId());
  return ids;
}

void TreasureDrawLayer::onEnter() {
  CCBLayer::onEnter();
  running_ = spin_.isRunning();
  if (running_ && !isScheduled(kSpinKey))
    schedule([this](float elapsed) { startRoulette(elapsed); }, kSpinKey);
  TimeComparison();
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref* /*object*/) { checkActive(); }, kCheckTips, nullptr);
}

void TreasureDrawLayer::onExit() {
  CCBLayer::onExit();
  engine::NotificationCenter::getInstance()->removeObserver(this, kCheckTips);
}

void TreasureDrawLayer::onExtract(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  playSound("zy_button");
  drawOnce();
}

void TreasureDrawLayer::onExtract3(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  playSound("zy_button");
  drawTree();
}

void TreasureDrawLayer::drawOnce() {
  draw(TreasureDrawKind::once());
}

void TreasureDrawLayer::drawTree() {
  draw(TreasureDrawKind::three());
}

void TreasureDrawLayer::draw(const TreasureDrawKind& kind) {
  if (!mayAct())
    return;
  if (!ringUsable_) {
    LOG_WARNING("roulette: the ring holds %zu rows; no draw", slots_.size());
    return;
  }
  if (!PriceCharge::canPayDiamonds(kind.price))
    return;
  TreasureDrawPurchase::Result bought;
  if (!TreasureDrawPurchase::buy(kind, ringIds(), bought))
    return;
  startSpin(bought);
  JniService::onEventDiamondByCost(kind.costEvent, kind.price);
  JniService::onEventOneByOne(kind.event, kind.eventName, "0", "", "");
}

void TreasureDrawLayer::startSpin(const TreasureDrawPurchase::Result& bought) {
  result_ = bought.rows;
  summary_ = bought.granted;
  std::vector<int> toLand;
  for (ModelBase* row : result_) toLand.push_back(static_cast<RouletteInfo*>(row)->getId());
  spin_.start(ringIds(), toLand, 0);
  elapsedMs_ = 0;
  running_ = true;
  showLights();
  schedule([this](float elapsed) { startRoulette(elapsed); }, kSpinKey);
}

void TreasureDrawLayer::startRoulette(float elapsed) {
  // The frames' own time, so that a wall clock set back cannot hold the light.
  elapsedMs_ += static_cast<int64_t>(std::lround(elapsed * 1000.0f));
  const TreasureDrawSpin::Step step = spin_.advance(elapsedMs_);
  if (!step.moved)
    return;
  playSound("gq_lun");
  showLights();
  landRows(step.landed);
  if (step.finished)
    endSpin();
}

void TreasureDrawLayer::showLights() {
  for (int index = 0; index < slots_.size() && index < kSlots; ++index) {
    null_safe::setShown(slotChild(index, kLightTag),
                        index == spin_.getLight() || spin_.isWon(index));
  }
}

void TreasureDrawLayer::landRows(const std::vector<int>& landed) {
  for (int index : landed) {
    const int id = static_cast<RouletteInfo*>(slots_.at(index))->getId();
    for (std::ptrdiff_t row = 0; row < result_.size(); ++row) {
      if (static_cast<RouletteInfo*>(result_.at(row))->getId() == id) {
        result_.erase(row);
        break;
      }
    }
    pulse(index);
    playSound("gq_zhongjiang");
  }
}

void TreasureDrawLayer::pulse(int index) {
  engine::Node* light = slotChild(index, kLightTag);
  if (!light)
    return;
  light->stopAllActions();
  const float base = 1.0f;
  light->setScale(base);
  std::vector<engine::FiniteTimeAction*> parts;
  for (int i = 0; i < kPulses; ++i) {
    parts.push_back(engine::ScaleTo::create(kPulseSeconds, base * kPulseScale));
    parts.push_back(engine::ScaleTo::create(kPulseSeconds, base));
  }
  light->runAction(engine::Sequence::createWithVector(parts));
}

void TreasureDrawLayer::endSpin() {
  unschedule(kSpinKey);
  running_ = false;
  result_.clear();
  if (!summary_.empty()) {
    static_cast<void>(GetDialog::showGetDialog(summary_));  // a missing file is logged
    WorldMessageManager::getInstance()->checkItemAndShowMSG(EM_MESSAGE_TYPE_ROULETTE, summary_);
  }
  checkLucky();
  checkActive();
  // The trace line the host's tours follow the spin by.
  engine::log("roulette: the spin landed; %zu goods shown", summary_.size());
}

void TreasureDrawLayer::checkLucky() {
  null_safe::setText(luckyLabel_.get(),
                     std::to_string(GoodsDao::getInstance()->getGamePlayerPropsNumById(
                         TreasureDrawPurchase::kLuckyPoints)));
}

void TreasureDrawLayer::checkActive() {
  const int draws = DictionaryDao::getInstance()->findIntValue(TreasureDrawPurchase::kWeekDrawsKey);
  null_safe::setText(amountLabel_.get(),
                     ConfigFormat::format(text("week_draw_value"), kTextSize, draws));
  const ModelArray chests = ActivityRewardDao::getInstance()->getPlayerRouletteActiveReward();
  for (int chest = 0; chest < kChests; ++chest) {
    const int state = chest < static_cast<int>(chests.size())
                          ? static_cast<PlayerActive*>(chests.at(chest))->getState()
                          : 0;
    null_safe::setShown(chestLights_[chest].get(), state == 1);
    null_safe::setShown(chestReceived_[chest].get(), state == kClaimed);
  }
}

void TreasureDrawLayer::TimeComparison() {
  UiService::getInstance()->setTimeNetSuccess();
  ActivityRewardDao::getInstance()->getWeekRefreshTime(days_, seconds_);
  if (days_ == 0 || seconds_ == 0 || isScheduled(kTimerKey))
    return;
  ++seconds_;
  Timer(0.0f);
  schedule([this](float elapsed) { Timer(elapsed); }, kTick, kTimerKey);
}

void TreasureDrawLayer::Timer(float /*elapsed*/) {
  if (seconds_ <= 1) {
    const int daysBefore = days_;
    seconds_ = 0;
    if (daysBefore >= 2) {
      ActivityRewardDao::getInstance()->getWeekRefreshTime(days_, seconds_);
    } else {
      days_ = 0;
      unschedule(kTimerKey);
      TimeComparison();
    }
  } else {
    --seconds_;
  }
  showCountdown();
}

void TreasureDrawLayer::showCountdown() {
  null_safe::setText(timeLabel_.get(), ConfigFormat::format(text("left_day_sec"), kTextSize, days_,
                                                            TimeUtil::timeFormatToHMS(seconds_)));
}

void TreasureDrawLayer::onRule(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!mayAct())
    return;
  playSound("zy_button");
  if (RuleDialog* rules = RuleDialog::createInstance(EM_RULEDIALOG_ROULETTE)) {
    rules->setName(RuleDialog::kClassName);
    SceneManager::getInstance()->addNodeToScene(RuleDialog::kClassName, rules, engine::Vec2::ZERO);
  }
}

void TreasureDrawLayer::onReward(engine::Ref* sender, engine::Control::EventType /*event*/) {
  if (!mayAct())
    return;
  setClickGuarded(true);
  playSound("zy_button");
  auto* button = dynamic_cast<engine::Node*>(sender);
  const int chest = button && button->getParent() ? button->getParent()->getTag() : 0;
  const ModelArray chests = ActivityRewardDao::getInstance()->getPlayerRouletteActiveReward();
  if (chest >= 1 && chest <= static_cast<int>(chests.size())) {
    auto* row = static_cast<PlayerActive*>(chests.at(chest - 1));
    if (row->getState() != kClaimed)
      openChest(row);
  }
  setClickGuarded(false);
}

void TreasureDrawLayer::openChest(PlayerActive* chest) {
  GetTreasureDialog* dialog = GetTreasureDialog::createInstance();
  if (!dialog)
    return;  // logged by createInstance
  dialog->initWithData(chest, TreasureDrawKind::once().price);
  dialog->setDrawCallback([page = engine::RefPtr<TreasureDrawLayer>(this)] { page->drawOnce(); });
  dialog->setName(GetTreasureDialog::kOverlayName);
  SceneManager::getInstance()->addNodeToScene(GetTreasureDialog::kOverlayName, dialog,
                                              engine::Vec2::ZERO);
}
