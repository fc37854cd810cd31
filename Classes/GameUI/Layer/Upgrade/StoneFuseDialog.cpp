/*
 * Lets the player turn several stones of one kind into stones of the next kind for gold. gotoPage
 * picks the kind, and update then looks up its recipe row, sets the count and writes the labels;
 * plus and minus change the count and go through update again. The fuse button checks gold and
 * stones, then pays and grants inside one ImprovementSave, so a refused write leaves neither half
 * behind. row_, kind_ and count_ carry the choice between these steps, and a null row_ means that
 * the kind cannot be fused.
 */
#include "GameUI/Layer/Upgrade/StoneFuseDialog.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/StrengthenDao.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Upgrade/ImprovementSave.h"
#include "Model/Config/StoneComposeInfo.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"

namespace {

constexpr const char* kTapSound = "zy_button";
constexpr const char* kUpdateStone = "update_stone";
// Each button repeats under its own key, so one can be tested and stopped without touching the
// other.
constexpr const char* kPlusKey = "StoneFuseDialog::plus";
constexpr const char* kMinusKey = "StoneFuseDialog::minus";
// A stone's goods id is this base plus its kind: kind 1 is goods 501 and fuses into 502.
constexpr int kStoneBase = 500;
constexpr int kCountLabelTag = 1;
constexpr int kGoldPage = 1;
constexpr int kFusionEvent = 143200;
constexpr std::size_t kMessageSize = 256;

std::string picture(const char* pattern, int n) {
  return ConfigFormat::format(pattern, 128, n);
}

void setText(engine::Label* label, int value) {
  if (label)
    label->setString(std::to_string(value));
}

void message(const std::string& text) {
  if (PopUpDialog* toast = PopUpDialog::getInstance())
    toast->showMessage(text);
}

// The number after the prefix and before the suffix when it runs from 1 to count, else 0.
int numberIn(const char* name, const char* prefix, const char* suffix, int count) {
  // For "gemstone_3Control" with prefix "gemstone_" and suffix "Control", strtol reads 3 and stops
  // at "Control", so the answer is 3. "gemstone_Control" has no digits, and strtol then leaves
  // `end` at its start, which gives 0.
  const std::size_t length = std::strlen(prefix);
  if (std::strncmp(name, prefix, length) != 0)
    return 0;
  char* end = nullptr;
  const long number = std::strtol(name + length, &end, 10);
  return end != name + length && std::strcmp(end, suffix) == 0 && number >= 1 && number <= count
             ? static_cast<int>(number)
             : 0;
}

}  // namespace

const StoneFuseDialog::Members& StoneFuseDialog::members() {
  using D = StoneFuseDialog;
  // The numbered kind buttons and particles are not listed here; onAssignCCBMemberVariable binds
  // those by pattern.
  static const Members table = {
      {"gemstoneNode", &D::gemstoneNode_},         {"stoneSprite1", &D::stoneSprite1_},
      {"stoneSprite2", &D::stoneSprite2_},         {"stoneBgSprite1", &D::stoneBgSprite1_},
      {"stoneBgSprite2", &D::stoneBgSprite2_},     {"stoneNumLabel1", &D::stoneNumLabel1_},
      {"stoneNumLabel2", &D::stoneNumLabel2_},     {"goldNeedLabel", &D::goldNeedLabel_},
      {"synthesisControl", &D::synthesisControl_}, {"closeNode", &D::closeNode_}};
  return table;
}

const StoneFuseDialog::Selectors& StoneFuseDialog::selectors() {
  using D = StoneFuseDialog;
  static const Selectors table = {{"onClose", &D::onClose},
                                  {"onSynthesis", &D::onSynthesis},
                                  {"onGemstone", &D::onGemstone},
                                  {"onPlus", &D::onPlus},
                                  {"onReduce", &D::onReduce}};
  return table;
}

