/*
 * Fills and animates the dialog that raises a weapon's SS level. `initWithData` keeps the weapon,
 * looks up the step to its next level and passes control to `showStep` or, when there is none, to
 * `showMax`; the damage, stone count and chance are then worked out from that same stored weapon
 * and step. Clicks are guarded from loading until an opening timeline ends, which is reported
 * through the animation delegate set in `onEnter`. `onExit` undoes the delegate and the stone
 * observer.
 */
#include "GameUI/Layer/Weapon/StrengthenDialog.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/StrengthenDao.h"
#include "Dao/VipDao.h"
#include "GameUI/Layer/Weapon/StrengthenRules.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/StrengthenInfo.h"
#include "Model/Config/WeaponInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/NullSafeNodes.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr int kKnifeType = 3;
constexpr const char* kUpdateStone = "update_stone";
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kRed(255, 60, 60, 255);

using null_safe::setText;

void setColour(engine::Label* label, bool enough) {
  if (label)
    label->setTextColor(enough ? kWhite : kRed);
}

std::string language(const std::string& name) {
  return LanguageService::getInstance()->returnLanguageImage(name);
}

}  // namespace

const StrengthenDialog::Members& StrengthenDialog::members() {
  using D = StrengthenDialog;
  static const Members table = {{"weaponNode", &D::weaponNode_},
                                {"level_1Label", &D::level1Label_},
                                {"level_2Label", &D::level2Label_},
                                {"moneyLabel", &D::moneyLabel_},
                                {"gemsLabel", &D::gemsLabel_},
                                {"level_3Label", &D::level3Label_},
                                {"gemstoneLabel", &D::gemstoneLabel_},
                                {"probability_1Label", &D::probability1Label_},
                                {"probability_2Label", &D::probability2Label_},
                                {"hurt_1Label", &D::hurt1Label_},
                                {"hurt_2Label", &D::hurt2Label_},
                                {"hurt_3Label", &D::hurt3Label_},
                                {"synthesisControl", &D::synthesisControl_},
                                {"determineControl", &D::determineControl_},
                                {"closeControl", &D::closeControl_},
                                {"particle", &D::particle_},
                                {"infernalFx", &D::infernalFx_},
                                {"closeNode", &D::closeNode_}};
  return table;
}

const StrengthenDialog::Selectors& StrengthenDialog::selectors() {
  using D = StrengthenDialog;
  static const Selectors table = {{"onClose", &D::onClose},
                                  {"onSynthesis", &D::onSynthesis},
                                  {"onDetermine", &D::onDetermine},
                                  {"onGo", &D::onGo}};
  return table;
}

// Binds the numbered buttons to array slots, which the member table cannot do. For "go_3Control",
// `strtol` reads 3 and stops at "Control", so the button lands in slot 2. A name with a number
// outside 1 to `kPlaces`, or with another ending, goes on to the base class.
bool StrengthenDialog::onAssignCCBMemberVariable(engine::Ref* target,
                                                 const char* memberVariableName,
                                                 engine::Node* node) {
  // The place buttons "go_1Control" to "go_7Control".
  constexpr const char* kPrefix = "go_";
  const std::size_t length = std::strlen(kPrefix);
  if (target == this && std::strncmp(memberVariableName, kPrefix, length) == 0) {
    char* end = nullptr;
    const long number = std::strtol(memberVariableName + length, &end, 10);
    if (std::strcmp(end, "Control") == 0 && number >= 1 && number <= kPlaces) {
      auto* button = dynamic_cast<engine::ControlButton*>(node);
      if (node && !button)
        logWrongKind(memberVariableName, node);
      // A node of the wrong kind is logged and leaves the slot null, yet the name still counts as
      // handled, so code using the slots must check for null.
      placeControls_[static_cast<std::size_t>(number - 1)] = button;
      pushNodeToMap(memberVariableName, button);
      return true;
    }
  }
  return Screen::onAssignCCBMemberVariable(target, memberVariableName, node);
}

void StrengthenDialog::releaseBoundMembers() {
  Screen::releaseBoundMembers();
  // The slots are bound outside `members()`, so they are emptied here.
  placeControls_ = {};
}

