// The input script of the desktop host: events that the host feeds the game at given frames.
//
// Text format, one event a line: "FRAME COMMAND [ARGUMENTS...]", fields separated by blanks
// or tabs; blank lines and lines whose first non-blank character is "#" are skipped. A field
// in double quotes may hold blanks (and is empty for ""); inside it \" stands for a quote and
// \\ for a backslash. FRAME is
// a whole number; the event runs before that frame's step. Events keep the order of their
// lines within a frame, and frames may come in any order. Each command has a fixed number of
// arguments, or a least number (see `kCommands`); a new kind of input is one more entry there and
// one more case in the runner. Main thread only.
#pragma once

#include <string>
#include <vector>

class InputScript {
 public:
  enum class Command {
    kBackground,
    kForeground,
    kBack,
    kTap,
    kSnapshot,
    kNative,
    kRequest,
    kScreen,
    kStage,
    kSection,
    kDrop,
    kHash,
    kHold,
    kPress,
    kRelease,
    kEquip,
    kShoot,
    kStrike,
    kSp,
    kVolley,
    kDown,
    kMove,
    kUp,
    kCancel,
    kDrag,
    kOutcome,
    kType,
    kClock,
    kStick,
    kSkin
  };

  struct Event {
    long frame = 0;
    Command command = Command::kBackground;
    std::vector<std::string> arguments;
    int line = 0;  // the line of the script, for messages
  };

  // Parses a script's text; false with "NAME:LINE: problem" in error for a malformed line.
  [[nodiscard]] bool parse(const std::string& text, const std::string& name, std::string& error);
  // Reads and parses a script file; false with a message when it cannot be read or parsed.
  [[nodiscard]] bool load(const std::string& path, std::string& error);

  // The events ordered by frame, then by line.
  const std::vector<Event>& events() const { return events_; }
  // The frames a run needs to play every event: the last event's frame plus one, or past the
  // frame that lifts the last held touch or ends the last drag (0 when empty).
  long framesNeeded() const;
  // The frame before which a `hold` event's touch is lifted: its frame plus its FRAMES.
  static long holdEndFrame(const Event& hold);

  static const char* commandName(Command command);
  // A decimal number such as "400", "-3" or "12.5", nothing else: no exponent, no hexadecimal,
  // no "inf" or "nan", at most 16 characters.
  static bool isNumber(const std::string& text);
  // A whole number of frames from 1 to the host's most frames.
  static bool isFrameCount(const std::string& text);
  // Whether the command is a developer's step: one that reaches the game's state directly,
  // as no input of a phone or its Java side can (`request`, `screen`, `stage`, `section`,
  // `press`, `drop`, `shoot`).
  static bool isDeveloperStep(Command command);

 private:
  std::vector<Event> events_;
};
