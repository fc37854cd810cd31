#include "InputScript.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "HostOptions.h"
#include "OutcomeStep.h"
#include "ScreenGallery.h"
#include "StickStep.h"
#include "TouchSteps.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace {

struct CommandForm {
  const char* name;
  InputScript::Command command;
  std::size_t arguments;
  bool numberArguments = false;
  bool moreArguments = false;  // `arguments` is the least number; more may follow
};

const CommandForm kCommands[] = {
    {"background", InputScript::Command::kBackground, 0},
    {"foreground", InputScript::Command::kForeground, 0},
    {"back", InputScript::Command::kBack, 0},
    {"tap", InputScript::Command::kTap, 2, true},
    {"snapshot", InputScript::Command::kSnapshot, 0},
    {"native", InputScript::Command::kNative, 1, false, true},
    {"request", InputScript::Command::kRequest, 1, false, true},
    {"screen", InputScript::Command::kScreen, 1},
    {"stage", InputScript::Command::kStage, 1},
    {"section", InputScript::Command::kSection, 1},
    {"drop", InputScript::Command::kDrop, 1},
    {"hash", InputScript::Command::kHash, 0},
    {"hold", InputScript::Command::kHold, 3},
    {"press", InputScript::Command::kPress, 1},
    {"release", InputScript::Command::kRelease, 1},
    {"equip", InputScript::Command::kEquip, 3},
    {"shoot", InputScript::Command::kShoot, 3, false, true},
    {"strike", InputScript::Command::kStrike, 1},
    {"sp", InputScript::Command::kSp, 1, true},
    {"volley", InputScript::Command::kVolley, 1},
    {"down", InputScript::Command::kDown, 3},
    {"move", InputScript::Command::kMove, 3},
    {"up", InputScript::Command::kUp, 1},
    {"cancel", InputScript::Command::kCancel, 1},
    {"drag", InputScript::Command::kDrag, 6},
    {"outcome", InputScript::Command::kOutcome, 1},
    {"type", InputScript::Command::kType, 1},
    {"clock", InputScript::Command::kClock, 1, true},
    {"stick", InputScript::Command::kStick, 1},
    {"skin", InputScript::Command::kSkin, 1},
};

// The requests a buy, video or share button makes, the battle's ammunition offer, the walk
// over the resource packs and the news banner's lines, with their numbers of arguments.
struct RequestForm {
  const char* kind;
  std::size_t arguments;
  bool text = false;  // the argument is a text (a redeem code), not whole numbers
};

// The redeem-code dialog's longest code.
constexpr std::size_t kMaxCodeLength = 13;

const RequestForm kRequests[] = {{"pay", 2},      {"video", 0}, {"share", 0},  {"ammo", 0},
                                 {"download", 0}, {"news", 2},  {"banner", 0}, {"cdkey", 1, true}};

// Why a request's arguments are not a button's request, or "" when they are.
std::string requestProblem(const std::vector<std::string>& arguments) {
  for (const RequestForm& form : kRequests) {
    if (arguments[0] != form.kind)
      continue;
    if (arguments.size() != form.arguments + 1)
      return std::string("request ") + form.kind + " takes " + std::to_string(form.arguments) +
             " argument(s)";
    if (form.text) {
      return arguments[1].empty() || arguments[1].size() > kMaxCodeLength
                 ? std::string("request ") + form.kind + " takes a code of 1 to " +
                       std::to_string(kMaxCodeLength) + " characters"
                 : "";
    }
    for (std::size_t i = 1; i < arguments.size(); ++i) {
      if (arguments[i].empty() ||
          arguments[i].find_first_not_of("0123456789") != std::string::npos ||
          arguments[i].size() > 9) {
        return std::string("request ") + form.kind + " takes whole numbers";
      }
    }
    return "";
  }
  return "request takes pay SDK_ID PAY_TYPE, video, share, ammo, download, news KIND VALUE, "
         "banner or cdkey CODE";
}

// Why a stage's or a section's argument is not a record id (a whole number of at most 9
// digits), or "" when it is. Whether the record exists is asked when the step runs.
std::string idProblem(const std::string& id, const char* command, const char* example) {
  if (id.empty() || id.size() > 9 || id.find_first_not_of("0123456789") != std::string::npos)
    return std::string(command) + " takes a " + command + " id, a whole number such as " + example;
  return "";
}

// Why an equip step's slot, gun and bullets are not whole numbers, or "" when they are.
std::string equipProblem(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (!idProblem(argument, "equip", "1").empty())
      return "equip takes a gun slot, a gun id and a number of bullets, whole numbers such as "
             "2 110 180";
  }
  return "";
}

// Why a strike's damage is not a whole number of health, or "" when it is.
std::string damageProblem(const std::string& damage) {
  if (damage.empty() || damage.size() > 9 ||
      damage.find_first_not_of("0123456789") != std::string::npos)
    return "strike takes a damage, a whole number such as 40";
  return "";
}

// Why a screen's name is not one of the gallery's, or "" when it is.
std::string screenProblem(const std::string& name) {
  if (ScreenGallery::knows(name))
    return "";
  std::string known;
  for (const std::string& each : ScreenGallery::names())
    known += (known.empty() ? "" : ", ") + each;
  return "screen takes one of " + known;
}

