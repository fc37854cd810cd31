// The name-keyed view of an object's fields: a hash map from property name to the Condition
// that points at the field. Records (ModelBase) and battle sprites take it as a second base and
// fill it once, in their constructor, before the object is used. An owner made far more often
// than its fields are read by name (a hit's description, made for every hit) may instead leave
// a registration that fills the map on the first lookup, so that one nobody reads costs nothing.
//
// Ownership: the map holds one reference on each Condition and releases them when the owner is
// destroyed; a Condition points into its owner, so it is valid only while the owner lives.
// Iteration order is unspecified. GL thread only.
#pragma once

#include <string>
#include <unordered_map>

#include "Model/Base/Condition.h"
#include "Model/Base/DataType.h"

class ReflectBase {
 public:
  using ReflectMap = std::unordered_map<std::string, Condition*>;

  ReflectBase() = default;
  ReflectBase(const ReflectBase&) = delete;
  ReflectBase& operator=(const ReflectBase&) = delete;
  ~ReflectBase();

  // The `generic` of a MODEL field whose address holds a `ReflectBase*`: a reflected value
  // that is neither a record nor a scene node (a hit's description).
  static constexpr const char* kReflectedView = "ReflectBase";

  // Registers the field at `address` under `name` with its kind; `generic` is the record class
  // of a MODEL_ARRAY or MODEL field (may be empty). Registering a name again replaces (and
  // releases) the earlier registration.
  void setProperty(const std::string& name, DataType type, void* address,
                   const std::string& generic = std::string());
  // The Condition registered under the name, or null.
  [[nodiscard]] Condition* getCondition(const std::string& name) const;
  const ReflectMap& getReflectMap() const;

 protected:
  // Registers the owner's fields (through `setProperty`) on the owner it is handed.
  using Registration = void (*)(ReflectBase& owner);
  // `registration` runs once, at the first `getCondition` or `getReflectMap`, instead of now.
  void registerOnFirstLookup(Registration registration) { pending_ = registration; }

 private:
  void registerPending() const;

  // Filled lazily by a pending registration, hence mutable: a lookup is still a const read.
  mutable ReflectMap properties_;
  mutable Registration pending_ = nullptr;
};
