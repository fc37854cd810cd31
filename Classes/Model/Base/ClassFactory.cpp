/*
 * Maps class names to creators; static `DynamicClass` objects fill the map and lookups read it.
 */
#include "Model/Base/ClassFactory.h"

#include <utility>

#include "engine/base/Log.h"

ClassFactory* ClassFactory::getInstance() {
  // Built on first use, so static registrations in other files find it ready whatever order they
  // run in.
  static ClassFactory instance;
  return &instance;
}

void ClassFactory::registClass(std::string name, CreateInstanceFunc creator) {
  if (!creator) {
    LOG_ERROR("ClassFactory::registClass: no creator for \"%s\"", name.c_str());
    return;
  }
  creators_.emplace(std::move(name), creator);
}

bool ClassFactory::isRegistered(const std::string& name) const {
  return creators_.count(name) != 0;
}

void* ClassFactory::createByName(const std::string& name) const {
  auto found = creators_.find(name);
  if (found == creators_.end())
    return nullptr;
  // The creator receives the name, so one function can serve several.
  return found->second(name);
}

DynamicClass::DynamicClass(std::string name, CreateInstanceFunc creator) {
  ClassFactory::getInstance()->registClass(std::move(name), creator);
}