// Why a hold's arguments are not a point and a number of frames (X and Y decimal numbers,
// FRAMES a whole number from 1 to the host's most frames), or "" when they are.
std::string holdProblem(const std::vector<std::string>& arguments) {
  if (!InputScript::isNumber(arguments[0]) || !InputScript::isNumber(arguments[1]) ||
      !InputScript::isFrameCount(arguments[2])) {
    return "hold takes X Y FRAMES: decimal numbers such as 400 or 12.5, then a whole number of "
           "frames from 1 to " +
           std::to_string(HostOptions::kMaxFrames);
  }
  return "";
}

// Why a shot's arguments are not a bullet kind, an angle and a speed, with "enemy" after them
// to fire from the nearest enemy, or "" when they are. Whether the kind exists is asked when
// the step runs.
std::string shootProblem(const std::vector<std::string>& arguments) {
  const std::string usage =
      "shoot takes ID ANGLE SPEED [enemy]: a whole number such as 1, then decimal numbers such "
      "as 45 or 12.5";
  if (arguments.size() > 4 || (arguments.size() == 4 && arguments[3] != "enemy"))
    return usage;
  if (!idProblem(arguments[0], "shoot", "1").empty() || !InputScript::isNumber(arguments[1]) ||
      !InputScript::isNumber(arguments[2]))
    return usage;
  return "";
}

// The length of the UTF-8 sequence its lead byte starts, or 0 for a byte that cannot lead.
std::size_t utf8LengthOf(unsigned char lead) {
  if (lead < 0x80)
    return 1;
  if (lead >= 0xC2 && lead < 0xE0)
    return 2;
  if (lead >= 0xE0 && lead < 0xF0)
    return 3;
  if (lead >= 0xF0 && lead < 0xF5)
    return 4;
  return 0;
}

// The length of the UTF-8 sequence at `at`, or 0 when the bytes there are not one.
std::size_t utf8Length(const std::string& line, std::size_t at) {
  const std::size_t length = utf8LengthOf(static_cast<unsigned char>(line[at]));
  if (length == 0 || at + length > line.size())
    return 0;
  for (std::size_t i = at + 1; i < at + length; ++i) {
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80)
      return 0;
  }
  return length;
}

// Why a line is not text (a byte-order mark, a control byte, bytes that are not UTF-8), or
// "" for a line of text. Tabs and carriage returns are text.
std::string notTextReason(const std::string& line) {
  static const std::string kByteOrderMark = "\xEF\xBB\xBF";
  if (line.find(kByteOrderMark) != std::string::npos)
    return "holds a byte-order mark (save the script as UTF-8 without one)";
  for (std::size_t at = 0; at < line.size();) {
    const unsigned char byte = static_cast<unsigned char>(line[at]);
    const std::size_t length = utf8Length(line, at);
    const bool control = byte < 0x20 && byte != '\t' && byte != '\r';
    if (length == 0 || control || byte == 0x7F) {
      return engine::formatText("holds the byte 0x%02X at column %zu, which is not text", byte,
                                at + 1);
    }
    at += length;
  }
  return "";
}

const CommandForm* findCommand(const std::string& name) {
  for (const CommandForm& form : kCommands) {
    if (name == form.name)
      return &form;
  }
  return nullptr;
}

bool parseFrame(const std::string& text, long& frame) {
  if (text.empty() || text.size() > 9 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  frame = std::stol(text);
  return frame <= HostOptions::kMaxFrames;
}

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// The quoted field that starts at `at` (its opening quote), unescaped; `at` moves past its
// closing quote. False for a field without its closing quote or with an unknown escape.
bool readQuoted(const std::string& line, std::size_t& at, std::string& field) {
  for (++at; at < line.size(); ++at) {
    const char c = line[at];
    if (c == '"') {
      ++at;
      return at == line.size() || isBlank(line[at]);
    }
    if (c == '\\') {
      if (++at == line.size() || (line[at] != '"' && line[at] != '\\'))
        return false;
    }
    field += line[at];
  }
  return false;
}

// The line's fields; false when a quoted field is not closed or not followed by a blank.
bool splitFields(const std::string& line, std::vector<std::string>& fields) {
  std::size_t at = 0;
  while (true) {
    while (at < line.size() && isBlank(line[at])) ++at;
    if (at == line.size())
      return true;
    std::string field;
    if (line[at] == '"') {
      if (!readQuoted(line, at, field))
        return false;
    } else {
      while (at < line.size() && !isBlank(line[at])) field += line[at++];
    }
    fields.push_back(std::move(field));
  }
}

}  // namespace

bool InputScript::isNumber(const std::string& text) {
  if (text.empty() || text.size() > 16)
    return false;
  const std::size_t digits = text[0] == '-' ? 1 : 0;
  const std::size_t point = text.find('.');
  const std::string whole =
      text.substr(digits, point == std::string::npos ? point : point - digits);
  const std::string fraction = point == std::string::npos ? "1" : text.substr(point + 1);
  const auto allDigits = [](const std::string& part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
  };
  return allDigits(whole) && allDigits(fraction);
}

