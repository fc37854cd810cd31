// The prop a hurt enemy throws that fills the player's skill points: it hops and flies into the
// character (HopProp.h); at level 1 it gives kSkillPoints x the stage's health coefficient, and
// a wingman's arrival hook (`setOnMoveEnd`) runs first when one is set. It shows "lj_380_gx1" at
// 0.8 with the particle "armature/prop/xihuzhao.plist", and keeps the `GoodsDropInfo` row
// kRowId when the configuration has it.
//
// Registered by class name ("SpProp"). Ownership: as every prop. GL thread only.
#pragma once

#include "GameUI/Sprite/Prop/HopProp.h"
#include "Model/Base/ClassRegistration.h"

class SpProp : public HopProp {
  DECLARE_CLASS(SpProp)

  static constexpr const char* kArmature = "lj_380_gx1";
  static constexpr const char* kParticle = "armature/prop/xihuzhao.plist";
  static constexpr int kRowId = 90001;
  static constexpr int kSkillPoints = 15;

  std::string getClassName() const override { return CLAZZ; }

 protected:
  SpProp() = default;
  [[nodiscard]] bool init(const std::string& className) override;
  void pay(float k) override;
};
