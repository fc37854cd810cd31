// The sprite a level-script action addresses by the trigger row's `execTarget`: with a name,
// the named object of that name, else the sprite the event's target finds under it (an
// obstacle also reads its map properties, ObstaclesBase::getTargetByName); without a name, the
// event's target. Named objects are kept by the handle of their life, so a sprite that left
// the battle is found by no name. Null (logged once, naming the action) when nothing answers.
// GL thread only.
#pragma once

class GameEvent;
class SpriteBase;
class TriggerInfo;

namespace ScriptTarget {

[[nodiscard]] SpriteBase* addressed(GameEvent& event, const TriggerInfo& trigger,
                                    const char* action);

}  // namespace ScriptTarget
