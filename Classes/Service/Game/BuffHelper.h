// A fighter's table of buff values keyed by buff id: each value is the sum of everything added
// under that id, and an id never added reads 0. Timed entries (`ShortBuff`) take their amount
// off again when their time runs out. The battle code asks `getBuffValue` wherever a buff can
// change a number (buff 37 widens a gun's clip, 52 its reserve, and so on); the table knows
// nothing about what an id means.
//
// `deleteBuff` forgets an id completely, its timed entries included, so a buff that was removed
// never comes back as its opposite when a forgotten entry would have ended.
//
// Ownership: reference counted; its holder (a gun, a fighter, a service) keeps one reference.
// GL thread only.
#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "Service/Game/ShortBuff.h"
#include "engine/base/Ref.h"

class BuffHelper : public engine::Ref {
 public:
  // Run with the buff id each time a timed entry ends.
  using ChangeCallback = std::function<void(int buffId)>;

  // A new, empty table, autoreleased.
  [[nodiscard]] static BuffHelper* create();

  int getBuffValue(int buffId) const;
  // Every id's sum, by id (a holder copies another's table through it).
  const std::map<int, int>& getBuffs() const { return sums_; }
  // Adds the value to the id's sum (an absent id starts at 0).
  void addBuff(int buffId, int value);
  // Adds every buff of the `BuffConfigInfo` rows of that type, each worth
  // baseValue + level x growValue in float, cut toward zero.
  void addBuffByConfigType(int type, int level);
  // Adds the value now and, unless seconds is 0, takes it off again once that many seconds have
  // passed in `move`. With 0 seconds the amount stays until the id is deleted.
  void addShortBuff(int buffId, int value, float seconds);
  // The id reads 0 again and none of its timed entries is left to end.
  void deleteBuff(int buffId);
  // Forgets every sum and every timed entry.
  void deleteAllBuff();
  // Takes the other table's sums and timed entries in place of its own (its change callback
  // stays its own), so that the copy's timed buffs end here as they would have there.
  void copyValuesOf(const BuffHelper& other);

  // Advances the timed entries by dt seconds. Each entry that ends takes its value off its id's
  // sum (an id deleted meanwhile goes below 0) and leaves the table. The change callback then
  // runs once for each ended entry, in the order they were added, after the whole step is taken
  // off: a callback may add or delete buffs of this table.
  void move(float dt);

  void setChangeCallback(ChangeCallback callback) { changeCallback_ = std::move(callback); }

 private:
  BuffHelper() = default;

  ChangeCallback changeCallback_;
  std::map<int, int> sums_;
  std::vector<ShortBuff> shortBuffs_;
  // The entries that ended in the current step; kept to reuse its storage.
  std::vector<ShortBuff> ended_;
};