// Takes the numbered names into the two arrays and passes any other name to the table lookup of
// Screen.
bool StoneFuseDialog::onAssignCCBMemberVariable(engine::Ref* target, const char* memberVariableName,
                                                engine::Node* node) {
  if (target != this)
    return false;
  engine::Node* held = nullptr;
  if (int n = numberIn(memberVariableName, "gemstone_", "Control", kKinds)) {
    // numberIn answers 1 to kKinds, so n - 1 is a valid index.
    kindControls_[static_cast<std::size_t>(n - 1)] = dynamic_cast<engine::ControlButton*>(node);
    held = kindControls_[static_cast<std::size_t>(n - 1)].get();
  } else if (int n = numberIn(memberVariableName, "particle_", "FX", kKinds)) {
    particles_[static_cast<std::size_t>(n - 1)] = dynamic_cast<engine::ParticleSystemQuad*>(node);
    held = particles_[static_cast<std::size_t>(n - 1)].get();
  } else {
    return Screen::onAssignCCBMemberVariable(target, memberVariableName, node);
  }
  // A node arrived but the cast failed: the slot stays null and the mismatch is logged. Users of
  // the arrays must therefore expect null entries.
  if (node && !held)
    logWrongKind(memberVariableName, node);
  pushNodeToMap(memberVariableName, held);
  // The name was recognised, so it counts as handled even when its node had the wrong type.
  return true;
}

void StoneFuseDialog::releaseBoundMembers() {
  Screen::releaseBoundMembers();
  // The arrays are outside the members table, so they have to be emptied here by hand.
  kindControls_ = {};
  particles_ = {};
}

// Prepares the stone counts and the recipe list but selects no kind: the row, the count and the
// price come with gotoPage.
void StoneFuseDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService::getInstance()->setLabelOutLine(synthesisControl_.get());
  for (const auto& particles : particles_) resetParticles(particles.get());
  setConfigList(StrengthenDao::getInstance()->getStoneComposeInfoList());
  updateStoneNum();
}

int StoneFuseDialog::held(int goodsId) {
  return GoodsDao::getInstance()->getPlayerPropsNumById(goodsId);
}

// The first record with this id decides. A row that asks for fewer than one stone is treated as
// absent, because update divides by that number.
StoneComposeInfo* StoneFuseDialog::rowOf(int kind) const {
  for (ModelBase* record : kinds_) {
    auto* row = dynamic_cast<StoneComposeInfo*>(record);
    if (row && row->getId() == kind)
      return row->getNumber() >= 1 ? row : nullptr;
  }
  return nullptr;
}

void StoneFuseDialog::updateStoneNum() {
  if (!gemstoneNode_)
    return;
  // Stones are found by child tag, which is also their kind, and each holds its count label as a
  // child. A missing stone or label is skipped.
  for (int tag = 1; tag <= kStoneKinds; ++tag) {
    engine::Node* stone = gemstoneNode_->getChildByTag(tag);
    auto* count =
        stone ? dynamic_cast<engine::Label*>(stone->getChildByTag(kCountLabelTag)) : nullptr;
    if (count)
      count->setString("x" + std::to_string(held(kStoneBase + tag)));
  }
}

void StoneFuseDialog::setEnabled(engine::ControlButton* button, bool enabled) {
  if (!button)
    return;
  button->setEnabled(enabled);
  UiService::getInstance()->setNodeToGray(button, enabled);
}

