// The logo screen, the first scene of the game, read from its screen file "LogoLayer.ccbi"
// (root class "LogoLayer"): the background and the logo that fades in. The logos of the
// properties file and the start-up sequence that opens the databases and leads on to the start
// screen come with the start-up screens. The logo screen ignores the back key.
//
// Owned through reference counting: `create` answers it autoreleased, its scene retains it.
// GL thread only.
#pragma once

#include "GameUI/Layer/CCBLayer.h"

class LogoLayer : public CCBLayer {
 public:
  static constexpr const char* kName = "LogoLayer";
  static constexpr const char* kFileName = "LogoLayer.ccbi";

  // The logo screen read from its file; when the file cannot be read (logged), a bare logo
  // layer, so that the game still starts. Null only when no layer can be made at all.
  static LogoLayer* create();
  // A bare logo layer initialised with `init(0)`, autoreleased; what the file's loader makes.
  static LogoLayer* createPlain();

  using engine::Layer::init;
  // The integer is ignored.
  virtual bool init(int unused);
  void onEnter() override;
  void onKeyReleased(engine::KeyCode keyCode, engine::Event* event) override;

 protected:
  LogoLayer() = default;
};
