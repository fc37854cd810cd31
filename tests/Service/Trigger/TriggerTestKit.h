// Small pieces the trigger tests share: a battle object with reflected properties (what a
// battle sprite offers the conditions), the same as a battle actor with a life that can be
// reused as a pool reuses a sprite, a trigger row made in memory, and a battle state.
#pragma once

#include <string>

#include "Model/Base/ClassFactory.h"
#include "Model/Base/IntEnc.h"
#include "Model/Base/ModelBase.h"
#include "Model/Base/ReflectBase.h"
#include "Model/Config/TriggerInfo.h"
#include "Service/Game/ActorLife.h"
#include "Service/Trigger/TriggerBattleState.h"
#include "engine/scene/Node.h"

namespace trigger_test {

// A node with the reflected properties "id", "hp", "name", "charged" (a boolean) and "info" (a
// record it holds, reached as a record because of its name).
class ProbeSprite : public engine::Node, public ReflectBase {
 public:
  static ProbeSprite* create(int id, int hp) {
    auto* sprite = new ProbeSprite();
    sprite->id = id;
    sprite->hp = hp;
    sprite->autorelease();
    return sprite;
  }
  ProbeSprite() {
    setProperty("id", DataType::INT, &id);
    setProperty("hp", DataType::INT, &hp);
    setProperty("name", DataType::STRING, &name);
    setProperty("charged", DataType::BOOL, &charged);
    setProperty("info", DataType::MODEL, &info);
  }
  ~ProbeSprite() override {
    if (info)
      info->release();
  }

  IntEnc id;
  IntEnc hp;
  std::string name;
  bool charged = false;
  ModelBase* info = nullptr;
};

// A probe that is a battle actor: its life starts when it is made; `reuse` ends it and starts
// the next one, as a pool does when it hands the sprite to a new spawn.
class ProbeActor : public ProbeSprite, public ActorLife {
 public:
  static ProbeActor* create(int id, int hp) {
    auto* actor = new ProbeActor();
    actor->id = id;
    actor->hp = hp;
    actor->autorelease();
    return actor;
  }
  ProbeActor() { startLife(*this); }
  void reuse() { startLife(*this); }
};

// A trigger row, autoreleased.
inline TriggerInfo* makeRow(int id, int eventType, const std::string& condition,
                            const std::string& actionName, int priority = 0, int count = 1,
                            int targetId = -1, int actionId = 0) {
  auto* row = ClassFactory::getInstance()->getClassByName<TriggerInfo>(TriggerInfo::CLAZZ);
  row->setId(id);
  row->setEventType(eventType);
  row->setConditionLambda(condition);
  row->setActionName(actionName);
  row->setPriority(priority);
  row->setCount(count);
  row->setTargetId(targetId);
  row->setActionId(actionId);
  return row;
}

class FixedBattleState : public TriggerBattleState {
 public:
  engine::Node* getUserRole() const override { return userRole; }
  engine::Node* getNpc() const override { return npc; }
  int getScore() const override { return score; }
  int getStopNum() const override { return stop; }

  engine::Node* userRole = nullptr;
  engine::Node* npc = nullptr;
  int score = 0;
  int stop = 0;
};

}  // namespace trigger_test
