// A fighter's table of buff values keyed by buff id: each value is the sum of everything added
// under that id, and an id never added reads 0. The battle code asks `getBuffValue` wherever a
// buff can change a number (buff 37 widens a gun's clip, 52 its reserve, and so on); the table
// knows nothing about what an id means.
//
// Ownership: reference counted; its holder (a gun, a fighter, a service) keeps one reference.
// GL thread only.
#pragma once

#include <map>

#include "engine/base/Ref.h"

class BuffHelper : public engine::Ref {
 public:
  // A new, empty table, autoreleased.
  static BuffHelper* create();

  int getBuffValue(int buffId) const;
  // Adds the value to the id's sum (an absent id starts at 0).
  void addBuff(int buffId, int value);
  // Forgets every value: each id reads 0 again.
  void deleteAllBuff();

 private:
  BuffHelper() = default;

  std::map<int, int> sums_;
};