bool InputScript::isFrameCount(const std::string& text) {
  return !text.empty() && text.size() <= 9 &&
         text.find_first_not_of("0123456789") == std::string::npos && std::stol(text) >= 1 &&
         std::stol(text) <= HostOptions::kMaxFrames;
}

const char* InputScript::commandName(Command command) {
  for (const CommandForm& form : kCommands) {
    if (form.command == command)
      return form.name;
  }
  return "?";
}

bool InputScript::isDeveloperStep(Command command) {
  return command == Command::kRequest || command == Command::kScreen ||
         command == Command::kStage || command == Command::kSection || command == Command::kPress ||
         command == Command::kRelease || command == Command::kEquip || command == Command::kDrop ||
         command == Command::kShoot || command == Command::kStrike || command == Command::kSp ||
         command == Command::kVolley || command == Command::kOutcome ||
         command == Command::kStick || command == Command::kSkin;
}

bool InputScript::parse(const std::string& text, const std::string& name, std::string& error) {
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string where = name + ":" + std::to_string(number) + ": ";
    const std::string notText = notTextReason(line);
    if (!notText.empty()) {
      error = where + "the line " + notText;
      return false;
    }
    std::vector<std::string> fields;
    const bool split = splitFields(line, fields);
    if (!fields.empty() && !fields[0].empty() && fields[0][0] == '#')
      continue;
    if (!split) {
      error = where +
              "a quoted field needs its closing quote, then a blank or the line's end "
              "(inside it, \\\" is a quote and \\\\ a backslash)";
      return false;
    }
    if (fields.empty())
      continue;
    Event event;
    event.line = number;
    if (!parseFrame(fields[0], event.frame)) {
      error = where + "\"" + fields[0] + "\" is not a frame number from 0 to " +
              std::to_string(HostOptions::kMaxFrames);
      return false;
    }
    const CommandForm* form = fields.size() > 1 ? findCommand(fields[1]) : nullptr;
    if (!form) {
      error = where + (fields.size() > 1 ? "unknown command \"" + fields[1] + "\""
                                         : std::string("a command must follow the frame"));
      return false;
    }
    event.command = form->command;
    event.arguments.assign(fields.begin() + 2, fields.end());
    const std::size_t given = event.arguments.size();
    if (form->moreArguments ? given < form->arguments : given != form->arguments) {
      error = where + form->name + " takes " + (form->moreArguments ? "at least " : "") +
              std::to_string(form->arguments) + " argument(s)";
      return false;
    }
    if (form->numberArguments &&
        !std::all_of(event.arguments.begin(), event.arguments.end(), &InputScript::isNumber)) {
      error = where + form->name + " takes decimal numbers such as 400 or 12.5";
      return false;
    }
    const std::string problem =
        form->command == Command::kRequest   ? requestProblem(event.arguments)
        : form->command == Command::kScreen  ? screenProblem(fields[2])
        : form->command == Command::kStage   ? idProblem(fields[2], "stage", "11")
        : form->command == Command::kSection ? idProblem(fields[2], "section", "10")
        : form->command == Command::kDrop    ? idProblem(fields[2], "drop", "1")
        : form->command == Command::kStrike  ? damageProblem(fields[2])
        : form->command == Command::kVolley  ? idProblem(fields[2], "volley", "7")
        : form->command == Command::kSkin    ? idProblem(fields[2], "skin", "1120")
        : form->command == Command::kHold    ? holdProblem(event.arguments)
        : form->command == Command::kEquip   ? equipProblem(event.arguments)
        : form->command == Command::kShoot   ? shootProblem(event.arguments)
        : form->command == Command::kOutcome ? OutcomeStep::argumentProblem(fields[2])
        : form->command == Command::kStick   ? StickStep::argumentProblem(fields[2])
        : TouchSteps::isTouchStep(form->command)
            ? TouchSteps::argumentProblem(form->command, event.arguments)
            : std::string();
    if (!problem.empty()) {
      error = where + problem;
      return false;
    }
    events_.push_back(std::move(event));
  }
  std::stable_sort(events_.begin(), events_.end(),
                   [](const Event& a, const Event& b) { return a.frame < b.frame; });
  const std::string touchProblem = TouchSteps::orderProblem(events_);
  if (!touchProblem.empty()) {
    error = name + ":" + touchProblem;
    return false;
  }
  return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
  std::string text;
  std::string reason;
  if (!engine::FileUtils::readFile(path, text, reason)) {
    error = "cannot read the script " + path + ": " + reason;
    return false;
  }
  return parse(text, path, error);
}

long InputScript::framesNeeded() const {
  long needed = events_.empty() ? 0 : events_.back().frame + 1;
  for (const Event& event : events_) {
    if (event.command == Command::kHold)
      needed = std::max(needed, holdEndFrame(event) + 1);
    if (event.command == Command::kDrag)
      needed = std::max(needed, TouchSteps::dragEndFrame(event) + 1);
  }
  return needed;
}

long InputScript::holdEndFrame(const Event& hold) {
  return hold.frame + std::stol(hold.arguments[2]);
}
