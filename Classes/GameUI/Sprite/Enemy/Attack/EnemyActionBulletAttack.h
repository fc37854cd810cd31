// A volley: once alert, on screen and with the target inside its reach, the owner plays its
// firing movement and every frame event holding "attBullet" raises game event 302 with the
// row's volley, or the one the event names ("attBullet_1201"). Ends on completion.
// Parameters: an `EnemyBulletAttackInfo` record. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/EnemyBulletAttackInfo.h"
#include "engine/base/RefPtr.h"

class EnemyActionBulletAttack : public EnemyAction {
  DECLARE_CLASS(EnemyActionBulletAttack)

  static constexpr int kNotNow = -100;

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                    int currentFrame) override;
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;
  // Preloads the volley's bullet.
  void loadTex() override;

  [[nodiscard]] EnemyBulletAttackInfo* getBulletAttackInfo() const {
    return bulletAttackInfo_.get();
  }

 private:
  [[nodiscard]] int volleyValue() const;

  engine::RefPtr<EnemyBulletAttackInfo> bulletAttackInfo_;
};
