// What the six share cards have in common: a dialog with the player's hero figure, the
// achievement's texts, a share and a back button. Every share screen file binds, besides the
// card's own members, "bjNode", "leftNode" (big-screen fit), "middleNode" (small-screen fit),
// "roleNode" (the holder of the hero figure: its children are tagged with skin numbers),
// "backControl" ("onBack"), "shareControl" ("onShare"), "particle" (restarted once loaded) and
// "shareLayer".
//
// Sharing: the press is ignored while one is being prepared (the click guard); the card is drawn
// without its two buttons into "MyCurScene.png" in the writable folder, and after the card's
// delay its share text (the card's text key formatted with one of its labels) goes to the
// platform (`JniService::share`). A success counts the share (the share task and achievement)
// and closes the card; a failure lets the player try again. The platform's answers hold a
// reference on the card, so an answer after the card was closed counts as well and touches
// nothing freed.
//
// While a card lives the news banner and the world boss announcement are off. Owned through
// reference counting; the scene it is added to holds it, and each pending platform answer. GL
// thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/ScreenMember.h"
#include "GameUI/Layer/ScreenSelector.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystemQuad.h"

class ShareBase : public DialogLayer {
 public:
  // The picture the platform's share takes.
  static constexpr const char* kPictureName = "MyCurScene.png";
  static constexpr float kShareDelay = 0.3f;

  ~ShareBase() override;

  // The hero figure of the worn skin under "roleNode" (see the source).
  void addRole();
  // Shows or hides the back and share buttons.
  void setButtonVisible(bool visible);
  // Draws the card into the share picture; answers whether it was written.
  [[nodiscard]] bool addScreenshot();
  // Counts a successful share: the share task and the share achievement; clears the guard.
  void shareCallback();
  // Grants the first three goods of the gift bag and shows them; answers what was granted. The
  // caller's save step holds the grant.
  [[nodiscard]] std::map<int, int> addShareGoods(int giftBagId);

  void onShare(engine::Ref* sender, engine::Control::EventType event);
  void onBack(engine::Ref* sender, engine::Control::EventType event);
  // A card off the scene for good runs its close callback at once: a platform answer still
  // pending holds the card, and must not hold the screen that opened it (a finished battle's).
  void cleanup() override;

  void onEnter() override;

 protected:
  ShareBase();

  // The card's own members followed by those every share screen file has: the card's table.
  template <typename X>
  static std::vector<ScreenMember<X>> withBaseMembers(std::vector<ScreenMember<X>> own);
  template <typename X>
  static std::vector<ScreenSelector<X>> baseSelectors();

  // The work of a loaded file common to the cards: the fit, the outlines, the particles.
  void baseLoaded();

  // The card's share text key, the label whose text fills it, its "location" report (0 for
  // none) and its delay.
  [[nodiscard]] virtual const char* shareTextKey() const = 0;
  [[nodiscard]] virtual engine::Label* shareTextLabel() const = 0;
  [[nodiscard]] virtual int location() const { return 0; }
  [[nodiscard]] virtual float shareDelay() const { return kShareDelay; }
  // A successful share; the default counts it and closes the card.
  virtual void onShareSuccess();
  // A failed one; the default lets the player try again with the buttons shown.
  virtual void onShareFailure();
  // Before the card closes by its back button.
  virtual void beforeBack() {}

  engine::RefPtr<engine::Node> bjNode_;
  engine::RefPtr<engine::Node> leftNode_;
  engine::RefPtr<engine::Node> middleNode_;
  engine::RefPtr<engine::Node> roleNode_;
  engine::RefPtr<engine::ControlButton> backControl_;
  engine::RefPtr<engine::ControlButton> shareControl_;
  engine::RefPtr<engine::ParticleSystemQuad> particle_;
  engine::RefPtr<engine::Node> shareLayer_;

 private:
  void handShareOver();
};

template <typename X>
std::vector<ScreenMember<X>> ShareBase::withBaseMembers(std::vector<ScreenMember<X>> own) {
  using Node = engine::RefPtr<engine::Node> X::*;
  using Button = engine::RefPtr<engine::ControlButton> X::*;
  using Particles = engine::RefPtr<engine::ParticleSystemQuad> X::*;
  const std::vector<ScreenMember<X>> shared = {
      {"bjNode", static_cast<Node>(&ShareBase::bjNode_)},
      {"leftNode", static_cast<Node>(&ShareBase::leftNode_)},
      {"middleNode", static_cast<Node>(&ShareBase::middleNode_)},
      {"roleNode", static_cast<Node>(&ShareBase::roleNode_)},
      {"backControl", static_cast<Button>(&ShareBase::backControl_)},
      {"shareControl", static_cast<Button>(&ShareBase::shareControl_)},
      {"particle", static_cast<Particles>(&ShareBase::particle_)},
      {"shareLayer", static_cast<Node>(&ShareBase::shareLayer_)}};
  own.insert(own.end(), shared.begin(), shared.end());
  return own;
}

template <typename X>
std::vector<ScreenSelector<X>> ShareBase::baseSelectors() {
  using Handler = typename ScreenSelector<X>::Handler;
  return {{"onShare", static_cast<Handler>(&ShareBase::onShare)},
          {"onBack", static_cast<Handler>(&ShareBase::onBack)}};
}
