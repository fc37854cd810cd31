// The desktop host's log: every engine and game log line of the shown levels, and every line of
// the host itself, goes to standard output, prefixed with the number of the frame it was
// written in ("[frame 12] ..."; "[launch]" before the first frame). Installed for its lifetime
// as the engine's log sink. Main thread only.
#pragma once

#include <string>

#include "engine/base/Log.h"

class FrameLog {
 public:
  FrameLog();
  ~FrameLog();
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  // The frame later lines belong to.
  void setFrame(long frame) { frame_ = frame; }
  // The game's lines below this level are not shown (notes by default are).
  void setLeastLevel(engine::LogLevel level) { leastLevel_ = level; }
  // Writes a line of the host itself.
  void write(const std::string& line) const;

 private:
  long frame_ = -1;
  engine::LogLevel leastLevel_ = engine::LogLevel::Note;
};
