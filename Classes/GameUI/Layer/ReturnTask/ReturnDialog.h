// The returning-player welfare, read from "WelfareDialog.ccbi" (root class "WelfareDialog"):
// three tabs ("return_task_1" to "return_task_3", `ActivityLeftCell`s in their returning-player
// form, stacked down "navigationLayer" from its top, tagged 1 to 3) and the page of the selected
// tab in "contentLayer": 1 the welcome gift (`ReturnReward`), 2 the online steps
// (`ReturnOnline`), 3 the tasks (`ReturnTask`). A tab is built afresh from the save each time it
// is selected; a tab without tasks shows an empty page, still selected.
//
// A task row's go button leaves for where the task is done (`gotoScene`: the arena for PVP wins,
// the world map for stage wins, and for boss kills the world map on the last stage reached) and
// the dialog closes. "onClose" or a tap outside "closeNode" closes it too.
//
// Owned through reference counting (autoreleased by `createInstance`); the scene it is added to
// holds it. GL thread only.
#pragma once

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Notice/ActivityLeftCell.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class ReturnDialog : public Screen<ReturnDialog, DialogLayer> {
 public:
  static constexpr const char* kFileName = "WelfareDialog.ccbi";
  static constexpr const char* kClassName = "WelfareDialog";
  static constexpr const char* kOverlayName = "ReturnDialog";
  static constexpr int kTabs = 3;
  static constexpr int kPvpWins = 3;
  static constexpr int kBossKills = 4;
  static constexpr int kStageWins = 5;

  CREATE_FUNC(ReturnDialog)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();
  using Screen::createInstance;
  // Read and showing the tab's page; null (logged) when the file cannot be read.
  [[nodiscard]] static ReturnDialog* createInstance(int index);

  // The stage the boss-kill go-to points the map at, for the highest chapter reached and the
  // highest stage opened in it: false when it points at none.
  [[nodiscard]] static bool bossStage(int chapter, int openedStage, int& pointedChapter);

  // Shows the tab's page (the flag is not used).
  void loadUI(int index, bool unused);
  void gotoScene(int type);
  [[nodiscard]] engine::Node* getPage() const;
  [[nodiscard]] ActivityLeftCell* getTab(int index) const;

  void onClose(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

 protected:
  ReturnDialog() = default;

 private:
  engine::RefPtr<engine::Node> contentLayer_;
  engine::RefPtr<engine::Node> navigationLayer_;
  engine::RefPtr<engine::Node> closeNode_;
  ActivityLeftCell* selected_ = nullptr;
};
