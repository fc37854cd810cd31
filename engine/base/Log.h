// The engine's log and the game's diagnostic line.
//
// Every line carries a level: `LogLevel::Note` (something worth knowing: a missing optional
// file, a skipped step), `LogLevel::Warning` (bad data that was worked around) or
// `LogLevel::Error` (something the player will miss: a write that did not happen, a screen that
// could not be built). `log` writes one note line with the engine's prefix "engine: ".
// `LOG_NOTE`, `LOG_WARNING` and `LOG_ERROR(format, ...)` write the game's diagnostic as one
// line: the formatted message between the marker "*** " and the arrow " <==", then where it was
// written, "B:Note:(in <file> <function> <line>)" with "Warning" or "Error" for the other
// levels. File paths are relative to the project (the build maps the source root away). A
// line break inside a message is written as a backslash and "n" ("r" for a carriage return),
// so that every message stays one line.
// Output goes to standard error with the level in front unless a sink is set (the host and the
// tests install one).
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Note, Warning, Error };

// The word that names a level in a diagnostic line: "Note", "Warning", "Error".
const char* logLevelName(LogLevel level);

using LogSink = std::function<void(LogLevel level, const std::string& line)>;

// Replaces the destination of every log line; an empty sink restores standard error. Answers
// the sink that was set before, so that a temporary sink can hand lines on and put it back.
LogSink setLogSink(LogSink sink);

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logDiagnostic(LogLevel level, const char* file, const char* function, int line,
                   const char* format, ...) __attribute__((format(printf, 5, 6)));

// printf into a std::string, never truncated.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine

#define LOG_NOTE(...) \
  ::engine::logDiagnostic(::engine::LogLevel::Note, __FILE__, __FUNCTION__, __LINE__, __VA_ARGS__)
#define LOG_WARNING(...)                                                                 \
  ::engine::logDiagnostic(::engine::LogLevel::Warning, __FILE__, __FUNCTION__, __LINE__, \
                          __VA_ARGS__)
#define LOG_ERROR(...) \
  ::engine::logDiagnostic(::engine::LogLevel::Error, __FILE__, __FUNCTION__, __LINE__, __VA_ARGS__)
