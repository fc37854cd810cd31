// What the database layer tells once it has opened the save file again (`DataBaseService::
// openData`, after a step that closed it): whoever holds state read from the save reads it
// again. The game services implement it (the player service re-reads the player's row, gold,
// diamonds and the remove-advertising flag) and the start-up registers it. With none
// registered the save opens again and nothing is re-read.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"

class SaveReopenListener : public RegisteredPresenter<SaveReopenListener> {
 public:
  virtual ~SaveReopenListener() = default;

  // Notifies the registered listener, if any.
  static void notifyReopened();

  // The save file is open again.
  virtual void saveReopened() = 0;
};
