// The key/value stores the whole game reads: the save dictionary "NavicatDictionary" (player
// state that has no table of its own: counters, flags, dates, equipment slots, totals), the
// configuration dictionary "NavicatDictionaryInfo" (tuning numbers and texts), the resource
// paths of "ResourcesInfo" and the coefficients of weapons and props built on them.
//
// Save dictionary: a key that has no row is created on its first read, holding "0" (number
// reads) or "" (text reads), written at once. Values are stored as text: integers as "%d",
// floats as "%f", 64-bit integers as "%lld", texts unchanged. Reads and writes go through the
// record cache, so a write is seen by every later read at once, even while it waits for
// `DataBaseService::commit`. A new key written with `now` false waits as one pending record
// (held here with one reference until the commit gives it its row), so writing it again before
// the commit still makes one row.
//
// Every key is a bound parameter of the lookups; a configured path is formatted only when it
// takes exactly the number supplied (ConfigFormat). A failed read answers the empty value with
// a log line; a failed write answers false.
//
// Singleton made on first use, never released; the start-up registers it as the save
// dictionary of the once-a-day gate (`TimeUtil::todayIsDo`). GL thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>

#include "Dao/BaseDao.h"
#include "Util/SaveDictionary.h"
#include "engine/base/RefPtr.h"

class NavicatDictionary;

class DictionaryDao : public BaseDao, public SaveDictionary {
 public:
  // The kinds of `getModulus`, with the key stem each reads (the index follows the stem).
  enum ModulusKind {
    kWeaponPower = 1,   // "weaponPowerModulus%d"
    kWeaponPrice = 2,   // "weaponPriceModulus%d"
    kGrenadePrice = 3,  // "grenadePriceModulus%d"
    kBloodPrice = 4,    // "booldPriceModulus%d"
    kArmorPrice = 5,    // "armorPriceModulus%d"
    kWeaponDamage = 6,  // "weapon2PowerModulus%d"
  };

  [[nodiscard]] static DictionaryDao* getInstance();
  ~DictionaryDao() override;

  // Save dictionary. A missing key is created (see above) and reads as 0, 0.0 or "".
  int findIntValue(const std::string& key);
  float findFloatValue(const std::string& key);
  std::string findStringValue(const std::string& key) override;

  // Whether the save dictionary has the key (a row, or a new key waiting for the commit).
  // Unlike the reads, asking creates nothing; false when the table cannot be read.
  [[nodiscard]] bool hasKey(const std::string& key);

  // Save dictionary writes: `now` writes at once, otherwise at the next commit. Answer whether
  // the write was done (or queued).
  [[nodiscard]] bool setValue(const std::string& value, const std::string& key, bool now) override;
  [[nodiscard]] bool setValue(int value, const std::string& key, bool now);
  [[nodiscard]] bool setValue(float value, const std::string& key, bool now);
  // 64-bit integers (long and long long alike), times in milliseconds for example.
  template <typename T,
            std::enable_if_t<
                std::is_integral_v<T> && (sizeof(T) > sizeof(int)) && std::is_signed_v<T>, int> = 0>
  [[nodiscard]] bool setValue(T value, const std::string& key, bool now) {
    return setInt64Value(static_cast<int64_t>(value), key, now);
  }
  // Writes one dictionary record: an update of the key's row when it has one, else an insert.
  [[nodiscard]] bool saveOrUpdateData(NavicatDictionary* record, bool now);

  // Configuration dictionary; a missing key reads as "", 0 or 0.0.
  std::string findInfoStringValueSql(const std::string& key);
  // The key's localised text when the text table has one, else findInfoStringValueSql.
  std::string findInfoStringValue(const std::string& key);
  int findInfoIntValue(const std::string& key);
  float findInfoFloatValue(const std::string& key);
  // The "des" column of the key "strengthenDes".
  std::string getStrengthenDes();
  // The coefficient of a kind at an index: the stored whole hundredths / 100 (150 gives 1.5);
  // 0 for a kind outside the table or a missing key.
  float getModulus(int kind, int index);

  // The resource path of the key, rewritten for the current language's images; "" when the
  // key has no row.
  std::string findInfoPathValue(const std::string& key);
  // That path as a format of one integer, filled with n (at most 254 characters); "" when the
  // path is empty. A path that does not take one integer is answered as it stands (logged).
  std::string findInfoPathValue(const std::string& key, int n);

 private:
  DictionaryDao() = default;

  [[nodiscard]] bool setInt64Value(int64_t value, const std::string& key, bool now);
  // The key's record: the pending new record, the cached one, one read from the table, or a
  // fresh record with id -1 when the key has no row; null when the table cannot be read.
  [[nodiscard]] NavicatDictionary* findSaveRecord(const std::string& key);
  // Whether the record stands for a row: it has one, or it is the key's pending new record.
  [[nodiscard]] bool hasRow(const NavicatDictionary* record) const;
  // The key's value, creating the key with `freshValue` when it has no row.
  std::string readOrCreate(const std::string& key, const char* freshValue);
  void keepPending(NavicatDictionary* record);

  std::map<std::string, engine::RefPtr<NavicatDictionary>> pendingInserts_;
};
