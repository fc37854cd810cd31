// The pointing hand of a tutorial step ("GuideLayer", root class "GuideLayer"): the hand
// (member "guideNode") over a highlighted rectangle of the screen, with two touch rules while
// the dialog is shown (its touch listener installed):
//   - lock range: a touch that begins outside the rectangle is swallowed; one inside goes on
//     to the screen below, so the highlighted control receives it;
//   - auto next: a touch that begins inside the rectangle moves the tutorial on
//     (`GuideService::nextGuide`), and goes on to the screen below as well.
// Without lock range every touch goes on. The hand's timelines are "cbGuide_<number>".
//
// Screens also use it as a decorative hand on one of their nodes (`addGuideDialogToNode`):
// then it is never shown as a dialog and takes no touches.
//
// Once read, the dialog is not fitted again when it enters a scene; the hand takes the
// small-screen factors.
//
// Owned through reference counting; the tutorial runner or the screen that added it holds it
// through its parent. GL thread only.
#pragma once

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "Service/Game/GuideOverlays.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class GuideDialog : public Screen<GuideDialog, DialogLayer>, public GuideHand {
 public:
  static constexpr const char* kFileName = "GuideLayer";
  static constexpr const char* kClassName = "GuideLayer";
  // The name of a decorative hand among its node's siblings, and its z-order there.
  static constexpr const char* kNodeName = "GuideDialog";
  static constexpr int kOnNodeZOrder = 100000;

  CREATE_FUNC(GuideDialog)
  static const Members& members();

  // The hand on `node`: unless the node's parent already has a child named "GuideDialog", a
  // new hand pointing at the centre of the node's box (no lock, no auto next, no rotation),
  // its hand scaled by (scaleX, scaleY), is added to the parent under that name at z-order
  // 100000. Answers the hand found or made; null for a node without a parent, when the file
  // cannot be read, or when the child of that name is no hand (logged).
  [[nodiscard]] static GuideDialog* addGuideDialogToNode(engine::Node* node, float scale);
  [[nodiscard]] static GuideDialog* addGuideDialogToNode(engine::Node* node, float scaleX,
                                                         float scaleY);

  void initGuide(const engine::Vec2& position, const engine::Rect& rect, bool lockRange,
                 bool autoNext, float rotation) override;
  // Multiplies the hand's x and y scale by sx and sy.
  void setArrowScale(float sx, float sy);
  // Runs "cbGuide_<number>"; a number the file has no timeline for is logged.
  void playTimeLine(int number) override;
  void showHand() override { show(); }
  void hideHand() override { hide(); }

  [[nodiscard]] engine::Node* getGuideNode() const { return guideNode_.get(); }
  [[nodiscard]] const engine::Rect& getRect() const { return rect_; }
  [[nodiscard]] bool getLockRange() const { return lockRange_; }
  [[nodiscard]] bool getAutoNext() const { return autoNext_; }

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

 protected:
  GuideDialog() = default;

 private:
  engine::RefPtr<engine::Node> guideNode_;
  bool lockRange_ = false;
  bool autoNext_ = false;
  engine::Rect rect_;
};
