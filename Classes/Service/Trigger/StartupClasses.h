// What the start-up registration (RegisterSevice) needs of the layers above it: the creators of
// the classes it enters in the class registry by name. The sprites, their behaviours and the
// trigger actions live above the trigger system, so their layer answers these and the launch
// registers the answer (`AppDelegate::registerLayerSeams`).
//
// The lists are in the order the registration enters them. GL thread only.
#pragma once

#include <string>
#include <vector>

#include "Model/Base/ClassFactory.h"
#include "Util/RegisteredPresenter.h"

struct StartupCreators {
  struct Named {
    std::string name;
    CreateInstanceFunc creator;
  };
  // The two special props.
  std::vector<Named> specialProps;
  // The creators of the per-row names: bullets ("Bullet_" + id), enemies ("Enemy_" + id),
  // props ("Prop_" + id), body debris ("ElementBodySprite_" + name) and blood
  // ("ElementBloodSprite_" + name).
  CreateInstanceFunc bullet = nullptr;
  CreateInstanceFunc enemy = nullptr;
  CreateInstanceFunc prop = nullptr;
  CreateInstanceFunc bodyDebris = nullptr;
  CreateInstanceFunc blood = nullptr;
  // The trigger actions, the enemy behaviours and the bullet behaviours, by class name.
  std::vector<Named> actions;
  std::vector<Named> enemyBehaviours;
  std::vector<Named> bulletBehaviours;
};

class StartupClasses : public RegisteredPresenter<StartupClasses> {
 public:
  [[nodiscard]] virtual const StartupCreators& creators() const = 0;

 protected:
  ~StartupClasses() = default;
};
