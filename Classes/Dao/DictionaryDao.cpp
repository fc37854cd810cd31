/*
 * Reads and writes key/value text in the save dictionary and reads tuning numbers, texts and paths
 * from two configuration tables. Save access goes through findSaveRecord, which looks among the
 * new records waiting for a commit before it asks the record cache. Typed reads parse the stored
 * text, and typed writes format to text and end in saveOrUpdateData, which chooses between update
 * and insert. That order keeps a key at one row even when it is written several times before a
 * commit.
 */
#include "Dao/DictionaryDao.h"

#include "Model/Config/NavicatDictionaryInfo.h"
#include "Model/Config/ResourcesInfo.h"
#include "Model/Data/NavicatDictionary.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/RecordFinder.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"

namespace {

// The id of a record that has no row yet, whether blank or waiting for the commit.
constexpr int kNoRowId = -1;
// The buffer the numbered resource paths are written into, its last byte the terminator.
constexpr size_t kPathBufferBytes = 255;

// The stems must match the keys in the table letter for letter, odd spellings included.
[[nodiscard]] const char* modulusStem(int kind) {
  switch (kind) {
    case DictionaryDao::kWeaponPower:
      return "weaponPowerModulus";
    case DictionaryDao::kWeaponPrice:
      return "weaponPriceModulus";
    case DictionaryDao::kGrenadePrice:
      return "grenadePriceModulus";
    case DictionaryDao::kBloodPrice:
      return "booldPriceModulus";
    case DictionaryDao::kArmorPrice:
      return "armorPriceModulus";
    case DictionaryDao::kWeaponDamage:
      return "weapon2PowerModulus";
    default:
      return nullptr;
  }
}

// The first row of the class whose "key" is the key, through the record cache; a read that
// fails is logged.
template <typename Record>
Lookup<Record> findByKey(const std::string& key) {
  const Lookup<Record> row = RecordFinder<Record>::find(Record::kKey, key);
  // Only a failed read is logged; an absent key is a normal result that callers handle.
  if (row.failed())
    LOG_WARNING("%s: the key \"%s\" cannot be read", Record::CLAZZ.c_str(), key.c_str());
  return row;
}

// Values outside the int range end at its nearest limit instead of wrapping round.
int textToInt(const std::string& text) {
  return engine::clampToInt(engine::parseLeadingInteger(text));
}

float textToFloat(const std::string& text) {
  return engine::clampToFloat(engine::parseLeadingDouble(text));
}

}  // namespace

DictionaryDao* DictionaryDao::getInstance() {
  static DictionaryDao* instance = new DictionaryDao();
  return instance;
}

// Out of line: the pending records' class is complete only here.
DictionaryDao::~DictionaryDao() = default;

// Save dictionary --------------------------------------------------------------------------

NavicatDictionary* DictionaryDao::findSaveRecord(const std::string& key) {
  auto pending = pendingInserts_.find(key);
  if (pending != pendingInserts_.end()) {
    // Until the commit the cache does not know this key's new record, so the waiting object itself
    // must be answered.
    if (pending->second->getId() == kNoRowId)
      return pending->second.get();
    // The commit gave it its row; from now on the record cache answers it.
    pendingInserts_.erase(pending);
  }
  return findByKey<NavicatDictionary>(key).recordOrBlank();
}

bool DictionaryDao::hasRow(const NavicatDictionary* record) const {
  // A blank and a waiting record both have id -1; only being the very object held in the map tells
  // them apart.
  if (record->getId() != kNoRowId)
    return true;
  auto pending = pendingInserts_.find(record->getKey());
  return pending != pendingInserts_.end() && pending->second == record;
}

std::string DictionaryDao::readOrCreate(const std::string& key, const char* freshValue) {
  NavicatDictionary* record = findSaveRecord(key);
  // An unreadable table gives the fresh value without creating the key, since a row may exist that
  // could not be read.
  if (!record)
    return freshValue;
  if (hasRow(record))
    return record->getValue();
  // The blank record carries no key of its own, so both fields are set before the insert.
  record->setKey(key);
  record->setValue(freshValue);
  if (!saveOrUpdateData(record, true))
    LOG_ERROR("the new key \"%s\" is not saved", key.c_str());
  // The caller gets the fresh value even when the insert failed; the next read then tries again.
  return freshValue;
}

int DictionaryDao::findIntValue(const std::string& key) {
  return textToInt(readOrCreate(key, "0"));
}

float DictionaryDao::findFloatValue(const std::string& key) {
  return textToFloat(readOrCreate(key, "0"));
}

std::string DictionaryDao::findStringValue(const std::string& key) {
  return readOrCreate(key, "");
}

bool DictionaryDao::hasKey(const std::string& key) {
  NavicatDictionary* record = findSaveRecord(key);
  return record && hasRow(record);
}

