/*
 * Typed reads over one JSON object. Each read looks its key up through find, checks the JSON type,
 * and then either copies the value out or gives back the caller's fallback, false or an empty
 * container. The vector, size, rectangle and colour reads share numbers, which checks a whole
 * array before it writes, so an out parameter keeps its old contents when they return false. A
 * missing key is silent, while a value of the wrong type is logged.
 */
#include "engine/screenfile/NodeProperties.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Clamping comes before the cast because a byte would wrap: 300 would become 44, but here it
// becomes 255, and -3 becomes 0. Fractions round to the nearest whole number, so 127.5 gives 128.
std::uint8_t byteOf(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

}  // namespace

// Only membership counts. A key whose value is JSON null or of the wrong type is still present, so
// its setter in a loader's table still runs.
bool NodeProperties::has(const char* key) const {
  return find(key) != nullptr;
}

const rapidjson::Value* NodeProperties::find(const char* key) const {
  // FindMember may only be called on a JSON object, so an entry of another type is treated as
  // having no keys.
  if (!object_.IsObject())
    return nullptr;
  auto member = object_.FindMember(key);
  return member == object_.MemberEnd() ? nullptr : &member->value;
}

void NodeProperties::logWrongType(const char* key, const char* expected) const {
  LOG_NOTE("screen file key \"%s\" should be %s; ignored", key, expected);
}

std::string NodeProperties::getString(const char* key, const std::string& fallback) const {
  const rapidjson::Value* value = find(key);
  if (!value)
    return fallback;
  if (!value->IsString()) {
    logWrongType(key, "a text");
    return fallback;
  }
  // The length is passed along so that a text with an embedded zero character is not cut short.
  return std::string(value->GetString(), value->GetStringLength());
}

float NodeProperties::getFloat(const char* key, float fallback) const {
  const rapidjson::Value* value = find(key);
  if (!value)
    return fallback;
  if (!value->IsNumber()) {
    logWrongType(key, "a number");
    return fallback;
  }
  double number = value->GetDouble();
  // Whole numbers pass the type check too; a value that is not finite gives the fallback without a
  // log line.
  return std::isfinite(number) ? static_cast<float>(number) : fallback;
}

int NodeProperties::getInt(const char* key, int fallback) const {
  const rapidjson::Value* value = find(key);
  if (!value)
    return fallback;
  // IsInt depends on how the number was parsed: 3 passes, while 3.0 and 3000000000 are refused and
  // give the fallback.
  if (!value->IsInt()) {
    logWrongType(key, "a whole number");
    return fallback;
  }
  return value->GetInt();
}

bool NodeProperties::getBool(const char* key, bool fallback) const {
  const rapidjson::Value* value = find(key);
  if (!value)
    return fallback;
  if (!value->IsBool()) {
    logWrongType(key, "true or false");
    return fallback;
  }
  return value->GetBool();
}

// The caller's array must have room for count floats; it is written only after every element has
// passed.
bool NodeProperties::numbers(const char* key, std::size_t count, float* out) const {
  const rapidjson::Value* value = find(key);
  if (!value)
    return false;
  bool shaped = value->IsArray() && value->Size() == count;
  // The flag in the loop condition stops indexing into a value that is not an array of the right
  // length. For [1, "a"] with a count of 2 the loop ends at index 1 with the flag false, and
  // nothing is written.
  for (rapidjson::SizeType i = 0; shaped && i < count; ++i) {
    shaped = (*value)[i].IsNumber() && std::isfinite((*value)[i].GetDouble());
  }
  if (!shaped) {
    logWrongType(key, count == 2 ? "a list of 2 numbers"
                                 : (count == 3 ? "a list of 3 numbers" : "a list of 4 numbers"));
    return false;
  }
  for (rapidjson::SizeType i = 0; i < count; ++i)
    out[i] = static_cast<float>((*value)[i].GetDouble());
  return true;
}

bool NodeProperties::getVec2(const char* key, Vec2* out) const {
  float n[2];
  if (!numbers(key, 2, n))
    return false;
  *out = Vec2(n[0], n[1]);
  return true;
}

// A single 1.5 gives (1.5, 1.5). Anything else goes to getVec2, which also does the logging, so
// its message asks for a list of 2 numbers.
bool NodeProperties::getScale(const char* key, Vec2* out) const {
  const rapidjson::Value* value = find(key);
  if (value && value->IsNumber()) {
    float scale = static_cast<float>(value->GetDouble());
    *out = Vec2(scale, scale);
    return true;
  }
  return getVec2(key, out);
}

// Negative sides become zero: [-5, 20] gives a size of 0 by 20.
bool NodeProperties::getSize(const char* key, Size* out) const {
  float n[2];
  if (!numbers(key, 2, n))
    return false;
  *out = Size(std::max(n[0], 0.0f), std::max(n[1], 0.0f));
  return true;
}

bool NodeProperties::getRect(const char* key, Rect* out) const {
  float n[4];
  if (!numbers(key, 4, n))
    return false;
  *out = Rect(n[0], n[1], n[2], n[3]);
  return true;
}

bool NodeProperties::getColor3B(const char* key, Color3B* out) const {
  float n[3];
  if (!numbers(key, 3, n))
    return false;
  *out = Color3B(byteOf(n[0]), byteOf(n[1]), byteOf(n[2]));
  return true;
}

// Alpha has no default: a list of three numbers has the wrong length and is refused as a whole.
bool NodeProperties::getColor4B(const char* key, Color4B* out) const {
  float n[4];
  if (!numbers(key, 4, n))
    return false;
  *out = Color4B(byteOf(n[0]), byteOf(n[1]), byteOf(n[2]), byteOf(n[3]));
  return true;
}

std::vector<std::pair<std::string, std::string>> NodeProperties::getStringMap(
    const char* key) const {
  std::vector<std::pair<std::string, std::string>> entries;
  const rapidjson::Value* value = find(key);
  if (!value)
    return entries;
  if (!value->IsObject()) {
    logWrongType(key, "an object of texts");
    return entries;
  }
  for (auto member = value->MemberBegin(); member != value->MemberEnd(); ++member) {
    if (!member->value.IsString()) {
      logWrongType(member->name.GetString(), "a text");
      // One bad member is logged under its own name and skipped; the other members are still
      // returned.
      continue;
    }
    entries.emplace_back(member->name.GetString(), member->value.GetString());
  }
  return entries;
}

// Items that are not texts are dropped without a log line, so later items move up: ["a", 3, "b"]
// gives "a" and "b". Callers can't rely on positions matching the file.
std::vector<std::string> NodeProperties::getStringList(const char* key) const {
  std::vector<std::string> texts;
  const rapidjson::Value* value = find(key);
  if (!value)
    return texts;
  if (!value->IsArray()) {
    logWrongType(key, "a list of texts");
    return texts;
  }
  for (const rapidjson::Value& item : value->GetArray()) {
    if (item.IsString())
      texts.emplace_back(item.GetString());
  }
  return texts;
}

}  // namespace engine
