#include "Action/PlaySoundAction.h"

#include "Model/Config/PlaySoundInfo.h"
#include "Service/Game/SoundService.h"

void PlaySoundAction::exec(GameEvent* event) {
  PlaySoundInfo* row = getEventRow<PlaySoundInfo>(event);
  if (!row)
    return;
  // The sound's id serves only a later stop; a level script never stops its sounds.
  static_cast<void>(
      SoundService::getInstance()->playEffect(row->getResName(), row->getLoop() != 0));
}
