#include "InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "HostOptions.h"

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
};

// A finite decimal number such as "400" or "12.5", nothing else ("inf" and "nan" are not).
bool isNumber(const std::string& text) {
  if (text.empty() || text.size() > 16)
    return false;
  std::size_t used = 0;
  float value = 0;
  try {
    value = std::stof(text, &used);
  } catch (...) {
    return false;
  }
  return used == text.size() && std::isfinite(value);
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

std::vector<std::string> splitFields(const std::string& line) {
  std::istringstream in(line);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

}  // namespace

const char* InputScript::commandName(Command command) {
  for (const CommandForm& form : kCommands) {
    if (form.command == command)
      return form.name;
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
        !std::all_of(event.arguments.begin(), event.arguments.end(), isNumber)) {
      error = where + form->name + " takes numbers";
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
