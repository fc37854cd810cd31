// The achievement screen, read from "AchievementLayer" (root class "AchievementLayer", with the
// title bar "TopCell"), pushed as a scene over the lobby: a grid of trophy cells, five a row and
// one per chain (`AchievementTypeCell`, tagged with its type), in a vertical scroll view of the
// size of "nestedLayer", the first row at the top; "amountLabel" counts every achievement and
// "completeLabel" those reached or claimed.
//
// While in the running scene it observes "update_achievement": without an object every cell is
// redrawn for the show list's type at its position; with a type (`IdNotification`) the cell
// of that type, and a type without a cell is ignored. Both redraw the completed count.
//
// Bound members: "upNode", "middleNode", "nestedLayer", "bjScale9", "amountLabel",
// "completeLabel", "topCCB". Owned through reference counting (autoreleased by
// `createInstance`); its scene retains it. GL thread only.
#pragma once

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/TopCell.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

class AchievementLayer : public Screen<AchievementLayer> {
 public:
  static constexpr const char* kFileName = "AchievementLayer";
  static constexpr const char* kClassName = "AchievementLayer";
  static constexpr int kColumns = 5;
  static constexpr float kCellGap = 10.0f;

  CREATE_FUNC(AchievementLayer)
  static const Members& members();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {{TopCell::kClassName, CCBLayerLoader<TopCell>::loader()}, ownLoader()};
  }

  void backCallback();
  // The observer of "update_achievement" (see the header comment).
  void updateCell(engine::Ref* object);
  [[nodiscard]] engine::ScrollView* getScrollView() const { return scrollView_.get(); }

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  AchievementLayer() = default;

 private:
  void fillGrid();
  void showCompleted();

  engine::RefPtr<engine::Node> upNode_;
  engine::RefPtr<engine::Node> middleNode_;
  engine::RefPtr<engine::Node> nestedLayer_;
  engine::RefPtr<engine::Node> bjScale9_;
  engine::RefPtr<engine::Label> amountLabel_;
  engine::RefPtr<engine::Label> completeLabel_;
  engine::RefPtr<TopCell> topCCB_;
  engine::RefPtr<engine::ScrollView> scrollView_;
};
