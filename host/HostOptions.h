// The command line of the desktop host: what to run, on which package, for how long.
//
// `parse` reads the arguments (each option as "--name value" or "--name=value") and answers
// false with a one-line message for an unknown option, a missing or malformed value, or a
// repeated option. Nothing is checked on disk here, and the clock and seed texts are read by
// the runner. Main thread only.
#pragma once

#include <string>

#include "engine/base/Log.h"

class HostOptions {
 public:
  // Frames run when neither --frames nor a script says how many.
  static constexpr long kDefaultFrames = 600;
  // A cap that keeps a typo from running for days (an hour at 60 frames a second).
  static constexpr long kMaxFrames = 60L * 60 * 60;
  // A soak may play far longer: an hour of this machine's time runs some 20 to 60 million
  // frames, depending on how much of it is battle; the cap is 1000 hours of game time.
  static constexpr long kMaxSoakFrames = 1000 * kMaxFrames;
  // Frames between two pictures when --snapshot-every is not given.
  static constexpr long kDefaultSnapshotEvery = 60;

  [[nodiscard]] bool parse(int argc, const char* const* argv, std::string& error);
  static std::string usage(const std::string& program);

  bool helpAsked() const { return help_; }
  // The frames asked for, or -1 when --frames was not given.
  long frames() const { return frames_; }
  // The stage --stage starts once the start-up has run, or -1 for none.
  long stageId() const { return stageId_; }
  // The frames of a soak run (random play with its rules checked), or -1 for none.
  long soakFrames() const { return soakFrames_; }
  // The folder holding "Resources/"; the built sample package unless --package was given.
  const std::string& packageDir() const { return packageDir_; }
  // The writable folder; empty for the user's data folder.
  const std::string& writableDir() const { return writableDir_; }
  // The input script; empty for none.
  const std::string& scriptPath() const { return scriptPath_; }
  // The fixed start time of the game's clock as given; empty for the system clock.
  const std::string& clockText() const { return clockText_; }
  // The seed of the game's random source as given; empty to seed from the clock.
  const std::string& seedText() const { return seedText_; }
  // The folder of the scene pictures; empty for none.
  const std::string& snapshotDir() const { return snapshotDir_; }
  // Frames between two pictures (at least 1).
  long snapshotEvery() const { return snapshotEvery_; }
  // The least level of the game's log lines shown (--log-level; every line by default).
  engine::LogLevel logLevel() const { return logLevel_; }

 private:
  // The member a text option fills; null for any other name.
  std::string* textOption(const std::string& name);
  [[nodiscard]] bool setValue(const std::string& name, const std::string& value,
                              std::string& error);

  bool help_ = false;
  long frames_ = -1;
  long soakFrames_ = -1;
  long stageId_ = -1;
  std::string packageDir_ = GRIMWARDEN_PACKAGE_DIR;
  std::string writableDir_;
  std::string scriptPath_;
  std::string clockText_;
  std::string seedText_;
  std::string snapshotDir_;
  long snapshotEvery_ = kDefaultSnapshotEvery;
  engine::LogLevel logLevel_ = engine::LogLevel::Note;
};
