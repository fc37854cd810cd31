// The engine's log and the game's diagnostic line.
//
// `log` writes one line with the engine's prefix "engine: ". `LOG_NOTE(format, ...)` writes the
// two-line diagnostic every failure report uses: the formatted message between the marker
// "*** " and the arrow " <==", then the engine line "B:Note:(in <file> <function> <line>)".
// Output goes to standard error unless a sink is set (tests capture lines through one).
#pragma once

#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& line)>;

// Replaces the destination of every log line; an empty sink restores standard error.
void setLogSink(LogSink sink);

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logNote(const char* file, const char* function, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// printf into a std::string, never truncated.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine

#define LOG_NOTE(...) ::engine::logNote(__FILE__, __FUNCTION__, __LINE__, __VA_ARGS__)
