// A particle effect on the wingman. In battle it flies beside the wingman on the same layer, one
// z level below it, at the centre of the first collider body of bone `boneParentName`
// (mirrored when the wingman faces left), turned with bone `boneName` and emitting at
// `initialAngle` (180 - `initialAngle` facing left), scaled by `battleScale` %. On screens it is
// shown inside the picture instead, on a bone of its own under `boneParentName`, scaled by
// `showScale` %.
//
// A particle file that does not load leaves the wingman without the effect (logged).
// Parameters: a `WingmanParticleInfo` row. Holds its particle system. GL thread only.
#pragma once

#include "GameUI/Sprite/Wingman/WingmanDecorator.h"
#include "Model/Config/WingmanParticleInfo.h"
#include "engine/ui/ParticleSystemQuad.h"

class WingmanParticle : public WingmanDecorator {
  DECLARE_CLASS(WingmanParticle)

  // The name of the screen form's bone: `boneParentName` + this.
  static constexpr const char* kChildBoneSuffix = "_child";

  std::string getClassName() const override { return CLAZZ; }
  [[nodiscard]] bool setWingman(WingmanBase* inner, int decoratorId) override;
  // Follows the wingman (battle; see the top of the file).
  void move(float dt) override;
  // Takes the effect off its layer.
  void destroy() override;
  // The effect, or null when its file does not load.
  [[nodiscard]] engine::ParticleSystemQuad* getParticle() const { return particle_.get(); }

 protected:
  [[nodiscard]] bool initInfo() override;

 private:
  [[nodiscard]] bool makeParticle();
  void showInPicture();
  // The wingman's facing times the world x skew of bone `boneName`, in degrees; 0 without it.
  float boneRotation();
  // Where the effect goes on the wingman's layer.
  engine::Vec2 placeOnLayer();

  engine::RefPtr<WingmanParticleInfo> info_;
  engine::RefPtr<engine::ParticleSystemQuad> particle_;
};
