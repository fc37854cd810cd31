// The lobby maker of the screens: the lobby is a new `MainLayer` read from its screen file.
//
// One process-wide instance, never destroyed; the start-up registers it as the lobby maker.
// GL thread only.
#pragma once

#include "Util/LobbyMaker.h"

class MainLayerMaker : public LobbyMaker {
 public:
  [[nodiscard]] static MainLayerMaker* getInstance();

  [[nodiscard]] engine::Layer* makeLobby() override;

 private:
  MainLayerMaker() = default;
};
