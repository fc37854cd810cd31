// A read-only view of one node entry of a screen file (a JSON object), with typed reads that
// never fail: a key that is missing answers false (or the given default), and a value of the
// wrong type is logged with the key and treated as missing. The view does not own the JSON; it
// lives only while the reader reads the file. GL thread only.
#pragma once

#include <rapidjson/document.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Types.h"

namespace engine {

class NodeProperties {
 public:
  explicit NodeProperties(const rapidjson::Value& object) : object_(object) {}

  bool has(const char* key) const;
  // The raw JSON of a key, or null.
  const rapidjson::Value* find(const char* key) const;

  std::string getString(const char* key, const std::string& fallback = "") const;
  float getFloat(const char* key, float fallback) const;
  int getInt(const char* key, int fallback) const;
  bool getBool(const char* key, bool fallback) const;
  // [x, y]; "scale" may also be one number for both.
  bool getVec2(const char* key, Vec2* out) const;
  bool getScale(const char* key, Vec2* out) const;
  bool getSize(const char* key, Size* out) const;
  // [x, y, width, height].
  bool getRect(const char* key, Rect* out) const;
  // [r, g, b].
  bool getColor3B(const char* key, Color3B* out) const;
  // [r, g, b, a].
  bool getColor4B(const char* key, Color4B* out) const;
  // An object of texts, in file order.
  std::vector<std::pair<std::string, std::string>> getStringMap(const char* key) const;
  // A list of texts.
  std::vector<std::string> getStringList(const char* key) const;

 private:
  // The numbers of an array of exactly `count` numbers, or false (logged when the key holds
  // something else).
  bool numbers(const char* key, std::size_t count, float* out) const;
  void logWrongType(const char* key, const char* expected) const;

  const rapidjson::Value& object_;
};

}  // namespace engine
