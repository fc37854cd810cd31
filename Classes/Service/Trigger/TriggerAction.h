// What a trigger runs: an object created by its registered class name (the trigger row's
// `actionName`) that does one thing to the battle for each event its trigger lets through.
// The action classes derive from SpriteAction (Classes/Action), which adds the reading of their
// parameter rows; the trigger system sees them only through this interface.
//
// An action object is shared by every event its trigger runs it for. Ownership: the trigger
// holds one reference. GL thread only.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

class GameEvent;

class TriggerAction : public engine::Ref {
 public:
  // Runs the action for the event; the event and its data are valid only during the call.
  virtual void exec(GameEvent* event) = 0;
  // Preloads what the parameter row with that id names; nothing by default.
  virtual void loadTex(int /*id*/) {}
  // The same for the row as a map object's properties override it; nothing by default.
  virtual void loadTex(int /*id*/, const engine::ValueMap& /*valueMap*/) {}
  // Called once after creation with the registered name; true by default.
  [[nodiscard]] virtual bool init(const std::string& /*name*/) { return true; }
  // The battle is torn down (or a new one starts): drops what the action still holds of it;
  // nothing by default.
  virtual void battleEnded() {}
};
