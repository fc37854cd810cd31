/*
 * Formats printf-style messages into strings and delivers them, one line each, to a single
 * process-wide sink. The two logging functions build the whole text first and then pass it to
 * emit, which escapes line breaks and falls back to standard error while the sink is empty.
 * formatText shares the formatting but delivers nothing.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

// Created on the first call, so code that logs during static initialisation already finds a valid,
// empty sink.
LogSink& sink() {
  static LogSink current;
  return current;
}

std::string vformat(const char* format, va_list args) {
  // Measuring uses up a va_list, so it works on a copy and leaves args for the second pass.
  va_list copy;
  va_copy(copy, args);
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length <= 0)
    return std::string();
  // The extra byte holds the terminator vsnprintf writes; the resize drops it: "abc" measures 3,
  // needs 4 and ends as 3.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, args);
  text.resize(static_cast<size_t>(length));
  return text;
}

// A message that holds line breaks (an SQL script, a file's text) still makes one line: each
// break is written as a backslash and "n" (or "r"), so that nothing of the text is lost.
std::string oneLine(const std::string& text) {
  if (text.find_first_of("\r\n") == std::string::npos)
    return text;
  std::string line;
  line.reserve(text.size() + 8);
  for (char c : text) {
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else {
      line += c;
    }
  }
  return line;
}

void emit(LogLevel level, const std::string& text) {
  const std::string line = oneLine(text);
  if (sink()) {
    sink()(level, line);
  } else if (level == LogLevel::Note) {
    std::fprintf(stderr, "%s\n", line.c_str());
  } else {
    std::fprintf(stderr, "%s: %s\n", logLevelName(level), line.c_str());
  }
}

}  // namespace

const char* logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Note:
      return "Note";
    case LogLevel::Warning:
      return "Warning";
    case LogLevel::Error:
      return "Error";
  }
  return "Note";
}

LogSink setLogSink(LogSink newSink) {
  // Moving leaves the stored function in an unspecified state, so the next line must assign it
  // even when newSink is empty.
  LogSink previous = std::move(sink());
  sink() = std::move(newSink);
  return previous;
}

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = vformat(format, args);
  va_end(args);
  emit(LogLevel::Note, "engine: " + text);
}

void logDiagnostic(LogLevel level, const char* file, const char* function, int line,
                   const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = vformat(format, args);
  va_end(args);
  emit(level, "*** " + text + " <== B:" + logLevelName(level) + ":(in " + file + " " + function +
                  " " + std::to_string(line) + ")");
}

std::string formatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = vformat(format, args);
  va_end(args);
  return text;
}

}  // namespace engine
