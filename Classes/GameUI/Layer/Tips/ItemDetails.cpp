/*
 * Drives one panel that shows a goods, a skill or a coloured text. Each of the three show methods
 * runs its own timeline, writes its labels and passes a height to `fitHeight`, which resizes the
 * background and the panel together. `onNodeLoaded` must have recorded the file's height first,
 * since the goods and text forms start from it. The coloured label is made on first use and then
 * kept, so the other two forms blank it.
 */
#include "GameUI/Layer/Tips/ItemDetails.h"

#include <cmath>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr int kEnglish = 0;
constexpr float kEnglishFontSize = 20.0f;
constexpr float kOtherFontSize = 24.0f;
constexpr std::size_t kFormatBuffer = 256;
const engine::Color3B kUnlockedColour(255, 172, 0);

// The name colour of a quality 1 to 5; false for other qualities.
[[nodiscard]] bool qualityColour(int quality, engine::Color3B* colour) {
  static const engine::Color3B colours[] = {
      {136, 136, 136}, {2, 255, 23}, {13, 103, 255}, {221, 15, 255}, {254, 222, 8}};
  if (quality < 1 || quality > 5)
    return false;
  *colour = colours[quality - 1];
  return true;
}

std::string localised(const char* key) {
  return LanguageService::getInstance()->getInternationString(key);
}

}  // namespace

const ItemDetails::Members& ItemDetails::members() {
  static const Members table = {
      {"rootNode", &ItemDetails::rootNode_},        {"skillNode", &ItemDetails::skillNode_},
      {"contentNode", &ItemDetails::contentNode_},  {"bgScale9", &ItemDetails::bgScale9_},
      {"iconCCB", &ItemDetails::iconCCB_},          {"nameLabel", &ItemDetails::nameLabel_},
      {"detailsLabel", &ItemDetails::detailsLabel_}};
  return table;
}

std::vector<ScreenLoaderPair> ItemDetails::screenLoaders() {
  return {EveryDayRewardCell::ownLoader(), ownLoader()};
}

void ItemDetails::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService::getInstance()->nodeScaleAdjust(this, true);
  // The panel is the details; its icon offers none of its own.
  if (iconCCB_)
    iconCCB_->setShowTips(false);
  // Recorded before `fitHeight` changes the background. Starting from this value each time keeps a
  // long description from making the panel taller for the next goods.
  if (bgScale9_)
    baseHeight_ = bgScale9_->getPreferredSize().height;
}

void ItemDetails::showDetails(const std::string& iconPath, const std::string& name,
                              const std::string& description, int quality, int goodsId) {
  runTimeline("TLItem");
  // Count 0: the panel shows no amount.
  if (iconCCB_)
    iconCCB_->initCell(iconPath, name, description, quality, 0, goodsId);
  if (nameLabel_)
    nameLabel_->setString(name);
  if (detailsLabel_)
    detailsLabel_->setString(description);
  clearColorDesc();
  engine::Color3B colour;
  // Quality 3 reads entry 2, (13, 103, 255). A quality outside 1 to 5 leaves the label's present
  // colour.
  if (nameLabel_ && qualityColour(quality, &colour))
    nameLabel_->setColor(colour);
  float height = baseHeight_;
  if (detailsLabel_) {
    // Measured after `setString`, because the text decides the label's height. The lower edge is
    // taken as y less height: y 100 and height 120 put it at -20, so the panel grows by the margin
    // plus 20, any fraction dropped. A label that ends at or above the margin adds nothing.
    const float labelY = detailsLabel_->getPositionY();
    const float labelHeight = detailsLabel_->getContentSize().height;
    if (labelY - labelHeight < kDetailsMargin)
      height += std::trunc(labelHeight + kDetailsMargin - labelY);
  }
  fitHeight(height);
}

void ItemDetails::showSkill(int unlocked, int stars, const std::string& name,
                            const std::string& description) {
  runTimeline("TLSkill");
  if (nameLabel_)
    nameLabel_->setString(name);
  clearColorDesc();
  engine::Label* lines[] = {skillLine(1), skillLine(2), skillLine(3)};
  for (engine::Label* line : lines) {
    // One absent line leaves all the skill lines and the panel's height as they were.
    if (!line)
      return;
  }
  if (unlocked == 0) {
    lines[0]->setString(localised("skill_1"));
    lines[1]->setColor(engine::Color3B::GRAY);
    // The star count is filled into the translated text, which names what unlocks the skill.
    lines[2]->setString(ConfigFormat::format(localised("need_star"), kFormatBuffer, stars));
  } else {
    lines[0]->setString(localised("skill_5"));
    lines[1]->setColor(kUnlockedColour);
    // Emptied so that the star condition of a locked skill shown earlier does not remain.
    lines[2]->setString("");
  }
  // The description has to be set before the loop below, which measures the lines.
  lines[1]->setString(description);
  float height = kSkillFrameHeight;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      const engine::Label* above = lines[i - 1];
      // Each line starts where the one above ends: a first line at y 200 with height 30 puts the
      // second at 170, and a second of height 60 puts the third at 110. The panel's height is the
      // frame plus the three line heights.
      lines[i]->setPositionY(above->getPositionY() - above->getContentSize().height);
    }
    height += lines[i]->getContentSize().height;
  }
  fitHeight(height);
}

void ItemDetails::showColorDesc(const std::string& text) {
  runTimeline("TLContent");
  if (MultiColorLabel* label = colorDescLabel())
    label->setString(text);
  // The coloured label is created at the content node's size, so the panel goes back to the file's
  // height, undoing any earlier fit.
  fitHeight(baseHeight_);
}

void ItemDetails::runTimeline(const char* name) {
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(name);
}

void ItemDetails::fitHeight(float height) {
  if (bgScale9_)
    bgScale9_->setPreferredSize(engine::Size(bgScale9_->getPreferredSize().width, height));
  setContentSize(engine::Size(getContentSize().width, height));
  // The root follows the panel's upper edge, so its children keep their distance from the top when
  // the height changes.
  if (rootNode_)
    rootNode_->setPositionY(height);
}

void ItemDetails::clearColorDesc() {
  if (colorDesc_)
    colorDesc_->setString("");
}

engine::Label* ItemDetails::skillLine(int tag) const {
  return skillNode_ ? dynamic_cast<engine::Label*>(skillNode_->getChildByTag(tag)) : nullptr;
}

MultiColorLabel* ItemDetails::colorDescLabel() {
  // Answers the label already made, or null when there is no node to hold one.
  if (colorDesc_ || !contentNode_)
    return colorDesc_.get();
  // The language is read only when the label is made, so the font size stays as chosen then.
  const float fontSize =
      LanguageService::getInstance()->getLanguage() == kEnglish ? kEnglishFontSize : kOtherFontSize;
  const engine::Size& view = contentNode_->getContentSize();
  colorDesc_ = MultiColorLabel::create(
      "", view.width, view.height, engine::Color3B::WHITE,
      DictionaryDao::getInstance()->findInfoStringValue("FONTSNAME0"), fontSize, nullptr);
  if (!colorDesc_)
    return nullptr;
  contentNode_->addChild(colorDesc_.get());
  return colorDesc_.get();
}
