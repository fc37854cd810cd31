// The process-wide registry from class name to creator, filled by every registrable class's
// static registration while the library loads and once more by the battle's registration of
// per-row names. The first registration of a name wins; nothing is ever removed.
//
// `getClassByName` calls the creator, hands the new object to the autorelease pool and answers
// it: the caller retains it when it needs it beyond the current frame. An unknown name answers
// null without a message. Registration happens at load time and on the GL thread; no lock.
#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"

// The creator every registrable class supplies as its static `createInstance`. It answers
// the new object converted to `engine::Ref*` and then to `void*`, so that any class, whatever
// its other bases, comes back through the same pointer.
using CreateInstanceFunc = void* (*)(const std::string& className);

class ClassFactory {
 public:
  [[nodiscard]] static ClassFactory* getInstance();
  virtual ~ClassFactory() = default;

  // Adds the pair unless the name is present already. A null creator is refused (logged), so
  // that it cannot keep the name from a later, working registration.
  void registClass(std::string name, CreateInstanceFunc creator);
  [[nodiscard]] bool isRegistered(const std::string& name) const;
  // The registered names in order.
  const std::map<std::string, CreateInstanceFunc>& getRegistry() const { return creators_; }

  // A new autoreleased object of the class registered under the name, or null. T derives from
  // engine::Ref.
  template <typename T>
  [[nodiscard]] T* getClassByName(const std::string& name) {
    engine::Ref* object = static_cast<engine::Ref*>(createByName(name));
    if (!object)
      return nullptr;
    object->autorelease();
    return static_cast<T*>(object);
  }

  // Calls the creator without the autorelease; null for an unknown name.
  [[nodiscard]] void* createByName(const std::string& name) const;

 private:
  ClassFactory() = default;
  std::map<std::string, CreateInstanceFunc> creators_;
};

// Registers one name with its creator; each registrable class keeps one in `m_classNamedc`.
class DynamicClass {
 public:
  DynamicClass(std::string name, CreateInstanceFunc creator);
};
