/*
 * Keeps single values as text in the engine's key-value store. The update setters go through
 * writeDataFromValue, where valueText picks the one form to keep, and flushStore writes the store
 * out and turns a failure into a logged false. The matching getters read that text back, parsing
 * integers with atoi. setInt and getInt use the store's own integer entries instead.
 */
#include "Util/AccessData.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"

namespace {

constexpr char kVersionKey[] = "c_v";
constexpr char kCodeKey[] = "c_c";
constexpr char kUncompressKey[] = "c_u";

// The first usable argument wins, so a caller that wants the text must pass a negative value and a
// number of 0 or less, as setUpadaVersion does with -1 and 0.
std::string valueText(int value, float number, const char* text) {
  if (value >= 0)
    return std::to_string(value);
  if (number > 0.0f)
    return engine::formatText("%f", static_cast<double>(number));
  return text ? text : "";
}

[[nodiscard]] bool flushStore(const std::string& key) {
  if (engine::UserDefault::getInstance()->flush())
    return true;
  LOG_ERROR("the key-value store was not written after setting \"%s\"", key.c_str());
  return false;
}

}  // namespace

[[nodiscard]] bool writeDataFromValue(const char* key, int value, float number, const char* text) {
  if (!key) {
    LOG_ERROR("no key given for the value %d", value);
    return false;
  }
  engine::UserDefault::getInstance()->setStringForKey(key, valueText(value, number, text));
  return flushStore(key);
}

std::string readDataFromFile(const char* key) {
  if (!key)
    return "";
  return engine::UserDefault::getInstance()->getStringForKey(key, "");
}

int readDataIntFromFile(const char* key, int fallback) {
  int stored = std::atoi(readDataFromFile(key).c_str());
  // With a fallback of 1 a stored 0 reads as 1; with a fallback of 0 the parsed number is returned
  // as it is.
  return stored <= 0 && fallback > 0 ? fallback : stored;
}

bool AccessData::setUpadaVersion(const std::string& version) {
  return writeDataFromValue(kVersionKey, -1, 0.0f, version.c_str());
}

std::string AccessData::getUpadaVersion() {
  return readDataFromFile(kVersionKey);
}

bool AccessData::setUpadaCode(int code) {
  return writeDataFromValue(kCodeKey, code, 0.0f, nullptr);
}

int AccessData::getUpadaCode() {
  return readDataIntFromFile(kCodeKey, 1);
}

bool AccessData::setUncompressCount(int count) {
  return writeDataFromValue(kUncompressKey, count, 0.0f, nullptr);
}

int AccessData::getUncompressCount() {
  return readDataIntFromFile(kUncompressKey, 0);
}

bool AccessData::setInt(const std::string& key, int value) {
  engine::UserDefault::getInstance()->setIntegerForKey(key, value);
  return flushStore(key);
}

int AccessData::getInt(const std::string& key, int fallback) {
  return engine::UserDefault::getInstance()->getIntegerForKey(key, fallback);
}
