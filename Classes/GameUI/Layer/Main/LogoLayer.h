// The logo screen, the first scene of the game: it shows the logos of the properties file and
// then runs the start-up sequence that opens the databases and leads on to the start screen.
//
// For now it is a named layer ("LogoLayer") that logs when it is shown; the logos and the
// start-up sequence come with the start-up screens. Owned through reference counting: `create`
// answers it autoreleased, its scene retains it. GL thread only.
#pragma once

#include "engine/scene/Layer.h"

class LogoLayer : public engine::Layer {
 public:
  static constexpr const char* kName = "LogoLayer";

  // A new layer, autoreleased and initialised with `init(0)`; null when the set-up fails.
  static LogoLayer* create();

  using engine::Layer::init;
  // The integer is ignored.
  virtual bool init(int unused);
  void onEnter() override;

 protected:
  LogoLayer() = default;
};
