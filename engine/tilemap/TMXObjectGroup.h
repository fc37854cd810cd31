// One object group of a tiled map: its name, its own properties and its objects, each a
// property map in lower-left map coordinates ("x", "y", "width", "height", "name", "type" and
// the custom properties; see TMXMapReader.h). A key an object lacks reads as 0 through
// `valueOf`. Made by `TMXTiledMap`, which holds it; GL thread only.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace engine {

class TMXObjectGroup : public Ref {
 public:
  // A group holding the objects, autoreleased.
  static TMXObjectGroup* create(std::string name, ValueMap properties, ValueVector objects);

  const std::string& getGroupName() const { return name_; }
  const ValueMap& getProperties() const { return properties_; }
  // The objects in file order, each a Value holding a ValueMap.
  const ValueVector& getObjects() const { return objects_; }
  // The first object whose "name" reads as this text, or an empty map.
  ValueMap getObject(const std::string& name) const;

  // The value under the key, or a null value (which reads as 0, "" or false) when it is missing.
  static const Value& valueOf(const ValueMap& object, const std::string& key);

 private:
  TMXObjectGroup(std::string name, ValueMap properties, ValueVector objects);

  std::string name_;
  ValueMap properties_;
  ValueVector objects_;
};

}  // namespace engine
