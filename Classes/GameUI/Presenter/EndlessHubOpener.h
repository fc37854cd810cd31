// The endless hub after an endless battle: a new `EndlessLayerNew` told to return to the lobby
// on back replaces the running scene; nothing (logged) when its file cannot be read.
//
// One process-wide instance, never destroyed; the start-up registers it as the endless hub
// presenter. GL thread only.
#pragma once

#include "Service/Game/EndlessHubPresenter.h"

class EndlessHubOpener : public EndlessHubPresenter {
 public:
  [[nodiscard]] static EndlessHubOpener* getInstance();

  void returnToEndlessHub() override;

 private:
  EndlessHubOpener() = default;
};
