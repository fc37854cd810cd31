// What the trigger dispatcher reads of the running battle for every event it tests: the
// player's character and the allied character (null when there is none), the score and the
// number of the last stop point reached. The battle controller implements it and hands it to
// `TriggerService::setBattleState` for the life of the battle.
#pragma once

namespace engine {
class Node;
}

class TriggerBattleState {
 public:
  virtual ~TriggerBattleState() = default;
  [[nodiscard]] virtual engine::Node* getUserRole() const = 0;
  [[nodiscard]] virtual engine::Node* getNpc() const = 0;
  virtual int getScore() const = 0;
  virtual int getStopNum() const = 0;
};
