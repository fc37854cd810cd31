/*
 * Routes the engine's log sink and the host's own lines to standard output, the level filter
 * applying to the sink alone.
 */
#include "FrameLog.h"

#include <cstdio>

FrameLog::FrameLog() {
  engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
    if (level >= leastLevel_)
      write(line);
  });
}

FrameLog::~FrameLog() {
  engine::setLogSink(nullptr);
}

void FrameLog::write(const std::string& line) const {
  if (frame_ < 0) {
    std::printf("[launch] %s\n", line.c_str());
  } else {
    std::printf("[frame %ld] %s\n", frame_, line.c_str());
  }
  // A run that ends abruptly keeps the lines written so far.
  std::fflush(stdout);
}
