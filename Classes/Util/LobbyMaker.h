// The lobby that `SceneManager::returnToMainScene` goes back to. The lobby is a screen of
// GameUI, so GameUI makes it and the start-up registers the maker; with none registered no
// lobby can be made and the scenes stay as they are.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"

namespace engine {
class Layer;
}

class LobbyMaker : public RegisteredPresenter<LobbyMaker> {
 public:
  virtual ~LobbyMaker() = default;

  // A new lobby layer, autoreleased; null when it cannot be made.
  [[nodiscard]] virtual engine::Layer* makeLobby() = 0;
};
