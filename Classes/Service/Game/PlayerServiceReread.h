// The player service as the database layer's listener: once the save file is open again the
// player's state is read from it again (`PlayerService::init`).
//
// One process-wide instance, never destroyed; the start-up registers it as the listener of the
// save's reopening. It makes the player service only when told. GL thread only.
#pragma once

#include "Service/DataBase/SaveReopenListener.h"

class PlayerServiceReread : public SaveReopenListener {
 public:
  [[nodiscard]] static PlayerServiceReread* getInstance();

  void saveReopened() override;

 private:
  PlayerServiceReread() = default;
};
