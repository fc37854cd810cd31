/*
 * Keeps a set of live objects, counts them by class name into one of two slots and reports the
 * classes whose counts differ. Objects enter and leave through addObj and delObj; a comparison
 * needs slot 0 recorded first, then slot 1 later.
 */
#include "Util/CheckMemory.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/base/Log.h"

CheckMemory* CheckMemory::getInstance() {
  static CheckMemory* instance = new CheckMemory();
  return instance;
}

void CheckMemory::addObj(engine::Ref* object) {
  if (object)
    objects_.insert(object);
}

void CheckMemory::delObj(engine::Ref* object) {
  objects_.erase(object);
}

void CheckMemory::recordObjCount(int slot) {
  if (slot != 0 && slot != 1) {
    LOG_WARNING("CheckMemory::recordObjCount: slot %d is neither 0 nor 1", slot);
    return;
  }
  // Clearing the slot for known classes makes a class with no objects left count 0 instead of its
  // old number.
  for (auto& entry : countsByClass_) entry.second[slot] = 0;
  for (const engine::Ref* object : objects_) {
    Counts& counts =
        countsByClass_.try_emplace(runtimeClassName(object), Counts{0, 0, 0}).first->second;
    ++counts[slot];
  }
}

std::vector<std::string> CheckMemory::compareObjCount() {
  std::vector<std::string> lines;
  for (auto& [className, counts] : countsByClass_) {
    // Counts of 5 and then 3 give -2, and the line ends in "5 3 -2".
    counts[2] = counts[1] - counts[0];
    if (counts[2] == 0)
      continue;
    lines.push_back(
        engine::formatText("%s %d %d %+d", className.c_str(), counts[0], counts[1], counts[2]));
    engine::log("%s", lines.back().c_str());
  }
  return lines;
}

std::string CheckMemory::runtimeClassName(const engine::Ref* object) {
  const char* name = typeid(*object).name();
  if (*name == '*')
    ++name;
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so free must release it.
  std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}
