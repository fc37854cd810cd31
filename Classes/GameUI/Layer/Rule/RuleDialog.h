// The rules of one game mode in a panel ("RuleDialog", root class "RuleDialog"), chosen by
// the kind:
//   1 "pvp_rule", 3 "endless_rule", 4 "rule_desc", 5 "world_boss_rule_desc": the plain label,
//     wrapped at the width of "contentLayer" and growing in height;
//   2 "active_rule" formatted with the player's lucky points (goods 802) at opening: the
//     coloured label (its markup as `MultiColorLabel` reads it);
//   any other kind: both labels stay empty.
// A text key missing from the text table shows the key itself. The text is fixed at creation.
// "onClose" and a touch that begins and ends outside "closeNode" take the dialog away.
//
// Bound members: "contentLayer" (the text area, parent of both labels), "closeControl" (push
// button), "closeNode" (the panel). The openers add it as the overlay "RuleDialog" at (0, 0).
//
// Owned through reference counting; the running scene holds it while it is shown. GL thread
// only.
#pragma once

#include <string>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"

class MultiColorLabel;

namespace engine {
class Label;
}  // namespace engine

enum EM_RULEDIALOG_TYPE {
  EM_RULEDIALOG_PVP = 1,
  EM_RULEDIALOG_ROULETTE = 2,
  EM_RULEDIALOG_ENDLESS = 3,
  EM_RULEDIALOG_TREASURE_BOX = 4,
  EM_RULEDIALOG_WORLD_BOSS = 5,
};

class RuleDialog : public Screen<RuleDialog, DialogLayer> {
 public:
  static constexpr const char* kFileName = "RuleDialog";
  static constexpr const char* kClassName = "RuleDialog";
  static constexpr const char* kOverlayName = "RuleDialog";
  static constexpr float kFontSize = 24.0f;
  // The goods whose count "active_rule" shows.
  static constexpr int kLuckyPoints = 802;

  CREATE_FUNC(RuleDialog)
  static const Members& members();
  static const Selectors& selectors();
  using Screen::createInstance;
  // Reads the file and shows the kind's text; null (logged) when the file cannot be read.
  [[nodiscard]] static RuleDialog* createInstance(EM_RULEDIALOG_TYPE kind);

  // The text key of a kind shown by the plain label; null for kind 2 and unknown kinds.
  [[nodiscard]] static const char* plainTextKey(int kind);
  // Puts the kind's text into its label.
  void initWithType(EM_RULEDIALOG_TYPE kind);

  [[nodiscard]] engine::Label* getPlainLabel() const { return plainLabel_.get(); }
  [[nodiscard]] MultiColorLabel* getColourLabel() const { return colourLabel_.get(); }

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  void onClose(engine::Ref* sender, engine::Control::EventType event);

 protected:
  RuleDialog() = default;

 private:
  engine::RefPtr<engine::Node> contentLayer_;
  engine::RefPtr<engine::ControlButton> closeControl_;
  engine::RefPtr<engine::Node> closeNode_;
  engine::RefPtr<engine::Label> plainLabel_;
  engine::RefPtr<MultiColorLabel> colourLabel_;
};
