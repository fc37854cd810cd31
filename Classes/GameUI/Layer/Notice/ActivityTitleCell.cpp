/*
 * Fits an activity page's header to the length of its description. Loading records the heights and
 * positions the layout file gives, and `setContent` computes each new layout from those records
 * plus the current growth, never from the last result, so it can be called repeatedly without the
 * header drifting. It has to run after loading, which also creates the description label.
 */
#include "GameUI/Layer/Notice/ActivityTitleCell.h"

#include "Dao/DictionaryDao.h"
#include "Service/Language/LanguageService.h"
#include "Util/MultiColorLabel.h"

namespace {

constexpr float kChineseFontSize = 24.0f;
constexpr float kOtherFontSize = 30.0f;

void moveToY(engine::Node* node, float y) {
  if (node)
    node->setPosition(engine::Vec2(node->getPosition().x, y));
}

}  // namespace

const ActivityTitleCell::Members& ActivityTitleCell::members() {
  static const Members table = {{"titleSprite9", &ActivityTitleCell::titleSprite9_},
                                {"titleLabel", &ActivityTitleCell::titleLabel_},
                                {"contentLayer", &ActivityTitleCell::contentLayer_}};
  return table;
}

void ActivityTitleCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
  cellHeight_ = getContentSize().height;
  if (titleLabel_)
    titleY_ = titleLabel_->getPosition().y;
  if (titleSprite9_)
    plateY_ = titleSprite9_->getPosition().y;
  if (!contentLayer_) {
    // Without this node `description_` stays null, and `setContent` then stops after the title and
    // its plate, leaving the growth at 0.
    LOG_WARNING("the activity header has no \"contentLayer\"; it shows no description");
    return;
  }
  contentY_ = contentLayer_->getPosition().y;
  const engine::Size area = contentLayer_->getContentSize();
  contentHeight_ = area.height;
  const float fontSize =
      LanguageService::getInstance()->getLanguage() == 0 ? kChineseFontSize : kOtherFontSize;
  description_ = MultiColorLabel::create(
      "", area.width, area.height, engine::Color3B::WHITE,
      DictionaryDao::getInstance()->findInfoStringValue("FONTSNAME0"), fontSize, {});
  if (description_)
    contentLayer_->addChild(description_.get());
}

void ActivityTitleCell::setContent(const std::string& titleKey, const std::string& descriptionKey) {
  LanguageService* language = LanguageService::getInstance();
  if (titleLabel_)
    titleLabel_->setString(language->getInternationString(titleKey));
  if (titleSprite9_ && titleLabel_) {
    // The plate takes its width from the title label, so the new title has to be set first.
    titleSprite9_->setPreferredSize(engine::Size(titleLabel_->getContentSize().width + kPlateMargin,
                                                 titleSprite9_->getPreferredSize().height));
  }
  if (!description_)
    return;  // no description area: logged when the file was read
  description_->setString(descriptionKey.empty() ? ""
                                                 : language->getInternationString(descriptionKey));
  // The label must fit its height to the new text before its size is read below.
  description_->autoSetHeight();
  const engine::Size grown = description_->getContentSize();
  contentLayer_->setContentSize(grown);
  // With a loaded height of 40, a text 100 high gives a growth of 60, and a later one 30 high
  // gives -10, which makes the cell 10 lower than loaded.
  growth_ = grown.height - contentHeight_;
  setContentSize(engine::Size(getContentSize().width, cellHeight_ + growth_));
  moveToY(titleSprite9_.get(), plateY_ + growth_);
  moveToY(titleLabel_.get(), titleY_ + growth_);
  moveToY(contentLayer_.get(), contentY_ + growth_);
}
