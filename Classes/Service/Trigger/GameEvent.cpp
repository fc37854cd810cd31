/*
 * Hands out reusable events and stores and reads their named data. An idle or new event is reset
 * by create, addData fills its slots, the typed getters check a datum's generic before casting its
 * address, and giveBack empties the event and returns it to the list. The data hold addresses of
 * variables, so those variables must outlive the reads.
 */
#include "Service/Trigger/GameEvent.h"

#include "Model/Base/ModelBase.h"
#include "engine/scene/Node.h"

namespace {

const std::string kTargetName = "target";
const std::string kValueMapName = "valueMap";

[[nodiscard]] bool isModel(const Condition* value) {
  return value && value->getType() == DataType::MODEL && value->getAddress() != nullptr;
}

}  // namespace

const char* const GameEvent::kValueMapGeneric = "ValueMap";

std::vector<GameEvent*>& GameEvent::caches() {
  // Never destroyed: the idle events it holds stay reachable for the whole process.
  static auto* idle = new std::vector<GameEvent*>();
  return *idle;
}

std::size_t GameEvent::idleCount() {
  return caches().size();
}

// One target datum is made per event and stays bound to targetNode_ for its whole life, so
// resetting the event needs no new Condition.
GameEvent::GameEvent()
    : targetDatum_(Condition::create(DataType::MODEL, static_cast<void*>(&targetNode_), "")) {}

GameEvent* GameEvent::create(GameEventType type, engine::Node* target) {
  std::vector<GameEvent*>& idle = caches();
  GameEvent* event = nullptr;
  if (idle.empty()) {
    event = new GameEvent();
  } else {
    // The pool's reference becomes the one the autorelease below hands out.
    event = idle.back();
    idle.pop_back();
    event->inPool_ = false;
  }
  event->resetState(type, target);
  event->autorelease();
  return event;
}

Condition* GameEvent::objectDatum(engine::Node** variable) {
  return Condition::create(DataType::MODEL, static_cast<void*>(variable), "");
}

Condition* GameEvent::recordDatum(ModelBase** variable) {
  Condition* datum = Condition::create(DataType::MODEL, static_cast<void*>(variable), "");
  // Fixed at this moment: a record of another class put into the variable later leaves the generic
  // as it is.
  datum->setGeneric(*variable ? (*variable)->getClassName() : ModelBase::CLAZZ);
  return datum;
}

Condition* GameEvent::valueMapDatum(engine::ValueMap* map) {
  Condition* datum = Condition::create(DataType::MODEL, static_cast<void*>(map), "");
  datum->setGeneric(kValueMapGeneric);
  return datum;
}

void GameEvent::resetState(GameEventType type, engine::Node* target) {
  clearData();
  eventType_ = type;
  target_ = ActorRef(target);
  if (target)
    addData(kTargetName, targetDatum_.get());
}

GameEvent* GameEvent::addData(const std::string& name, Condition* value) {
  if (!value)
    return this;
  for (std::size_t i = 0; i < dataCount_; ++i) {
    if (data_[i].name == name) {
      data_[i].value = value;
      return this;
    }
  }
  // An event that carried three data before has three slots but a count of 0 after clearing, so
  // its next three additions grow nothing.
  if (dataCount_ == data_.size())
    data_.emplace_back();
  Datum& slot = data_[dataCount_++];
  slot.name.assign(name);
  slot.value = value;
  return this;
}

Condition* GameEvent::getData(const std::string& name) const {
  for (std::size_t i = 0; i < dataCount_; ++i) {
    if (data_[i].name != name)
      continue;
    Condition* value = data_[i].value.get();
    // Compared by identity, not by name, so a raiser's own datum stored under "target" is left
    // alone.
    if (value == targetDatum_.get())
      targetNode_ = target_.get();  // resolved where it is read
    return value;
  }
  return nullptr;
}

engine::Node* GameEvent::getObjectData(const std::string& name) const {
  Condition* datum = getData(name);
  if (!isModel(datum) || !datum->getGeneric().empty())
    return nullptr;
  return *static_cast<engine::Node**>(datum->getAddress());
}

bool GameEvent::holdsRecord(const Condition* value) {
  return isModel(value) && !value->getGeneric().empty() &&
         value->getGeneric() != kValueMapGeneric &&
         value->getGeneric() != ReflectBase::kReflectedView;
}

ModelBase* GameEvent::getRecordData(const std::string& name) const {
  Condition* datum = getData(name);
  if (!holdsRecord(datum))
    return nullptr;
  return *static_cast<ModelBase**>(datum->getAddress());
}

const engine::ValueMap* GameEvent::getValueMap() const {
  Condition* datum = getData(kValueMapName);
  if (!isModel(datum) || datum->getGeneric() != kValueMapGeneric)
    return nullptr;
  // No second dereference here, unlike the object and record reads: the address is the map.
  return static_cast<const engine::ValueMap*>(datum->getAddress());
}

void GameEvent::giveBack() {
  // A second entry in the list would let two create calls share one event.
  if (inPool_)
    return;
  clearData();
  target_.reset();
  targetNode_ = nullptr;
  // The list's own reference, which keeps the event alive once the autoreleased one from create is
  // dropped.
  retain();
  inPool_ = true;
  caches().push_back(this);
}

void GameEvent::clearData() {
  for (std::size_t i = 0; i < dataCount_; ++i) data_[i].value.reset();
  dataCount_ = 0;
}
