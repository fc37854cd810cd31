// A developer's aid for finding leaks: the set of every live record, battle sprite and screen,
// counted by run-time class at two moments and compared.
//
// The constructors of ModelBase, SpriteBase and CCBLayer call addObj at their end, their
// destructors call delObj. The set holds plain pointers, no references: it never keeps an
// object alive. The singleton is made on first use and lives until the process ends (it is
// never destroyed, so objects that die during exit can still report). GL thread only.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class CheckMemory : public engine::Ref {
 public:
  // Per class: the count of slot 0, the count of slot 1, and slot 1 minus slot 0.
  using Counts = std::array<int, 3>;

  [[nodiscard]] static CheckMemory* getInstance();

  // Adds the object (once, however often it is added).
  void addObj(engine::Ref* object);
  // Removes the object; nothing when it is not tracked.
  void delObj(engine::Ref* object);
  int getObjCount() const { return static_cast<int>(objects_.size()); }

  // Counts the tracked objects by run-time class name into slot 0 or 1 (any other slot is
  // logged and ignored).
  void recordObjCount(int slot);
  // Stores slot 1 minus slot 0 for every class and answers one line "<class> <first> <second>
  // <signed difference>" per class whose count changed; each line is also logged.
  std::vector<std::string> compareObjCount();
  const std::map<std::string, Counts>& getCountsByClass() const { return countsByClass_; }

  // The readable run-time class name of an object ("ModelBase", "GoodsInfo").
  static std::string runtimeClassName(const engine::Ref* object);

 private:
  CheckMemory() = default;

  std::set<engine::Ref*> objects_;
  std::map<std::string, Counts> countsByClass_;
};
