// Completes the class registry once the configuration database can be read: the names the
// battle creates by configuration row (bullets "Bullet_<id>", enemies "Enemy_<id>", props
// "Prop_<id>", debris "ElementBodySprite_<name>"), the two special props, the blood debris and
// the trigger actions, each with its class's creator. Run once by the start-up sequence, after
// the databases are open and before any battle.
//
// None of the sprite or action classes exists yet, so there is nothing to register: the
// registration logs how many names the registry holds, and each class adds its step here as
// it arrives. A table that cannot be read adds no names.
//
// A singleton without state, made on first use and never destroyed. GL thread only.
#pragma once

class RegisterSevice {
 public:
  static RegisterSevice* getInstance();

  void registerClass();

 private:
  RegisterSevice() = default;
};