// Tags start at 1 and slots at 0: tag 1 gives slot 0, while tag 0 or `kPlaces` + 1 gives null.
engine::ControlButton* StrengthenDialog::getPlaceButton(int tag) const {
  return tag >= 1 && tag <= kPlaces ? placeControls_[static_cast<std::size_t>(tag - 1)].get()
                                    : nullptr;
}

void StrengthenDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  // The overlay is named after its class, so that its openers find it.
  setName(kOverlayName);
  resetParticles(particle_.get());
  resetParticles(infernalFx_.get());
  // Stopped again after the reset; `initWithData` later passes `showSSEffect` whether the level is
  // above 0.
  if (infernalFx_)
    infernalFx_->stopSystem();
  setClickGuarded(true);
}

// Depends on `mark_`, so it is meaningful only after `initWithData`: a mark of 2 gives
// `kFirstStone` + 2.
int StrengthenDialog::stoneId() const {
  return GoodsDao::kFirstStone + mark_;
}

// Serves both the first fill and later refills, told apart by `filled_`. A null weapon changes
// nothing.
void StrengthenDialog::initWithData(PlayerWeapons* weapon) {
  if (!weapon)
    return;
  weapon_ = weapon;
  const bool gun = weapon->getWType() != kKnifeType;
  mark_ = gun ? weapon->getGunInfo()->getMark() : weapon->getWeaponInfo()->getMark();
  static_cast<void>(UiService::getInstance()->showWeaponAnimation(
      weaponNode_.get(), weapon->getId(), weapon->getLevel(), gun));
  // The step is looked up under the level it leads to: a weapon at level 4 asks for 5. A null
  // result is treated as the maximum level throughout the dialog.
  step_ =
      StrengthenDao::getInstance()->getStrengthenInfo(weapon->getId(), weapon->getSSLevel() + 1);
  setText(level1Label_.get(), std::to_string(weapon->getSSLevel()));
  if (level3Label_) {
    // This member takes a picture chosen by the mark, not a text.
    static_cast<void>(level3Label_->setTexture(
        DictionaryDao::getInstance()->findInfoPathValue("skin_quality", mark_)));
  }
  if (step_)
    showStep(*step_);
  else
    showMax();
  showDamage();
  UiService::getInstance()->showSSEffect(infernalFx_.get(), weapon->getSSLevel(),
                                         weapon->getSSLevel() > 0);
  if (!filled_) {
    engine::log("screen: %s opened (weapon %d at level %d)", kOverlayName, weapon->getId(),
                weapon->getSSLevel());
  }
  // Set last, because `showStep`, `showMax` and the log line above still need to know whether this
  // is the first fill.
  filled_ = true;
}

void StrengthenDialog::showStep(const StrengthenInfo& step) {
  const bool gems = step.getSSDiamond() != 0;
  // A first fill without a diamond price plays "tlInto_CH" and a refill "tlInto2_CH"; a non-zero
  // price picks the gems pair. Only the first-fill timelines lift the click guard.
  runTimeline(gems ? (filled_ ? "tlInto_gems2_CH" : "tlInto_gems_CH")
                   : (filled_ ? "tlInto2_CH" : "tlInto_CH"));
  if (gems)
    setText(gemsLabel_.get(), std::to_string(step.getSSDiamond()));
  if (determineControl_)
    determineControl_->setEnabled(true);
  setText(level2Label_.get(), std::to_string(weapon_->getSSLevel() + 1));
  setText(moneyLabel_.get(), std::to_string(step.getSSMoney()));
  setColour(moneyLabel_.get(),
            PlayerService::getInstance()->isThereEnoughMoney(step.getSSMoney(), false));
  // Reads `step_` rather than the parameter, so `step_` must already be set.
  updateStoneNum();
  setText(probability1Label_.get(), std::to_string(step.getSSChance()) + "%");
  // Without a VIP level the bonus text is emptied, which also clears what an earlier fill left
  // there.
  const bool vip = VipDao::getInstance()->findMyVipLevel() > 0;
  setText(probability2Label_.get(),
          vip ? "+" + std::to_string(StrengthenRules::vipBonus()) + "%" : std::string());
}

