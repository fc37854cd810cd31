#include "InputScript.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "HostOptions.h"

namespace {

struct CommandSpec {
  const char* name;
  InputScript::Command command;
  std::size_t arguments;
  bool numberArguments = false;
};

const CommandSpec kCommands[] = {
    {"background", InputScript::Command::kBackground, 0},
    {"foreground", InputScript::Command::kForeground, 0},
    {"back", InputScript::Command::kBack, 0},
    {"tap", InputScript::Command::kTap, 2, true},
    {"snapshot", InputScript::Command::kSnapshot, 0},
};

// A decimal number such as "400" or "12.5", nothing else.
bool isNumber(const std::string& text) {
  if (text.empty() || text.size() > 16)
    return false;
  std::size_t used = 0;
  try {
    std::stof(text, &used);
  } catch (...) {
    return false;
  }
  return used == text.size();
}

const CommandSpec* findCommand(const std::string& name) {
  for (const CommandSpec& spec : kCommands) {
    if (name == spec.name)
      return &spec;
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

std::vector<std::string> splitFields(const std::string& line) {
  std::istringstream in(line);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

}  // namespace

const char* InputScript::commandName(Command command) {
  for (const CommandSpec& spec : kCommands) {
    if (spec.command == command)
      return spec.name;
  }
  return "?";
}

bool InputScript::parse(const std::string& text, const std::string& name, std::string& error) {
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::vector<std::string> fields = splitFields(line);
    if (fields.empty() || fields[0][0] == '#')
      continue;
    const std::string where = name + ":" + std::to_string(number) + ": ";
    Event event;
    event.line = number;
    if (!parseFrame(fields[0], event.frame)) {
      error = where + "\"" + fields[0] + "\" is not a frame number from 0 to " +
              std::to_string(HostOptions::kMaxFrames);
      return false;
    }
    const CommandSpec* spec = fields.size() > 1 ? findCommand(fields[1]) : nullptr;
    if (!spec) {
      error = where + (fields.size() > 1 ? "unknown command \"" + fields[1] + "\""
                                         : std::string("a command must follow the frame"));
      return false;
    }
    event.command = spec->command;
    event.arguments.assign(fields.begin() + 2, fields.end());
    if (event.arguments.size() != spec->arguments) {
      error = where + spec->name + " takes " + std::to_string(spec->arguments) + " argument(s)";
      return false;
    }
    if (spec->numberArguments &&
        !std::all_of(event.arguments.begin(), event.arguments.end(), isNumber)) {
      error = where + spec->name + " takes numbers";
      return false;
    }
    events_.push_back(std::move(event));
  }
  std::stable_sort(events_.begin(), events_.end(),
                   [](const Event& a, const Event& b) { return a.frame < b.frame; });
  return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the script " + path;
    return false;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return parse(text, path, error);
}

long InputScript::framesNeeded() const {
  return events_.empty() ? 0 : events_.back().frame + 1;
}
