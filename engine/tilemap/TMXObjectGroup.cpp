/*
 * Keeps the objects of one group as property maps and looks them up by linear search, with valueOf
 * as the shared way to read a key that may be absent.
 */
#include "engine/tilemap/TMXObjectGroup.h"

#include <new>
#include <utility>

namespace engine {

TMXObjectGroup* TMXObjectGroup::create(std::string name, ValueMap properties, ValueVector objects) {
  auto* group =
      new (std::nothrow) TMXObjectGroup(std::move(name), std::move(properties), std::move(objects));
  if (group)
    group->autorelease();
  return group;
}

TMXObjectGroup::TMXObjectGroup(std::string name, ValueMap properties, ValueVector objects)
    : name_(std::move(name)), properties_(std::move(properties)), objects_(std::move(objects)) {}

// Compares names as text, since a name such as "12" is stored as a number. The result is a copy.
ValueMap TMXObjectGroup::getObject(const std::string& name) const {
  for (const Value& object : objects_) {
    const ValueMap& properties = object.asValueMap();
    if (valueOf(properties, "name").asString() == name)
      return properties;
  }
  return ValueMap();
}

// The reference points into `object` or at one shared null value, so it must not outlive the map
// passed in.
const Value& TMXObjectGroup::valueOf(const ValueMap& object, const std::string& key) {
  static const Value missing;
  const auto found = object.find(key);
  return found == object.end() ? missing : found->second;
}

}  // namespace engine