void StrengthenDialog::showMax() {
  runTimeline(filled_ ? "tlInto2_CH" : "tlInto_CH");
  const std::string max = LanguageService::getInstance()->getInternationString("strengthen_max");
  setText(level2Label_.get(), max);
  // There is no next step to price, so figures from an earlier fill are wiped.
  for (engine::Label* label : {moneyLabel_.get(), gemstoneLabel_.get(), probability1Label_.get(),
                               probability2Label_.get()}) {
    setText(label, "");
  }
  if (determineControl_) {
    determineControl_->setEnabled(false);
    UiService::getInstance()->setNodeToGray(determineControl_.get(), false);
  }
}

// Needs `weapon_` and `step_` from the current fill. Without a next step both damage figures are
// equal and the gain is blank.
void StrengthenDialog::showDamage() {
  const int now = weapon_->getWeaponsDps();
  setText(hurt1Label_.get(), std::to_string(now));
  if (!step_) {
    setText(hurt2Label_.get(), std::to_string(now));
    setText(hurt3Label_.get(), "");
    return;
  }
  const int level = weapon_->getSSLevel();
  // The weapon itself computes its damage, so its level is raised for one reading and put back at
  // once. With 100 now and 120 after, the gain is 20. Leaving between the two calls would keep a
  // level that was never earned.
  weapon_->setSSLevel(level + 1);
  const int after = weapon_->getWeaponsDps();
  weapon_->setSSLevel(level);
  setText(hurt2Label_.get(), std::to_string(after));
  setText(hurt3Label_.get(), std::to_string(after - now) + ")");
}

void StrengthenDialog::updateStoneNum() {
  // The observer can fire at the maximum level too; returning here keeps the label blank as
  // `showMax` left it.
  if (!step_)
    return;
  const int held = GoodsDao::getInstance()->getPlayerPropsNumById(stoneId());
  const int needed = step_->getSSNumber();
  setText(gemstoneLabel_.get(), std::to_string(held) + "/" + std::to_string(needed));
  // Holding exactly the needed number is enough: 5/5 is white, 4/5 red.
  setColour(gemstoneLabel_.get(), held >= needed);
}

// Combines the base chance and VIP bonus that `showStep` displays separately; 0 when there is no
// next step.
int StrengthenDialog::getChance() const {
  if (!step_)
    return 0;
  return StrengthenRules::chance(step_->getSSChance(), VipDao::getInstance()->findMyVipLevel(),
                                 StrengthenRules::vipBonus());
}

// The stem passes through `language` first, so a finished timeline must be compared with the
// converted name, as `completedAnimationSequenceNamed` does.
void StrengthenDialog::runTimeline(const char* stem) {
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(language(stem).c_str());
}

void StrengthenDialog::completedAnimationSequenceNamed(const char* name) {
  const std::string ended = name;
  // Refill timelines are ignored, so a refill neither lifts the guard nor advances the guide a
  // second time.
  if (ended != language("tlInto_CH") && ended != language("tlInto_gems_CH"))
    return;
  setClickGuarded(false);
  GuideService* guide = GuideService::getInstance();
  if (guide->isGuiding(-1, -1)) {
    // The dialog is handed over as the check node before the guide advances, and `guiding_`
    // records that this happened.
    guide->setCheckNode(this);
    guide->nextGuide(0);
    guiding_ = true;
  }
}

void StrengthenDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  // Without this delegate the end of the opening timeline would go unreported and the guard would
  // stay on.
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(this);
  // The callback captures `this`, so it must be removed in `onExit` before the dialog can go away.
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref* /*object*/) { updateStoneNum(); }, kUpdateStone, nullptr);
  // While a game is running, the place buttons are disabled and greyed; otherwise they keep their
  // state.
  if (!GameService::getInstance()->getGameing())
    return;
  for (const auto& place : placeControls_) {
    if (!place)
      continue;
    place->setEnabled(false);
    UiService::getInstance()->setNodeToGray(place.get(), false);
  }
}

void StrengthenDialog::onExit() {
  DialogLayer::onExit();
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(nullptr);
  engine::NotificationCenter::getInstance()->removeObserver(this, kUpdateStone);
}

bool StrengthenDialog::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
  // Claiming every touch is what lets `onTouchEnded` receive its end.
  return true;
}

void StrengthenDialog::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
  // A touch ending here closes the dialog through the close button's own handler, with a null
  // sender. Under the guard it does nothing, so a tap during the opening timeline cannot close the
  // dialog.
  if (!isClickGuarded())
    onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}
