/*
 * Keeps the map from names to Conditions and runs a postponed registration when a lookup first
 * needs it. Destruction does not trigger it, so an unread owner never builds its Conditions.
 */
#include "Model/Base/ReflectBase.h"

ReflectBase::~ReflectBase() {
  for (auto& entry : properties_) entry.second->release();
}

void ReflectBase::setProperty(const std::string& name, DataType type, void* address,
                              const std::string& generic) {
  Condition* condition = Condition::create(type, address, name);
  if (!generic.empty())
    condition->setGeneric(generic);
  condition->retain();
  auto [slot, inserted] = properties_.try_emplace(name, condition);
  // `try_emplace` leaves an existing entry alone, so the old Condition is released and swapped by
  // hand; pointers to it obtained earlier may then dangle.
  if (!inserted) {
    slot->second->release();
    slot->second = condition;
  }
}

Condition* ReflectBase::getCondition(const std::string& name) const {
  registerPending();
  auto found = properties_.find(name);
  return found == properties_.end() ? nullptr : found->second;
}

const ReflectBase::ReflectMap& ReflectBase::getReflectMap() const {
  registerPending();
  return properties_;
}

void ReflectBase::registerPending() const {
  if (!pending_)
    return;
  const Registration registration = pending_;
  // Cleared before the call, so a lookup made inside the registration does not start it again.
  pending_ = nullptr;
  // Only the mutable map changes: the registration takes the fields' addresses and fills it.
  registration(const_cast<ReflectBase&>(*this));
}
