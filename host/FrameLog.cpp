#include "FrameLog.h"

#include <cstdio>

#include "engine/base/Log.h"

FrameLog::FrameLog() {
  engine::setLogSink([this](engine::LogLevel, const std::string& line) { write(line); });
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
  std::fflush(stdout);
}
