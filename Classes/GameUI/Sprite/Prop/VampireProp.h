// The prop a hurt enemy throws that heals the player's character: it hops and flies into the
// centre of the character's box (HopProp.h) and heals kHealing x the stage's health
// coefficient at level 1, twice that above; above level 2 the character also gets the short
// buff kBuff (value kBuffValue for kBuffSeconds). It shows "FKxixue" at 0.8 with the particle
// the resource "VAMPIREPROPPARTICLE" names, and has no `GoodsDropInfo` row.
//
// Registered by class name ("VampireProp"). Ownership: as every prop. GL thread only.
#pragma once

#include "GameUI/Sprite/Prop/HopProp.h"
#include "Model/Base/ClassRegistration.h"

class VampireProp : public HopProp {
  DECLARE_CLASS(VampireProp)

  static constexpr const char* kArmature = "FKxixue";
  static constexpr const char* kParticleKey = "VAMPIREPROPPARTICLE";
  static constexpr int kHealing = 15;
  static constexpr int kBuff = 10;
  static constexpr int kBuffValue = 100;
  static constexpr float kBuffSeconds = 2.0f;

  std::string getClassName() const override { return CLAZZ; }

 protected:
  VampireProp() = default;
  [[nodiscard]] bool init(const std::string& className) override;
  void pay(float k) override;
};
