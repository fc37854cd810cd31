// Completes the class registry once the configuration database can be read: the names the
// battle creates by configuration row (bullets "Bullet_<id>", enemies "Enemy_<id>", props
// "Prop_<id>", debris "ElementBodySprite_<name>"), the two special props, the blood debris and
// the trigger actions, each with its class's creator. Run once by the start-up sequence, after
// the databases are open and before any battle.
//
// The registration holds no class steps: it logs how many names the registry holds. A table
// that cannot be read adds no names.
//
// A singleton without state, made on first use and never destroyed. GL thread only.
#pragma once

class RegisterSevice {
 public:
  [[nodiscard]] static RegisterSevice* getInstance();

  void registerClass();

 private:
  RegisterSevice() = default;
};
