/*
 * Parses the properties file once, when the singleton is built, and answers lookups from the
 * resulting map. Text passes through the size limit, the zero-byte cut and the line splitter
 * before addLine stores each pair. Both getters go through find, which returns null for a missing
 * key and remembers which ones it has logged.
 */
#include "Service/DataBase/PropertiesService.h"

#include <climits>
#include <cstdlib>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace {

[[nodiscard]] bool isLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// The text as a C string holds it: up to the first zero byte.
std::string upToZeroByte(const std::string& text) {
  return text.substr(0, text.find('\0'));
}

// The lines that end within the size limit. A line that runs across the limit is dropped
// whole, so that no key or value is read cut short.
std::string withinSizeLimit(const std::string& text) {
  const std::size_t limit = PropertiesService::kMaxFileBytes;
  if (text.size() <= limit)
    return text;
  LOG_WARNING("%s holds %zu bytes, more than %zu: the lines past the limit are ignored",
              PropertiesService::kFileName, text.size(), limit);
  std::string kept = text.substr(0, limit);
  // The limit falls exactly on a line's end, so the last kept line is whole.
  if (isLineEnd(text[limit]))
    return kept;
  // With a limit of 5, "a=1\nb=2" is cut to "a=1\nb" and then to "a=1"; a single overlong line
  // leaves nothing.
  std::size_t lastEnd = kept.find_last_of("\r\n");
  return lastEnd == std::string::npos ? std::string() : kept.substr(0, lastEnd);
}

// Adds the key and value of one non-empty line unless the key is present already.
void addLine(const std::string& line, PropertiesService::Properties& properties) {
  // "a=b=c#d" gives key "a" and value "b=c"; a line that starts with "#" is stored under the empty
  // key.
  const std::string visible = line.substr(0, line.find('#'));
  const std::size_t equals = visible.find('=');
  std::string key = visible.substr(0, equals);
  // Without the test, npos + 1 would wrap to 0 and make the whole line the value.
  std::string value = equals == std::string::npos ? std::string() : visible.substr(equals + 1);
  // emplace leaves an existing key alone, which is how the first line wins.
  properties.emplace(std::move(key), std::move(value));
}

}  // namespace

PropertiesService* PropertiesService::getInstance() {
  static PropertiesService* instance = new PropertiesService();
  return instance;
}

PropertiesService::PropertiesService()
    : properties_(parse(engine::FileUtils::getInstance()->getStringFromFile(kFileName))) {}

PropertiesService::Properties PropertiesService::parse(const std::string& text) {
  const std::string usable = upToZeroByte(withinSizeLimit(text));
  Properties properties;
  std::size_t lineStart = 0;
  while (lineStart < usable.size()) {
    std::size_t lineEnd = usable.find_first_of("\r\n", lineStart);
    if (lineEnd == std::string::npos)
      lineEnd = usable.size();
    if (lineEnd > lineStart)
      addLine(usable.substr(lineStart, lineEnd - lineStart), properties);
    // After the CR of a CR LF the next line starts at the LF and is empty, so it is skipped.
    lineStart = lineEnd + 1;
  }
  return properties;
}

int PropertiesService::toInt(const std::string& value) {
  // strtol saturates at the range of long, which may be wider than int; "3000000000" ends as
  // 2147483647 either way.
  const long converted = std::strtol(value.c_str(), nullptr, 10);
  if (converted > INT_MAX)
    return INT_MAX;
  if (converted < INT_MIN)
    return INT_MIN;
  return static_cast<int>(converted);
}

const std::string* PropertiesService::find(const char* key) const {
  if (!key) {
    LOG_WARNING("a property was asked for without a key");
    return nullptr;
  }
  auto found = properties_.find(key);
  if (found != properties_.end())
    return &found->second;
  // The insert succeeds only the first time, which limits the log to one line per key.
  if (reportedMissing_.insert(key).second) {
    LOG_WARNING("%s has no key \"%s\": it reads as 0 or empty", kFileName, key);
  }
  return nullptr;
}

int PropertiesService::getIntDataForKey(const char* key) const {
  const std::string* value = find(key);
  return value ? toInt(*value) : 0;
}

std::string PropertiesService::getDataForKey(const char* key) const {
  const std::string* value = find(key);
  return value ? *value : std::string();
}
