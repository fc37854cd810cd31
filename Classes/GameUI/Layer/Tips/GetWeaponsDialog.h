// The reveal of a newly owned weapon or wingman, read from "GetLayer" (root class "GetLayer").
// The caller reads it, says what to reveal (`showWeapon` or `showWingman`, shown on the node
// "gunNode") and adds it to the running scene as the overlay "GetWeaponsDialog". The file plays
// its opening "tlInto" on load; when "tlInto" ends the reveal takes itself away, and goods
// queued with `setAfterShowItem` open a goods dialog at that moment whose closing leads to
// `UiService::showAfterLayer` (the remembered dialog or the screen a gift pack asked for).
// Without queued goods nothing else happens. The particle system "particle" restarts once the
// file is read.
//
// A wingman is shown as itself (`WingmanBase` without a character) at its configured scale /
// 100 x 2.5, playing "wait_3"; the reveal keeps it until it closes. A wingman that cannot be
// made is stood for by its goods picture (logged); one without its `WingmanInfo` row, or then
// without its goods row, shows nothing (logged).
//
// Owned through reference counting; the running scene holds it while it is shown. It is its
// animation manager's delegate only while it is in a scene. GL thread only.
#pragma once

#include <map>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Sprite/Wingman/WingmanBase.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"
#include "engine/ui/ParticleSystemQuad.h"

class GetWeaponsDialog : public Screen<GetWeaponsDialog, DialogLayer>,
                         public engine::CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFileName = "GetLayer";
  static constexpr const char* kClassName = "GetLayer";
  // The overlay name of the reveal on the running scene.
  static constexpr const char* kOverlayName = "GetWeaponsDialog";
  // The opening reveal; its end closes the dialog.
  static constexpr const char* kIntoTimeline = "tlInto";
  static constexpr float kWingmanDisplayFactor = 2.5f;

  CREATE_FUNC(GetWeaponsDialog)
  static const Members& members();

  // The weapon's reveal armature on "gunNode": a gun for every weapon type but 3 (a knife).
  void showWeapon(int weaponId, int weaponType);
  // The wingman on "gunNode"; nothing (logged) for an id without a configuration row.
  void showWingman(int wingmanId);
  // Replaces the queued goods with these.
  void setAfterShowItem(const std::map<int, int>& goods) { afterShowItems_ = goods; }

  [[nodiscard]] engine::Node* getGunNode() const { return gunNode_.get(); }

  void completedAnimationSequenceNamed(const char* name) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  GetWeaponsDialog() = default;

 private:
  engine::RefPtr<engine::ParticleSystemQuad> particle_;
  engine::RefPtr<engine::Node> gunNode_;
  std::map<int, int> afterShowItems_;
  // The wingman shown, outermost of its chain; its figure is on "gunNode".
  engine::RefPtr<WingmanBase> wingman_;

  // A sprite of the goods picture, or null (logged) without a catalogue row.
  [[nodiscard]] static engine::Node* goodsPictureOf(int goodsId);
};