void StoneFuseDialog::gotoPage(EM_STONEFUSE_PAGE kind) {
  // Keeps the array indexes valid; a kind outside the range leaves the current page as it is.
  if (kind < 1 || kind > kKinds)
    return;
  kind_ = kind;
  for (int tag = 1; tag <= kKinds; ++tag) {
    // The chosen kind's button is disabled, so it cannot be tapped again while its page is
    // showing.
    if (engine::ControlButton* button = kindControls_[static_cast<std::size_t>(tag - 1)].get())
      button->setEnabled(tag != kind);
  }
  if (stoneSprite1_)
    static_cast<void>(stoneSprite1_->setTexture(picture("ui/Mall/Mall_Strong_%d.png", kind)));
  if (stoneSprite2_)
    static_cast<void>(stoneSprite2_->setTexture(picture("ui/Mall/Mall_Strong_%d.png", kind + 1)));
  const char* frame = "ui/huodong/huodong_wupinkuang_%d.png";
  // The source stone gets the frame one below its kind, never under 1, and the result gets the
  // frame of the kind itself: kind 3 shows frames 2 and 3, kind 1 shows frame 1 twice.
  if (stoneBgSprite1_)
    static_cast<void>(stoneBgSprite1_->setTexture(picture(frame, std::max(kind - 1, 1))));
  if (stoneBgSprite2_)
    static_cast<void>(stoneBgSprite2_->setTexture(picture(frame, kind == 1 ? 1 : kind)));
  update(true);
  engine::log("screen: %s on kind %d (count %d)", kClassName, kind_, count_);
}

// With `newCount` the count jumps to the most the stones allow; without it the count the player
// chose is kept and only the labels follow.
void StoneFuseDialog::update(bool newCount) {
  row_ = rowOf(kind_);
  setEnabled(synthesisControl_.get(), row_ != nullptr);
  if (!row_) {
    count_ = 1;
  } else if (newCount) {
    // With 10 stones held and 3 needed for each, 10 / 3 gives a count of 3, shown as 9 stones
    // used. Too few stones still give 1, so a count does not prove that the fusion can be paid;
    // onSynthesis checks that.
    const int made = held(kStoneBase + kind_) / row_->getNumber();
    count_ = std::clamp(made, 1, kMaxCount);
  }
  const int number = row_ ? row_->getNumber() : 0;
  const int money = row_ ? row_->getMoney() : 0;
  setText(stoneNumLabel1_.get(), number * count_);
  setText(stoneNumLabel2_.get(), count_);
  setText(goldNeedLabel_.get(), money * count_);
}

void StoneFuseDialog::runAddNum() {
  // The next count must be covered by the stones held: at 3 each with 10 held, a fourth would need
  // 12 and the count stays 3. Gold is not looked at until the fusion.
  if (!row_ || count_ >= kMaxCount || held(kStoneBase + kind_) < row_->getNumber() * (count_ + 1)) {
    return;
  }
  ++count_;
  update(false);
}

void StoneFuseDialog::runReduceNum() {
  if (count_ < 2)
    return;
  --count_;
  update(false);
}

bool StoneFuseDialog::isRepeating(bool plus) const {
  return isScheduled(plus ? kPlusKey : kMinusKey);
}

void StoneFuseDialog::stopRepeat(bool plus) {
  if (isRepeating(plus))
    unschedule(plus ? kPlusKey : kMinusKey);
}

// A press steps once at once and then every kRepeatSeconds until the finger lifts or leaves the
// button. Sliding back onto it starts the repeat again.
void StoneFuseDialog::onStep(bool plus, engine::Control::EventType event) {
  using Event = engine::Control::EventType;
  if (event == Event::TOUCH_DOWN || event == Event::DRAG_INSIDE) {
    // DRAG_INSIDE keeps arriving while the finger moves on the button; without this check each one
    // would add a step and a sound.
    if (isRepeating(plus))
      return;
    SoundService::getInstance()->playEffect(kTapSound, false);
    plus ? runAddNum() : runReduceNum();
    schedule([this, plus](float /*elapsed*/) { plus ? runAddNum() : runReduceNum(); },
             kRepeatSeconds, plus ? kPlusKey : kMinusKey);
    // Stops the opposite repeat, so that plus and minus do not work against each other.
    stopRepeat(!plus);
  } else if (event == Event::DRAG_OUTSIDE || event == Event::TOUCH_UP_INSIDE ||
             event == Event::TOUCH_UP_OUTSIDE) {
    stopRepeat(plus);
  }
}

void StoneFuseDialog::onPlus(engine::Ref* /*sender*/, engine::Control::EventType event) {
  onStep(true, event);
}

