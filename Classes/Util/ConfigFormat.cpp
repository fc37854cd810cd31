#include "Util/ConfigFormat.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"

namespace {

using Kind = ConfigFormat::Arg::Kind;

// A piece of a format text: plain text (per-cent signs already undoubled) or one conversion.
struct Segment {
  std::string text;
  bool conversion = false;
  Kind kind = Kind::kInt;
};

[[nodiscard]] bool isOneOf(char c, const char* set) {
  return c != '\0' && std::strchr(set, c) != nullptr;
}

// Widths and precisions above 999 are refused: no text of the game needs them, and a huge one
// would make the formatting itself slow.
constexpr size_t kMaxNumberDigits = 3;

// The index after the digits at `at`, or 0 when there are too many of them.
size_t skipDigits(const std::string& text, size_t at) {
  size_t start = at;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  return at - start > kMaxNumberDigits ? 0 : at;
}

// The kind a conversion character with its length modifier takes; false when refused.
[[nodiscard]] bool kindOf(const std::string& length, char conversion, Kind& kind) {
  if (isOneOf(conversion, "diuxXoc") && length.empty()) {
    kind = Kind::kInt;
  } else if (isOneOf(conversion, "diuxXo") && length == "ll") {
    kind = Kind::kInt64;
  } else if (isOneOf(conversion, "fFeEgGaA") && (length.empty() || length == "l")) {
    kind = Kind::kDouble;
  } else if (conversion == 's' && length.empty()) {
    kind = Kind::kText;
  } else {
    return false;
  }
  return true;
}

// Reads the conversion that starts at the '%' at `at`; answers the index after it, or 0 when
// the conversion is refused.
size_t readConversion(const std::string& text, size_t at, Segment& segment) {
  size_t end = at + 1;
  while (end < text.size() && isOneOf(text[end], "-+ #0")) ++end;
  end = skipDigits(text, end);
  if (end != 0 && end < text.size() && text[end] == '.')
    end = skipDigits(text, end + 1);
  if (end == 0)
    return 0;
  size_t lengthStart = end;
  while (end < text.size() && text[end] == 'l' && end - lengthStart < 2) ++end;
  if (end >= text.size())
    return 0;
  std::string length = text.substr(lengthStart, end - lengthStart);
  if (!kindOf(length, text[end], segment.kind))
    return 0;
  segment.conversion = true;
  segment.text = text.substr(at, end + 1 - at);
  return end + 1;
}

[[nodiscard]] bool parse(const std::string& text, std::vector<Segment>& segments) {
  Segment literal;
  size_t at = 0;
  while (at < text.size()) {
    if (text[at] != '%') {
      literal.text += text[at++];
    } else if (at + 1 < text.size() && text[at + 1] == '%') {
      literal.text += '%';
      at += 2;
    } else {
      Segment conversion;
      size_t next = readConversion(text, at, conversion);
      if (next == 0)
        return false;
      if (!literal.text.empty())
        segments.push_back(literal);
      literal.text.clear();
      segments.push_back(conversion);
      at = next;
    }
  }
  if (!literal.text.empty())
    segments.push_back(literal);
  return true;
}

[[nodiscard]] bool kindsMatch(const std::vector<Segment>& segments,
                              const std::vector<ConfigFormat::Arg>& values) {
  auto value = values.begin();
  for (const Segment& segment : segments) {
    if (!segment.conversion)
      continue;
    if (value == values.end() || value->kind() != segment.kind)
      return false;
    ++value;
  }
  return value == values.end();
}

// snprintf with a format that has been checked to take exactly this one value.
int printOne(char* out, size_t size, const char* conversion, ...) {
  va_list args;
  va_start(args, conversion);
  int length = std::vsnprintf(out, size, conversion, args);
  va_end(args);
  return length;
}

int printValue(char* out, size_t size, const std::string& conversion,
               const ConfigFormat::Arg& value) {
  switch (value.kind()) {
    case Kind::kInt:
      return printOne(out, size, conversion.c_str(), static_cast<int>(value.integer()));
    case Kind::kInt64:
      return printOne(out, size, conversion.c_str(), value.integer());
    case Kind::kDouble:
      return printOne(out, size, conversion.c_str(), value.real());
    case Kind::kText:
      return printOne(out, size, conversion.c_str(), value.text());
  }
  return -1;
}

// Appends as much of the piece as the capacity leaves room for; answers true when cut.
[[nodiscard]] bool appendCapped(std::string& result, const char* piece, size_t length,
                                size_t capacity) {
  size_t room = capacity - result.size();
  result.append(piece, std::min(length, room));
  return length > room;
}

}  // namespace

bool ConfigFormat::matches(const std::string& text, const std::vector<Arg>& values) {
  std::vector<Segment> segments;
  return parse(text, segments) && kindsMatch(segments, values);
}

std::string ConfigFormat::formatList(const std::string& text, size_t bufferSize,
                                     const std::vector<Arg>& values) {
  std::vector<Segment> segments;
  if (!parse(text, segments) || !kindsMatch(segments, values)) {
    LOG_WARNING("format text \"%s\" does not take the %zu values given; used as it stands",
                text.c_str(), values.size());
    return text;
  }
  size_t capacity = bufferSize == 0 ? 0 : bufferSize - 1;
  std::string result;
  bool cut = false;
  auto value = values.begin();
  for (const Segment& segment : segments) {
    if (!segment.conversion) {
      cut |= appendCapped(result, segment.text.data(), segment.text.size(), capacity);
      continue;
    }
    std::vector<char> piece(capacity - result.size() + 1);
    int length = printValue(piece.data(), piece.size(), segment.text, *value++);
    if (length < 0) {
      LOG_WARNING("format text \"%s\" cannot be written; used as it stands", text.c_str());
      return text;
    }
    cut |= appendCapped(result, piece.data(), static_cast<size_t>(length), capacity);
  }
  if (cut)
    LOG_WARNING("format text \"%s\" cut to %zu characters", text.c_str(), capacity);
  return result;
}
