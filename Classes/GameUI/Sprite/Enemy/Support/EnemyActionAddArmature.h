// A second armature that goes along with its owner (a mount, a shield bearer's shield): it
// stands in a container of the owner's size in the owner's scene, added at the first frame at
// the player's character's z order plus offsetZOrder, and follows the owner's visibility,
// facing and place every frame. It plays every movement the owner plays, pauses and resumes
// with it, and its own frame and movement events reach the owner as if they came from the
// owner's armature. When a movement of the owner holding "dead" completes, the container is
// hidden and leaves the scene. The behaviour is static and is never started.
//
// The container goes with the behaviour: at the owner's next life, transform or destroy it
// leaves the scene and the extra armature calls nothing back. An armature that does not load is
// logged and left out.
// Parameters: an `EnemyAddArmatureInfo` record. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/EnemyAddArmatureInfo.h"
#include "engine/armature/Armature.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class EnemyActionAddArmature : public EnemyAction {
  DECLARE_CLASS(EnemyActionAddArmature)

  static constexpr const char* kArmatureFolder = "role";
  static constexpr const char* kDeathWord = "dead";

  ~EnemyActionAddArmature() override;

  [[nodiscard]] bool init(int actionId) override;
  void move(float dt) override;
  // Never started.
  [[nodiscard]] bool actionStart() override;
  void onPlayAnimation(const std::string& name) override;
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;
  void pause() override;
  void resume() override;
  // Preloads the extra armature.
  void loadTex() override;

  [[nodiscard]] engine::Armature* getExtraArmature() const { return extraArmature_.get(); }
  [[nodiscard]] engine::Node* getExtraContainer() const { return extraContainer_.get(); }

 private:
  void makeExtraArmature(Enemy& owner);
  // Hidden, off the scene and silent.
  void dropContainer();

  engine::RefPtr<EnemyAddArmatureInfo> addArmatureInfo_;
  engine::RefPtr<engine::Armature> extraArmature_;
  engine::RefPtr<engine::Node> extraContainer_;
};