void StoneFuseDialog::onReduce(engine::Ref* /*sender*/, engine::Control::EventType event) {
  onStep(false, event);
}

void StoneFuseDialog::onGemstone(engine::Ref* sender, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect(kTapSound, false);
  // The button's tag is the kind it selects; gotoPage drops a tag out of range.
  if (auto* button = dynamic_cast<engine::Node*>(sender))
    gotoPage(button->getTag());
}

void StoneFuseDialog::onSynthesis(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect(kTapSound, false);
  // A kind without its row fuses nothing.
  if (!row_ || !beginClick())
    return;
  // The fusion works from its own row and count, so the check, the payment and the message agree
  // even if the members change meanwhile.
  const engine::RefPtr<StoneComposeInfo> row = row_;
  const int count = count_;
  PlayerService* player = PlayerService::getInstance();
  const bool gold = player->isThereEnoughMoney(row->getMoney() * count, true);
  const bool stones = held(kStoneBase + kind_) >= row->getNumber() * count;
  // Short of gold opens the mall, even when stones are short too; the message is for missing
  // stones alone.
  if (!gold || !stones) {
    if (gold)
      message(DictionaryDao::getInstance()->findInfoStringValue("SYNTHESISOTIP"));
    else
      static_cast<void>(MallDialog::showMallDialog(kGoldPage, nullptr, {}, false));
    // beginClick locked the dialog, so this early way out has to unlock it.
    setClickGuarded(false);
    return;
  }
  const int consumed = kStoneBase + row->getId();
  // Made before anything is paid, since its constructor notes the balances and both stone counts
  // that a failed run puts back.
  const ImprovementSave save({consumed, consumed + 1});
  GoodsDao* goods = GoodsDao::getInstance();
  const bool saved = save.run("the stone fusion", [&] {
    // The && chain stops at the first refusal, and the false answer rolls back what was already
    // written. For kind 2 at 4 stones each and a count of 3, it takes 12 of goods 502 and adds 3
    // of 503.
    return player->addMoney(-row->getMoney() * count, true) &&
           !goods->addGoods(consumed, -row->getNumber() * count, false).empty() &&
           !goods->addGoods(consumed + 1, count, false).empty();
  });
  // The message, sound and event wait for the commit, so a fusion that was rolled back is not
  // announced.
  if (saved) {
    const std::string name = LanguageService::getInstance()->getInternationString(row->getDes());
    message(ConfigFormat::format(DictionaryDao::getInstance()->findInfoStringValue("SYNTHESISO"),
                                 kMessageSize, count, name));
    SoundService::getInstance()->playEffect("wq_upweapon", false);
    engine::log("screen: %s fused %d stones %d", kClassName, count, consumed + 1);
    JniService::onEventOneByOne(kFusionEvent, "stonefuse_type", std::to_string(row->getId()), "",
                                "");
  }
  // Done after success and failure alike: the counts are read again and the chosen count is fitted
  // to the stones now held.
  updateStoneNum();
  update(true);
  setClickGuarded(false);
}

void StoneFuseDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect(kTapSound, false);
  // Both repeats are ended before removal, so that no further step runs on a closed dialog.
  stopRepeat(true);
  stopRepeat(false);
  removeSelf();
}

void StoneFuseDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  // Refreshes only the stone counts when the notification comes; the chosen count and the price
  // labels stay as they are.
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref* /*object*/) { updateStoneNum(); }, kUpdateStone, nullptr);
}

void StoneFuseDialog::onExit() {
  DialogLayer::onExit();
  // The observer's lambda holds a plain `this`, so it must not outlast the dialog's time in the
  // scene. Each onEnter registers it again.
  engine::NotificationCenter::getInstance()->removeObserver(this, kUpdateStone);
}

bool StoneFuseDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  return trackTapOutside(closeNode_.get(), touch);
}

// Closes only when the tap tracked by onTouchBegan also ends outside closeNode.
void StoneFuseDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  if (isTapOutside(closeNode_.get(), touch))
    onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}
