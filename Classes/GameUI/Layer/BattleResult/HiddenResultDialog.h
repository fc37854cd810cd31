// `SpecialResultDialog`, the result of a won hidden section, shown over the paused battle: read
// from "Settlement_hiddenLayer" (root class "Settlement_hiddenLayer", embedding the reward
// icon cells "Activity_sign_2Dialog"). It shows the hidden enemies killed and, in a horizontal
// strip, the goods collected there left to right by ascending goods id, each with its count.
//
// "onContinue" (once: a second press before the dialog is gone does nothing) takes the dialog
// away, resumes the battle and goes on to the stage's next section. The share button is hidden
// and does nothing. Scrolling the strip hides the goods' details popup.
//
// Owned through reference counting; the scene holds it. GL thread only.
#pragma once

#include <map>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

class SpecialResultDialog : public Screen<SpecialResultDialog, DialogLayer>,
                            public engine::ScrollViewDelegate {
 public:
  static constexpr const char* kFileName = "Settlement_hiddenLayer";
  static constexpr const char* kClassName = "Settlement_hiddenLayer";
  static constexpr const char* kOverlayName = "SpecialResultDialog";
  static constexpr float kCellGap = 10.0f;

  CREATE_FUNC(SpecialResultDialog)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();
  using Screen::createInstance;
  // Reads the file and shows the kills and a copy of the goods (goods id to count); null
  // (logged) when the file cannot be read.
  [[nodiscard]] static SpecialResultDialog* createInstance(int killedEnemies,
                                                           std::map<int, int> goods);

  void initWithData(int killedEnemies, const std::map<int, int>& goods);
  // The strip of goods cells.
  [[nodiscard]] engine::ScrollView* getStrip() const { return scrollView_.get(); }

  void onContinue(engine::Ref* sender, engine::Control::EventType event);
  void onShare(engine::Ref* sender, engine::Control::EventType event);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void scrollViewDidScroll(engine::ScrollView* view) override;

 protected:
  SpecialResultDialog() = default;

 private:
  engine::RefPtr<engine::Node> downNode_;
  engine::RefPtr<engine::Node> heroImageNode_;
  engine::RefPtr<engine::Label> killLabel_;
  engine::RefPtr<engine::Node> getLayer_;
  engine::RefPtr<engine::ControlButton> continueControl_;
  engine::RefPtr<engine::ControlButton> shareControl_;
  engine::RefPtr<engine::ScrollView> scrollView_;
};