bool DictionaryDao::setValue(const std::string& value, const std::string& key, bool now) {
  NavicatDictionary* record = findSaveRecord(key);
  if (!record) {
    record = new NavicatDictionary();
    // The pool drops the creating reference later, so a record that must outlive this call needs
    // the one keepPending takes.
    record->autorelease();
    record->setId(kNoRowId);
  }
  // Kept because the change is made on the shared record before the outcome of the save is known.
  const std::string valueBefore = record->getValue();
  record->setValue(value);
  record->setKey(key);
  if (saveOrUpdateData(record, now))
    return true;
  // The record is the cached one that every later read answers: it keeps what the file holds.
  record->setValue(valueBefore);
  return false;
}

bool DictionaryDao::setValue(int value, const std::string& key, bool now) {
  return setValue(engine::formatText("%d", value), key, now);
}

bool DictionaryDao::setValue(float value, const std::string& key, bool now) {
  // "%f" keeps six decimals, so 0.1234567 is stored as 0.123457.
  return setValue(engine::formatText("%f", static_cast<double>(value)), key, now);
}

bool DictionaryDao::setInt64Value(int64_t value, const std::string& key, bool now) {
  // int64_t is plain long on some platforms, and "%lld" needs long long, hence the cast.
  return setValue(engine::formatText("%lld", static_cast<long long>(value)), key, now);
}

bool DictionaryDao::saveOrUpdateData(NavicatDictionary* record, bool now) {
  if (!record) {
    LOG_WARNING("saveOrUpdateData: no record");
    return false;
  }
  DataBaseService* db = DataBaseService::getInstance();
  NavicatDictionary* existing = findSaveRecord(record->getKey());
  if (existing && existing->getId() != kNoRowId) {
    // The caller's record may be another object than the cached one; taking over the row's id
    // makes this an update, not a second row.
    record->setId(existing->getId());
    return db->saveOrUpdate(record, now, true);
  }
  // For example, a key waits with "1" and another object brings "2": the waiting record becomes
  // "2" and is the one saved.
  if (existing && existing != record && hasRow(existing)) {
    // The key already waits for the commit as a new record: that record takes the value, so
    // the key still ends as one row.
    existing->setValue(record->getValue());
    record = existing;
  }
  const bool saved = db->saveByAutoIncrement(record, now);
  // An id still at -1 after a successful save means the insert is only queued, so the record must
  // be held until it has its row.
  if (saved && record->getId() == kNoRowId)
    keepPending(record);
  return saved;
}

void DictionaryDao::keepPending(NavicatDictionary* record) {
  pendingInserts_[record->getKey()] = record;
}

// Configuration dictionary -------------------------------------------------------------------

std::string DictionaryDao::findInfoStringValueSql(const std::string& key) {
  const NavicatDictionaryInfo* row = findByKey<NavicatDictionaryInfo>(key).record();
  return row ? row->getValue() : std::string();
}

std::string DictionaryDao::findInfoStringValue(const std::string& key) {
  std::string text = LanguageService::getInstance()->getInternationString(key);
  // The text service answers the key itself when it has no text, so an equal result sends the
  // search on to the table.
  return text != key ? text : findInfoStringValueSql(key);
}

// Numbers are read straight from the table and never from the localised texts.
int DictionaryDao::findInfoIntValue(const std::string& key) {
  return textToInt(findInfoStringValueSql(key));
}

float DictionaryDao::findInfoFloatValue(const std::string& key) {
  return textToFloat(findInfoStringValueSql(key));
}

std::string DictionaryDao::getStrengthenDes() {
  const NavicatDictionaryInfo* row = findByKey<NavicatDictionaryInfo>("strengthenDes").record();
  return row ? row->getDes() : std::string();
}

float DictionaryDao::getModulus(int kind, int index) {
  const char* stem = modulusStem(kind);
  if (!stem)
    return 0.0f;
  // Kind 1 at index 3 reads "weaponPowerModulus3"; a missing key gives empty text, which counts as
  // 0.
  const int hundredths = findInfoIntValue(stem + std::to_string(index));
  // Dividing by 100.0 keeps the fraction: 150 gives 1.5, where whole-number division would give 1.
  return static_cast<float>(hundredths / 100.0);
}

// Resource paths -------------------------------------------------------------------------------

std::string DictionaryDao::findInfoPathValue(const std::string& key) {
  const ResourcesInfo* row = findByKey<ResourcesInfo>(key).record();
  if (!row)
    return std::string();
  std::string path = row->getPath();
  // The language service rewrites the path in place, so this step comes before any number is
  // filled in.
  if (!path.empty())
    LanguageService::getInstance()->checkLanguageImage(path);
  return path;
}

std::string DictionaryDao::findInfoPathValue(const std::string& key, int n) {
  const std::string path = findInfoPathValue(key);
  if (path.empty())
    return path;
  return ConfigFormat::format(path, kPathBufferBytes, n);
}
