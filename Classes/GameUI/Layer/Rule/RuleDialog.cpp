/*
 * Shows a rules text in one of two labels, picked by the dialog's kind. Creation takes two steps:
 * loading the file runs onNodeLoaded, which puts both labels into the text area still empty, and
 * initWithType then fills the one that suits the kind. A tap outside the panel ends in onClose,
 * just as the close button does.
 */
#include "GameUI/Layer/Rule/RuleDialog.h"

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Service/Game/SoundService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "Util/MultiColorLabel.h"
#include "engine/ui/Label.h"

namespace {

// Room for a rules text with its number filled in.
constexpr std::size_t kRuleTextSize = 4096;

}  // namespace

const RuleDialog::Members& RuleDialog::members() {
  static const Members table = {{"contentLayer", &RuleDialog::contentLayer_},
                                {"closeControl", &RuleDialog::closeControl_},
                                {"closeNode", &RuleDialog::closeNode_}};
  return table;
}

const RuleDialog::Selectors& RuleDialog::selectors() {
  static const Selectors table = {{"onClose", &RuleDialog::onClose}};
  return table;
}

RuleDialog* RuleDialog::createInstance(EM_RULEDIALOG_TYPE kind) {
  // The overload without arguments comes from Screen. The file has been read when it returns, so
  // the labels exist before initWithType writes to them.
  RuleDialog* dialog = createInstance();
  if (dialog)
    dialog->initWithType(kind);
  return dialog;
}

// Null tells initWithType that the plain label is not used: 3 gives "endless_rule", while 2 gives
// null and leads on to the coloured label.
const char* RuleDialog::plainTextKey(int kind) {
  switch (kind) {
    case EM_RULEDIALOG_PVP:
      return "pvp_rule";
    case EM_RULEDIALOG_ENDLESS:
      return "endless_rule";
    case EM_RULEDIALOG_TREASURE_BOX:
      return "rule_desc";
    case EM_RULEDIALOG_WORLD_BOSS:
      return "world_boss_rule_desc";
    default:
      return nullptr;
  }
}

void RuleDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  if (!contentLayer_) {
    LOG_WARNING("rules: the screen file has no \"contentLayer\"; the text cannot be shown");
    // Leaves both labels null, which initWithType checks before it touches contentLayer_.
    return;
  }
  const engine::Size area = contentLayer_->getContentSize();
  plainLabel_ = engine::Label::createWithSystemFont("", "", kFontSize);
  plainLabel_->setPosition(engine::Vec2(area.width / 2, area.height / 2));
  contentLayer_->addChild(plainLabel_.get());
  const std::string font = DictionaryDao::getInstance()->findInfoStringValue("FONTSNAME0");
  colourLabel_ = MultiColorLabel::create("", area.width, area.height, engine::Color3B::WHITE, font,
                                         kFontSize, {});
  if (colourLabel_)
    contentLayer_->addChild(colourLabel_.get());
}

void RuleDialog::initWithType(EM_RULEDIALOG_TYPE kind) {
  if (!plainLabel_)
    return;  // no text area: logged when the file was read
  if (const char* key = plainTextKey(kind)) {
    // Height 0 sets no fixed height; a fixed one could cut off a long text.
    plainLabel_->setDimensions(contentLayer_->getContentSize().width, 0);
    plainLabel_->setString(LanguageService::getInstance()->getInternationString(key));
    return;
  }
  // Reached only without a plain key, so an unknown kind stops here, as does kind 2 when its label
  // could not be made.
  if (kind != EM_RULEDIALOG_ROULETTE || !colourLabel_)
    return;
  const int luckyPoints = GoodsDao::getInstance()->getGamePlayerPropsNumById(kLuckyPoints);
  const std::string pattern = LanguageService::getInstance()->getInternationString("active_rule");
  colourLabel_->setString(ConfigFormat::format(pattern, kRuleTextSize, luckyPoints));
}

void RuleDialog::onEnter() {
  DialogLayer::onEnter();
  show();
}

bool RuleDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  return trackTapOutside(closeNode_.get(), touch);
}

void RuleDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  // onClose ignores both arguments, which is why a null sender will do; code added there must not
  // rely on the sender.
  if (isTapOutside(closeNode_.get(), touch))
    onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}

void RuleDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  hide();
  // Stays last, since leaving the parent may drop the last reference and destroy the dialog.
  removeSelf();
}
