// The information panel shown while a finger rests on a goods icon, a skill icon or a styled
// text, read from "DetailedDialog" (root class "DetailedDialog"). It is not modal: no touch
// barrier; the UI service places, shows and hides it, one per running scene.
//
// Each fill runs its timeline ("TLItem", "TLSkill", "TLContent"), which shows its part of the
// panel, replaces what the panel showed before, and fits the height: the background
// "bgScale9" and the panel take the height of the content (widths kept) and "rootNode", which
// holds the content anchored at its top-left corner, goes to the panel's top edge.
//   - item: the icon "iconCCB" (an embedded reward icon cell, class "Activity_sign_2Dialog",
//     without its own details button), the name "nameLabel" coloured by quality 1 to 5 (other
//     qualities keep its colour) and the description "detailsLabel"; the panel keeps its
//     loaded height unless the description ends less than 24 points above the panel's bottom,
//     then it grows until that margin is 24;
//   - skill: the three lines of "skillNode" (tags 1, 2, 3), stacked from the first one down,
//     locked or unlocked; the panel is 75 plus their heights;
//   - colour description: the styled text of a `MultiColorLabel` ("text|r,g,b|size||next
//     run") in "contentNode", white by default, its view the content node's size; the panel
//     keeps its loaded height.
//
// Owned through reference counting; the running scene holds it. GL thread only.
#pragma once

#include <string>
#include <vector>

#include "GameUI/Layer/CCBLayer.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Util/MultiColorLabel.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Scale9Sprite.h"

class ItemDetails : public Screen<ItemDetails> {
 public:
  static constexpr const char* kFileName = "DetailedDialog";
  static constexpr const char* kClassName = "DetailedDialog";
  // The least margin under the item description.
  static constexpr float kDetailsMargin = 24.0f;
  // The height of a skill panel beside its three lines.
  static constexpr float kSkillFrameHeight = 75.0f;

  CREATE_FUNC(ItemDetails)
  static const Members& members();
  static std::vector<ScreenLoaderPair> screenLoaders();

  // Item variant; the texts are shown as given.
  void showDetails(const std::string& iconPath, const std::string& name,
                   const std::string& description, int quality, int goodsId);
  // Skill variant: locked (unlocked 0) says "skill_1", the description in grey and "need_star"
  // with the stars; unlocked says "skill_5" and the description in orange.
  void showSkill(int unlocked, int stars, const std::string& name, const std::string& description);
  // Colour-description variant.
  void showColorDesc(const std::string& text);

  float getBaseHeight() const { return baseHeight_; }

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  ItemDetails() = default;

 private:
  void runTimeline(const char* name);
  // The background and the panel take the height; the content goes to the top edge.
  void fitHeight(float height);
  void clearColorDesc();
  [[nodiscard]] engine::Label* skillLine(int tag) const;
  // The text box of the colour descriptions, made on first use.
  [[nodiscard]] MultiColorLabel* colorDescLabel();

  engine::RefPtr<engine::Node> rootNode_;
  engine::RefPtr<engine::Node> skillNode_;
  engine::RefPtr<engine::Node> contentNode_;
  engine::RefPtr<engine::Scale9Sprite> bgScale9_;
  engine::RefPtr<EveryDayRewardCell> iconCCB_;
  engine::RefPtr<engine::Label> nameLabel_;
  engine::RefPtr<engine::Label> detailsLabel_;
  float baseHeight_ = 0.0f;
  engine::RefPtr<MultiColorLabel> colorDesc_;
};
